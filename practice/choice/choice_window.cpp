/*
 * Lays out and drives the two choice-question practice windows, Form6 and Form31, which share
 * ChoiceWindow's handlers. The chapter caption (Label3), the section caption (Label4) and the
 * shared current question number together key each lookup of stem, key and analysis in the
 * window's bank(). 上一题 and 下一题 move that number and redraw the stem and options. Clicking an
 * option compares the pick with the key, and the type combo hands over to the fill-in window
 * Form5. Each build creates every control before connectHandlers attaches the click handlers to
 * them.
 */
#include "choice_window.h"

#include "practice/program/example_windows.h"
#include "practice/program/fillin_window.h"
#include "shell/popups.h"
#include "shell/share_contact.h"
#include "shell/state.h"
#include "shell/study_hub.h"

namespace practice {

using ui::form;

namespace {

const QString Choice = QStringLiteral("选择题");
const QString FillIn = QStringLiteral("填空题");
const QString OneSet = QStringLiteral("共一套");
const QString OptionCaptions[4] = {QStringLiteral("第一个答案"), QStringLiteral("第二个答案"),
                                   QStringLiteral("第三个答案"), QStringLiteral("第四个答案")};

// A reference to the question number kept in shell::Module1(), so both windows and Form5 see the
// same value. It is set to 0 on switching type or returning, so the next 下一题 lands on question 1.
shell::QuestionNo& n() { return shell::Module1().CurrentQuestionNo; }

} // namespace

QString ChoiceWindow::startText() { return QStringLiteral("请单击“下一题”按钮开始做第一套题"); }

QString ChoiceWindow::firstQuestionText() {
    return QStringLiteral("如果想重做本套题，请单击“下一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。");
}

QString ChoiceWindow::endText() {
    return QStringLiteral("本套选择题已做完！，如果想重做，请单击“上一题”按钮。单击习题类型下拉三角按钮选择“填空题”可切换到“填空题”训练界面。");
}

// Exact match against these eight chapter names. Any other text, including an empty caption, is
// not a Form6 chapter.
bool isForm6Chapter(const QString& chapter) {
    static const QStringList chapters = {
        QStringLiteral("程序设计基本概念"), QStringLiteral("C程序设计的初步知识"), QStringLiteral("顺序结构"),
        QStringLiteral("选择结构"),         QStringLiteral("循环结构"),           QStringLiteral("字符型数据"),
        QStringLiteral("函数"),             QStringLiteral("指针")};
    return chapters.contains(chapter);
}

// Chapters outside Form6's list, whatever they are, go to Form31.
ChoiceWindow& choiceWindowFor(const QString& chapter) {
    if (isForm6Chapter(chapter)) return form<Form6>();
    return form<Form31>();
}

// ---- the design ----------------------------------------------------------------------------

// Inside the title frame, the same in both twins.
void ChoiceWindow::buildTitle(ui::Design& d, ui::Frame& title) {
    auto& chapter = d.label(Label3_, QStringLiteral("Label3"), {240, 480, 3495, 855}, &title);
    chapter.setAlignment(2);
    chapter.setFont({QStringLiteral("宋体"), 18});
    d.line(Line1_, 3960, 720, 5040, 720, &title);
    auto& section = d.label(Label4_, QStringLiteral("Label4"), {5280, 480, 3015, 855}, &title);
    section.setAlignment(2);
    section.setFont({QStringLiteral("宋体"), 18});
}

// Inside the question frame, the same in both twins: the stem, the verdict and the options.
void ChoiceWindow::buildQuestion(ui::Design& d, ui::Frame& question) {
    auto& stem = d.textBox(Text2_, QString(), {120, 240, 8295, 1215}, &question);
    stem.setScrollBars(2);
    stem.setLocked(true);
    auto& verdict = d.textBox(Text1_, QString(), {8640, 240, 975, 615}, &question);
    verdict.setMultiLine(false);
    verdict.setAlignment(2);
    verdict.setFont({QStringLiteral("宋体"), 18, true});
    verdict.setBackColor(0x0080C0FF);
    const int tops[4] = {1560, 2160, 2760, 3360};
    const int heights[4] = {540, 495, 495, 540};
    for (int i = 0; i < 4; ++i)
        d.option(Optbutton_, i, OptionCaptions[i], {120, tops[i], 8295, heights[i]}, &question)
            .setBackColor(ui::color::InactiveBorder);
}

void ChoiceWindow::connectHandlers() {
    // The indexes match those given to d.button and d.option: cmd_ 0 is 上一题 and 1 is 下一题, and
    // Optbutton_ 0..3 are options A..D, the same order as the bank's key indexes.
    for (int i = 0; i < 2; ++i) cmd_.at(i)->Click = [this, i] { cmd_Click(i); };
    for (int i = 0; i < 4; ++i) Optbutton_.at(i)->Click = [this, i] { Optbutton_Click(i); };
    Command1_->Click = [this] { Command1_Click(); };
    Combo3_->Click = [this] { Combo3_Click(); };
    Command5_->Click = [this] { Command5_Click(); };
    Label1_->Click = [this] { Label1_Click(); };
    Text2_->MouseDown = [this](int b, int s, float x, float y) { Text2_MouseDown(b, s, x, y); };
}

void Form6::build(ui::Design& d) {
    // Form6 is the only twin whose list is filled and clickable; its controls lie directly in the
    // window rather than in an outer frame.
    d.window(QStringLiteral("选择题"), {ui::Centered, ui::Centered, 10110, 6630}, ui::Border::FixedSingle, 0, 0);

    buildTitle(d, d.frame(Frame1_, QString(), {120, 0, 8535, 1455}));
    d.label(Label2_, QStringLiteral("习题类型"), {8880, 120, 1095, 255}).setFont({QStringLiteral("宋体"), 12, true});
    d.combo(Combo3_, QString(), {8760, 480, 1215, 300});
    d.list(List1_, {8760, 840, 1215, 600});

    buildQuestion(d, d.frame(Frame2_, QString(), {120, 1560, 9855, 4095}));
    Text2_->setBackColor(0x00FFFFFF);
    // "分析" belongs to the window and is drawn over the question frame.
    auto& analysis = d.button(Command1_, QStringLiteral("分析"), {8760, 2520, 975, 375});
    analysis.setFont({QStringLiteral("黑体"), 10.5, true});
    analysis.setBackColor(0x000080FF);

    auto& buttons = d.frame(Frame3_, QString(), {3600, 5760, 2415, 735});
    d.button(cmd_, 0, QStringLiteral("上一题"), {240, 240, 855, 375}, &buttons);
    d.button(cmd_, 1, QStringLiteral("下一题"), {1320, 240, 855, 375}, &buttons);
    d.button(Command5_, QStringLiteral("返回"), {9120, 6000, 735, 375});
    auto& share = d.label(Label1_, QStringLiteral("分享软件"), {7320, 6120, 735, 255});
    share.setFont({QStringLiteral("宋体"), 9, false, false, true});
    share.setForeColor(0x00800000);
    share.setLinkPointer(true);
    shell::addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")));

    d.tabOrder({Optbutton_[3], Optbutton_[2], Optbutton_[1], Optbutton_[0], Text1_, Command5_, Command1_, List1_,
                Combo3_, cmd_[1], cmd_[0], Text2_});
    connectHandlers();
    // Only Form6 reacts to a list click; Form31's build attaches no list handler.
    List1_->Click = [this] { List1_Click(); };
}

void Form31::build(ui::Design& d) {
    d.window(QStringLiteral("选择题"), {ui::Centered, ui::Centered, 10530, 6735}, ui::Border::FixedDialog, 0, 0);
    // Everything lies in an outer frame whose caption and top border are above the client area.
    auto& outer = d.frame(Frame4_, QString(), {0, -240, 10575, 7575});

    buildTitle(d, d.frame(Frame1_, QString(), {240, 480, 8535, 1455}, &outer));
    d.label(Label2_, QStringLiteral("习题类型"), {9000, 480, 1095, 255}, &outer).setFont({QStringLiteral("宋体"), 12, true});
    d.combo(Combo3_, QString(), {8880, 840, 1215, 300}, &outer);
    d.list(List1_, {8880, 1200, 1215, 600}, &outer);

    auto& question = d.frame(Frame2_, QString(), {240, 1920, 9855, 4095}, &outer);
    buildQuestion(d, question);
    Text2_->setText(QStringLiteral("Text2"));
    auto& analysis = d.button(Command1_, QStringLiteral("分析"), {8640, 960, 975, 375}, &question);
    analysis.setFont({QStringLiteral("黑体"), 10.5, true});
    analysis.setBackColor(0x000080FF);

    auto& buttons = d.frame(Frame3_, QString(), {3840, 6120, 2415, 735}, &outer);
    d.button(cmd_, 0, QStringLiteral("上一题"), {360, 240, 855, 375}, &buttons);
    d.button(cmd_, 1, QStringLiteral("下一题"), {1320, 240, 855, 375}, &buttons);
    d.button(Command5_, QStringLiteral("返回"), {9120, 6360, 735, 375}, &outer).setBackColor(0x000080FF);
    auto& share = d.label(Label1_, QStringLiteral("分享软件"), {7320, 6480, 735, 255}, &outer);
    share.setFont({QStringLiteral("宋体"), 9, false, false, true});
    share.setForeColor(0x00800000);
    share.setLinkPointer(true);
    shell::addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")));

    d.tabOrder({cmd_[0], cmd_[1], Combo3_, List1_, Command5_, Text1_, Optbutton_[0], Optbutton_[1], Optbutton_[2],
                Optbutton_[3], Command1_, Text2_});
    connectHandlers();
}

// ---- loading -------------------------------------------------------------------------------

void Form6::Form_Load() {
    // Clearing first keeps a reload from listing the entries twice. Form6's list gets the single
    // set 共一套, while Form31's list stays empty.
    Combo3().Clear();
    List1().Clear();
    List1().AddItem(OneSet);
    Combo3().AddItem(Choice);
    Combo3().AddItem(FillIn);
}

void Form31::Form_Load() {
    Combo3().Clear();
    List1().Clear();
    Combo3().AddItem(Choice);
    Combo3().AddItem(FillIn);
}

// ---- handlers ------------------------------------------------------------------------------

void ChoiceWindow::cmd_Click(int Index) {
    // The display is reset on every step, also when only a message follows.
    Text2().setAlignment(0);
    Text2().setFontSize(14);
    Text1().setText(QString());
    for (int i = 0; i < 4; ++i) Optbutton(i).setValue(false);

    // At question 1 or before, 上一题 only shows the message and leaves the number alone. The lookup
    // below still runs: with n = 1 it redraws question 1, and with n = 0 it finds BeforeStart,
    // since stems start at 1, and draws nothing.
    if (Index == 0) {
        if (n() <= 1) {
            form<shell::Form46>().Label1().setCaption(firstQuestionText());
            form<shell::Form46>().Show();
        } else {
            n() -= 1;
        }
    } else {
        // The number grows without a bound here; a PastEnd lookup pulls it back.
        n() += 1;
    }

    const QString chapter = Label3().Caption();
    const QString section = Label4().Caption();
    // The result is read from this window's own bank(), keyed by the captions as they stand, code
    // unit by code unit.
    const StemLookup found = bank().stem(chapter, section, n());
    switch (found.result) {
    case StemLookup::Question:
        Text2().setText(found.question->stem);
        for (int i = 0; i < 4; ++i) Optbutton(i).setCaption(found.question->options[i]);
        break;
    // With 5 stems and n = 5, 下一题 makes n = 6, the lookup reports PastEnd with last = 5, and n
    // returns to 5. The stem of question 5 stays shown, but its options were just cleared and its
    // verdict emptied.
    case StemLookup::PastEnd:
        form<shell::Form46>().Label1().setCaption(endText());
        form<shell::Form46>().Show();
        n() = found.last;
        break;
    case StemLookup::BeforeStart:
    // These leave the stem and option captions as they were; only the reset above applies.
    case StemLookup::NoSection:
        break;
    }
}

void ChoiceWindow::Optbutton_Click(int) {
    // The verdict is read from the key option itself: in one option group it is selected
    // exactly when it was the pick.
    const std::optional<int> key = bank().key(Label3().Caption(), Label4().Caption(), n());
    // A question with no key pair leaves the verdict text unchanged.
    if (!key) return;
    // This relies on the bank keeping key indexes within 0..3, so the index always names one of
    // the four buttons.
    Text1().setText(Optbutton(*key).Value() ? QStringLiteral("正确") : QStringLiteral("错误"));
}

void ChoiceWindow::Command1_Click() {
    // A question without an analysis shows an empty analysis window rather than whatever an
    // earlier question (or the window's design) left in it.
    const std::optional<QString> text = bank().analysis(Label3().Caption(), Label4().Caption(), n());
    form<shell::Form9>().Text1().setText(text.value_or(QString()));
    form<shell::Form9>().Show();
}

// Choosing 选择题 only resets the number and shows this window. The old stem stays until the next
// 下一题, and any text other than the two kinds is ignored.
void ChoiceWindow::Combo3_Click() {
    const QString kind = Combo3().Text();
    if (kind == Choice) {
        n() = 0;
        Show();
        return;
    }
    if (kind != FillIn) return;

    n() = 0;
    Form5& fill = form<Form5>();
    fill.Show();
    // The chapter goes to Form5's Label6 and the section to its Label3, so Form5 looks up the same
    // pair.
    fill.Label6().setCaption(Label3().Caption());
    fill.Label3().setCaption(Label4().Caption());
    fill.Text2().setAlignment(2);
    fill.Text2().setText(FillInStartText);
    fill.Combo3().setText(FillIn);
    fill.List1().Clear();
    // Form5 gets the single set 共一套, selected, in place of this window's list.
    fill.List1().AddItem(OneSet);
    fill.List1().setListIndex(0);
    fill.Text1().setText(QString());
    // This window stays loaded, with its state, for the way back.
    Hide();
    afterSwitchToFillIn();
}

void Form6::afterSwitchToFillIn() {
    // After switching to fill-in, Form6 also unloads Form7 and Form8.
    form<Form7>().Unload();
    form<Form8>().Unload();
}

void ChoiceWindow::Command5_Click() {
    // Resets the shared number before unloading, so the next choice window opened starts before
    // question 1, and then shows Form2.
    n() = 0;
    Hide();
    Unload();
    form<shell::Form2>().Show();
}

void Form6::List1_Click() {
    // Index 0 is the only entry, 共一套.
    if (List1().ListIndex() == 0) Show();
}

void ChoiceWindow::Label1_Click() { form<shell::Form48>().Show(); }

void ChoiceWindow::Text2_MouseDown(int button, int, float, float) {
    // Only the button is passed on; the shift state and position are not used.
    shell::contentBoxMouseDown(*this, Text2(), popmenu(), button);
}

} // namespace practice
