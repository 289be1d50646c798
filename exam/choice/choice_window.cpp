#include "choice_window.h"

#include "bank_windows.h"
#include "choice_picture.h"

#include "exam/entry/examinee.h"
#include "exam/entry/handin_sheet.h"
#include "exam/entry/run_windows.h"
#include "exam/entry/score_report.h"
#include "exam/entry/set_chooser.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/share_contact.h"
#include "shell/state.h"
#include "shell/syllabus_window.h"
#include "ui/platform.h"
#include "ui/textlayout.h"

#include <QStyle>
#include <QStyleOptionButton>

namespace exam {

using ui::form;

namespace {

const QString Letters = QStringLiteral("ABCD");
const ui::FontSpec Song{QStringLiteral("宋体"), 10.5};

shell::QuestionNo& counter() { return shell::Module1().CurrentQuestionNo; }

bool isQuestion(int n) { return n >= 1 && n <= ChoiceQuestions; }

void setBold(ui::Label& l, bool on) {
    ui::FontSpec f = l.Font();
    f.bold = on;
    l.setFont(f);
}

// The answered look, written in this order wherever a cell is marked.
void markAnswered(ui::Label& number, ui::Shape& circle) {
    number.setForeColor(AnsweredForeColor);
    number.setBackColor(AnsweredBackColor);
    circle.setFillStyle(0);
    circle.setFillColor(AnsweredFillColor);
}

// The option places of the design: left, tops, widths, one height.
constexpr int OptionLeft = 840;
constexpr int OptionTop[4] = {4080, 4680, 5160, 5760};
constexpr int OptionWidth[4] = {8295, 8295, 8415, 8415};
constexpr int OptionHeight = 495;
// Options that need more room keep clear of the feedback line below them.
constexpr int OptionsBottom = 6720;
constexpr int OptionGap = 45;

// The height in twips an option needs to show its caption whole at `width` twips.
int neededHeight(ui::OptionButton& o, int width) {
    QStyleOptionButton opt;
    opt.initFrom(&o);
    const int beside = o.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, &o) +
                       o.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, &o) + 1;
    const int px = ui::plainTextHeight(o.Caption(), o.font(), ui::twipsToPx(width) - beside, {Qt::AlignLeft, true, true}) + 4;
    return qMax(OptionHeight, px * 15);
}

void place(ui::OptionButton& o, int left, int top, int width, int height) {
    o.setGeometry(ui::toPx({left, top, width, height}));
}

void message(QWidget* owner, const QString& text) {
    ui::platform().messageBox({text, ui::MsgButtons::Ok, ui::MsgIcon::None, QStringLiteral("提示"), ui::MsgDefault::First, owner});
}

} // namespace

QString Form38::pressNextText() { return QStringLiteral("请单击“下一题”按钮！"); }
QString Form38::pressPreviousText() { return QStringLiteral("请单击“上一题”按钮！"); }
QString Form38::allDoneText() { return QStringLiteral("选择题到此全部完毕！"); }
QString Form38::rightText() { return QStringLiteral("恭喜您，选择正确！"); }
QString Form38::wrongText() { return QStringLiteral("您的选择不正确，请重新选择！"); }

QString analysisWindowText(int k) {
    const auto& s = shell::Module1();
    if (k < 0 || k >= int(s.ExamAnswerKey.size())) return QStringLiteral("答案：\r\n分析：");
    return QStringLiteral("答案：") + s.ExamAnswerKey[size_t(k)] + QStringLiteral("\r\n分析：") + s.ExamAnalysis[size_t(k)];
}

// ---- the design ----------------------------------------------------------------------------

void Form38::build(ui::Design& d) {
    d.window(QStringLiteral("NCRE无纸化_二级C_考试系统_[选择题]姓名：模拟1，准考证号：") + ExamTicketNumber,
             {255, 840, 15045, 8565}, ui::Border::Sizable, 1, 1);
    auto& page = d.frame(Frame1_, QString(), {0, 0, 15015, 8535});
    page.setBorderStyle(0);

    // Back to front: the picture, the labels, shapes and click areas over it; then the windowed
    // controls (stem, options, button, number panel), which lie above all of those.
    d.image(Image1_, choicepage::Picture, &page).setPicture(std::function<QPixmap()>(choicepage::picture));
    d.label(Label1_, QString(), {0, 960, 15495, 6735}, &page).setBackColor(ui::color::White);
    auto& disc = d.shape(Shape1_, {240, 1080, 405, 405}, &page);
    disc.setKind(ui::Shape::Circle);
    disc.setBackColor(AnsweredFillColor);
    disc.setFillStyle(0);
    disc.setFillColor(AnsweredFillColor);
    for (auto [slot, caption, where] : {std::tuple{&Label8_, ExamineeName, choicepage::NameField},
                                        std::tuple{&Label7_, ExamTicketNumber, choicepage::TicketField}}) {
        auto& l = d.label(*slot, caption, where, &page);
        l.setBackColor(ui::color::White);
        l.setFont(Song);
        l.setWordWrap(false);
    }
    d.image(Image4_, 0, choicepage::UpperPrevious, &page).Click = [this] { Image4_Click(0); };
    d.image(Image4_, 1, choicepage::UpperNext, &page).Click = [this] { Image4_Click(1); };
    auto& feedback = d.label(Label5_, QString(), {3600, 6720, 4695, 375}, &page);
    feedback.setBackColor(ui::color::White);
    feedback.setForeColor(ui::color::Red);
    feedback.setFont({QStringLiteral("华文新魏"), 15.75});
    feedback.setWordWrap(false);
    d.image(Image3_, choicepage::EndButton, &page).Click = [this] { Image3_Click(); };
    d.label(Label4_, QStringLiteral("1/40"), {10560, 7560, 1815, 255}, &page);
    d.image(Image2_, 0, choicepage::LowerPrevious, &page).Click = [this] { Image2_Click(0); };
    d.image(Image2_, 1, choicepage::LowerNext, &page).Click = [this] { Image2_Click(1); };
    auto& number = d.label(Label2_, QStringLiteral("1"), {360, 1200, 195, 195}, &page);
    number.setBackColor(AnsweredFillColor);
    number.setForeColor(ui::color::Red);
    number.setFont(Song);
    number.setWordWrap(false);

    auto& stem = d.textBox(Text1_, QString(), {840, 1080, 12015, 2775}, &page);
    stem.setScrollBars(2);
    stem.setLocked(true);
    stem.setFont(Song);
    stem.MouseDown = [this](int b, int s, float x, float y) { Text1_MouseDown(b, s, x, y); };
    for (int i = 0; i < 4; ++i) {
        auto& o = d.option(Option1_, i, QStringLiteral("%1)").arg(Letters.at(i)),
                           {OptionLeft, OptionTop[i], OptionWidth[i], OptionHeight}, &page);
        o.setBackColor(ui::color::White);
        o.setFont(Song);
        o.Click = [this, i] { Option1_Click(i); };
    }
    auto& analysis = d.button(Command1_, QStringLiteral("试题评析"), {10560, 6600, 1215, 375}, &page);
    analysis.setBackColor(0x0000FFFF);
    analysis.Click = [this] { Command1_Click(); };

    // The number panel: two rows of 20 cells, each a number over an outline circle; only the
    // number takes clicks.
    auto& panel = d.frame(Frame2_, QString(), {0, 7200, 12615, 1335}, &page);
    for (int k = 1; k <= ChoiceQuestions; ++k) {
        const int column = (k - 1) % 20, row = (k - 1) / 20;
        auto& circle = d.shape(Shape2_, k, {120 + 480 * column, 240 + 480 * row, 405, 405}, &panel);
        circle.setKind(ui::Shape::Circle);
        circle.setAttribute(Qt::WA_TransparentForMouseEvents);
        auto& cell = d.label(Label3_, k, QString::number(k), {240 + 480 * column, 360 + 480 * row, 195, 195}, &panel);
        cell.setFont(Song);
        cell.setWordWrap(false);
        cell.setLinkPointer(true);
        cell.Click = [this, k] { Label3_Click(k); };
    }
    auto& share = d.label(Label6_, QStringLiteral("分享软件"), {10800, 360, 735, 255}, &panel);
    share.setFont({QStringLiteral("宋体"), 9, false, false, true});
    share.setForeColor(0x00800000);
    share.setLinkPointer(true);
    share.Click = [this] { Label6_Click(); };

    shell::addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")), QStringLiteral("禁止右键"));
    d.tabOrder({Option1_[0], Option1_[1], Option1_[2], Option1_[3], Command1_, Text1_});
}

void Form38::Form_Load() {
    for (int i = 0; i < 4; ++i) Option1(i).setValue(false);
}

// ---- the display ---------------------------------------------------------------------------

void Form38::ResetQuestionView() {
    Label5().setCaption(QString());
    Command1().setVisible(false);
    Text1().setAlignment(0);
    for (int i = 0; i < 4; ++i) Option1(i).setValue(false); // raises nothing
    for (int k = 1; k <= ChoiceQuestions; ++k) setBold(Label3(k), false);
}

void Form38::ShowQuestion(int k) {
    if (!isQuestion(k)) return;
    const auto& s = shell::Module1();
    Label2().setCaption(QString::number(k));
    setBold(Label3(k), true);
    Label4().setCaption(QStringLiteral("%1/40").arg(k));
    Text1().setText(s.ExamStem[size_t(k)]);
    Option1(0).setCaption(s.ExamOptionA[size_t(k)]);
    Option1(1).setCaption(s.ExamOptionB[size_t(k)]);
    Option1(2).setCaption(s.ExamOptionC[size_t(k)]);
    Option1(3).setCaption(s.ExamOptionD[size_t(k)]);
    ArrangeOptions();
    form<shell::Form9>().Text1().setText(analysisWindowText(k)); // loads it, hidden, when needed
}

void Form38::ArrangeOptions() {
    ui::OptionButton* o[4] = {&Option1(0), &Option1(1), &Option1(2), &Option1(3)};
    bool fit = true;
    for (int i = 0; i < 4; ++i) {
        place(*o[i], OptionLeft, OptionTop[i], OptionWidth[i], OptionHeight);
        fit = fit && o[i]->CaptionFits();
    }
    if (fit) return;

    // One column, each option as tall as its lines, pushing the ones below it down.
    int top[4], height[4];
    for (int i = 0; i < 4; ++i) {
        height[i] = neededHeight(*o[i], OptionWidth[i]);
        top[i] = i == 0 ? OptionTop[0] : qMax(OptionTop[i], top[i - 1] + height[i - 1] + OptionGap);
    }
    if (top[3] + height[3] <= OptionsBottom) {
        for (int i = 0; i < 4; ++i) place(*o[i], OptionLeft, top[i], OptionWidth[i], height[i]);
        return;
    }

    // Two columns, A and B above C and D: the options of several lines are short ones.
    const int width = (OptionWidth[3] - OptionGap) / 2;
    const int rowHeight[2] = {qMax(neededHeight(*o[0], width), neededHeight(*o[1], width)),
                              qMax(neededHeight(*o[2], width), neededHeight(*o[3], width))};
    const int rowTop[2] = {OptionTop[0], OptionTop[0] + rowHeight[0] + OptionGap};
    for (int i = 0; i < 4; ++i)
        place(*o[i], OptionLeft + (i % 2) * (width + OptionGap), rowTop[i / 2], width, rowHeight[i / 2]);
}

// ---- stepping and jumps --------------------------------------------------------------------

void Form38::step(int Index) {
    ResetQuestionView(); // also when only a message follows
    shell::QuestionNo& n = counter();
    if (Index == 0) {
        if (n <= 1) message(window(), pressNextText());
        else n -= 1;
    } else if (Index == 1) {
        n += 1;
    }
    if (isQuestion(n)) {
        ShowQuestion(n);
        return;
    }
    if (n > ChoiceQuestions) {
        message(window(), form<shell::Form9>().visible() ? pressPreviousText() : allDoneText());
        n = ChoiceQuestions; // nothing is shown again
    }
}

void Form38::Image4_Click(int Index) { step(Index); }

void Form38::Image2_Click(int Index) { step(Index); }

void Form38::Label3_Click(int Index) {
    ResetQuestionView();
    if (!isQuestion(Index)) return;
    counter() = Index; // stored before anything is shown
    ShowQuestion(Index);
}

// ---- a pick --------------------------------------------------------------------------------

void Form38::Option1_Click(int) {
    form<shell::Form9>().Hide();
    const auto checkedLetter = [this]() -> QString {
        for (int i = 0; i < 4; ++i)
            if (Option1(i).Value()) return Letters.at(i);
        return {};
    };
    const QString letter = checkedLetter();
    // Without a selected option there is no pick: an earlier letter is never recorded for it.
    if (letter.isEmpty()) return;
    auto& s = shell::Module1();
    s.CurrentChoice = letter;

    const int n = counter();
    // The key of question n; outside the choice questions there is none.
    const QString key = isQuestion(n) ? s.ExamAnswerKey[size_t(n)] : QString();
    if (isQuestion(n)) {
        markAnswered(Label3(n), Shape2(n));
        Form15& sheet = form<Form15>();
        markAnswered(sheet.Label3(n), sheet.Shape2(n));
        Form1& report = form<Form1>();
        report.Label5(n).setCaption(s.CurrentChoice);
        report.Label4(n).setCaption(key);
        report.Label3(n).setCaption(key == s.CurrentChoice ? QStringLiteral("1") : QStringLiteral("0"));
    }

    if (shell::currentExamMode() != shell::ExamMode::Training) return; // the exam judges nothing aloud
    const QString again = checkedLetter();
    if (again.isEmpty()) return;
    if (key == again) {
        Label5().setCaption(rightText());
        Command1().setVisible(true);
    } else {
        Label5().setCaption(wrongText()); // the button keeps its visibility
    }
}

// ---- the other handlers --------------------------------------------------------------------

void Form38::Command1_Click() { form<shell::Form9>().Show(); }

void Form38::Label6_Click() { form<shell::Form48>().Show(); }

void Form38::Image3_Click() {
    counter() = 0;
    Hide();
    Unload();
    form<Form11>().Unload();
    // Form20, an advertising window, is not part of this program: nothing to unload there.
    form<shell::Form21>().Unload();
    if (CurrentSet().startsWith(QStringLiteral("选"))) form<Form10>().Show();
    else showExamMainWindow();
}

void Form38::Text1_MouseDown(int button, int, float, float) { shell::contentBoxMouseDown(*this, Text1(), popmenu(), button); }

void closeChoiceWindow() {
    Form38& w = form<Form38>();
    if (!w.loaded()) return;
    w.Unload();
    counter() = 0;
}

} // namespace exam
