#include "test_window.h"

#include "test_bank.h"

#include "shell/main_menu.h"
#include "shell/popups.h"
#include "shell/state.h"
#include "tests/review/review_window.h"
#include "tests/scoring/marking.h"

namespace chaptertest {

using ui::form;

namespace {

shell::QuestionNo& counter() { return shell::Module1().CurrentQuestionNo; }

const QString Letters = QStringLiteral("ABCD");

// The AnswerGrid's label numbers by column: the number label and the answer label. Columns 6 to
// 33 follow 2k + 3 and 2k + 4; the others were named as they came.
std::pair<int, int> gridLabelNumbers(int column) {
    static constexpr std::array<std::pair<int, int>, 5> first{{{7, 9}, {3, 4}, {5, 6}, {11, 12}, {13, 14}}};
    static constexpr std::array<std::pair<int, int>, 7> last{{{72, 71}, {73, 74}, {75, 76}, {77, 78}, {79, 80}, {82, 81}, {84, 83}}};
    if (column <= 5) return first[column - 1];
    if (column >= 34) return last[column - 34];
    return {2 * column + 3, 2 * column + 4};
}

void prompt(const QString& text) {
    shell::Form19& f = form<shell::Form19>();
    f.Label1().setCaption(text);
    f.Label1().setAlignment(2);
    f.Show();
}

} // namespace

QString ChapterTestWindow::numberLabelName(int column) { return QStringLiteral("Label%1").arg(gridLabelNumbers(column).first); }
QString ChapterTestWindow::answerLabelName(int column) { return QStringLiteral("Label%1").arg(gridLabelNumbers(column).second); }

QString ChapterTestWindow::designNotice() {
    return QStringLiteral("  注意：开始测验前，必须先选择测验项目，单击上面列表框右侧的下拉箭头即可选择测验项目。");
}
QString ChapterTestWindow::startText() { return QStringLiteral("提示：请单击“下一题”按钮开始测验"); }
QStringList ChapterTestWindow::startCaptions() {
    return {QStringLiteral("（A）第一个答案"), QStringLiteral("（B）第二个答案"), QStringLiteral("（C）第三个答案"),
            QStringLiteral("（D）第四个答案")};
}
QStringList ChapterTestWindow::designCaptions() {
    return {QStringLiteral("第一个答案"), QStringLiteral("第二个答案"), QStringLiteral("第三个答案"), QStringLiteral("第四个答案")};
}
QString ChapterTestWindow::chooseChapterText() { return QStringLiteral("请先选择测验章节！"); }
QString ChapterTestWindow::pressNextText() { return QStringLiteral("请单击“下一题”按钮"); }
QString ChapterTestWindow::endText() {
    return QStringLiteral("本章测验完毕！，如果想重做，请单击“上一题”按钮。单击“评析”按钮可查看测验结果。");
}

ChapterTestWindow& testWindow(TestWindowId w) {
    if (w == TestWindowId::Form4) return form<Form4>();
    return form<Form29>();
}

ChapterTestWindow& ChapterTestWindow::twin() { return testWindow(id() == TestWindowId::Form4 ? TestWindowId::Form29 : TestWindowId::Form4); }

bool ChapterTestWindow::ownsChapter(const QString& chapter) const {
    const TestChapter* c = findTestChapter(chapter);
    return c && c->window == id();
}

std::array<QString, GridColumns> ChapterTestWindow::answers() {
    std::array<QString, GridColumns> out;
    for (int k = 1; k <= GridColumns; ++k) out[k - 1] = AnswerLabel(k).Caption();
    return out;
}

// ---- the design ----------------------------------------------------------------------------

void ChapterTestWindow::buildDesign(ui::Design& d, const TwinLayout& t) {
    d.window(QStringLiteral("测验"), {ui::Centered, ui::Centered, t.clientWidth, 7785}, t.border);

    auto& banner = d.label(Label85_, QStringLiteral("   测验评析：对你的学习训练效果进行全面测试，并给出细致反馈意见，以便加强自己的薄弱环节。"),
                           {120, 120, 11295, 735});
    banner.setBackColor(0x0080C0FF);
    banner.setForeColor(0x00FF0000);
    banner.setBorderStyle(1);
    banner.setFont({QStringLiteral("宋体"), 14.25, true});

    auto& choice = d.frame(Frame1_, QString(), {120, 960, 11295, 735});
    auto& title = d.label(Label2_, QStringLiteral("请选择测验章节："), {t.label2Left, 240, 2535, 375}, &choice);
    title.setBackColor(0x00C0E0FF);
    title.setAlignment(2);
    title.setFont({QStringLiteral("宋体"), 15, true});
    d.combo(Combo1_, QString(), {t.combo1Left, 240, 2655, 300}, &choice);

    auto& question = d.frame(Frame2_, QString(), {120, 1800, 11295, 4695});
    auto& stem = d.textBox(Text2_, designNotice(), {120, 240, 10935, 1215}, &question);
    stem.setScrollBars(2);
    stem.setLocked(true);
    stem.setFont({QStringLiteral("宋体"), 14.25});
    const QStringList captions = designCaptions();
    for (int i = 0; i < 4; ++i)
        d.option(Optbutton_, i, captions[i], {120, 1560 + 600 * i, 10935, 495}, &question).setBackColor(t.optionBack);
    auto& steps = d.frame(Frame4_, QString(), {t.frame4Left, 3840, t.frame4Width, 735}, &question);
    d.button(cmd_, 0, QStringLiteral("上一题"), {t.previousLeft, 240, 855, 375}, &steps);
    d.button(cmd_, 1, QStringLiteral("下一题"), {t.nextLeft, 240, 855, 375}, &steps);

    // The AnswerGrid: column k at 720 + 240 (k - 1), the number row at 360, the answer row at 600.
    auto& grid = d.frame(Frame3_, QString(), {120, 6600, 10455, 1095});
    d.label(Label8_, QStringLiteral("题号"), {240, 360, 375, 255}, &grid);
    d.label(Label10_, QStringLiteral("答案"), {240, 600, 375, 255}, &grid).setAlignment(2);
    for (int k = 1; k <= GridColumns; ++k) {
        const int left = 720 + 240 * (k - 1);
        auto& number = d.label(NumberLabel_, k, QString::number(k), {left, 360, 255, 255}, &grid);
        number.setObjectName(numberLabelName(k));
        number.setBackColor(0x00C0C0C0);
        number.setAlignment(2);
        auto& answer = d.label(AnswerLabel_, k, QString(), {left, 600, 255, 255}, &grid);
        answer.setObjectName(answerLabelName(k));
        answer.setBackColor(0x00C0E0FF);
        answer.setBorderStyle(1);
        answer.setAlignment(2);
    }

    auto& mark = d.button(Command1_, QStringLiteral("评析"), {10680, 6840, 735, 375});
    mark.setBackColor(0x0000FFFF);
    mark.setFont({QStringLiteral("黑体"), 10.5});
    auto& back = d.button(Command2_, QStringLiteral("返回"), {10800, 7320, 615, 375});
    back.setBackColor(0x000080FF);
    back.setFont({QStringLiteral("宋体"), 10.5});
    shell::addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")));

    Combo1_->Click = [this] { Combo1_Click(); };
    for (int i = 0; i < 2; ++i) cmd_.at(i)->Click = [this, i] { cmd_Click(i); };
    for (int i = 0; i < 4; ++i) Optbutton_.at(i)->Click = [this, i] { Optbutton_Click(i); };
    Command1_->Click = [this] { Command1_Click(); };
    Command2_->Click = [this] { Command2_Click(); };
    Text2_->MouseDown = [this](int b, int s, float x, float y) { Text2_MouseDown(b, s, x, y); };
}

void Form4::build(ui::Design& d) {
    buildDesign(d, {11655, ui::Border::FixedSingle, 2520, 5160, ui::color::ButtonFace, 4080, 2415, 240, 1320});
}

void Form29::build(ui::Design& d) {
    // Sizable, with minimize and maximize buttons; the controls keep their places.
    buildDesign(d, {11625, ui::Border::Sizable, 3000, 5640, ui::color::InactiveBorder, 4320, 2175, 120, 1200});
}

// ---- loading -------------------------------------------------------------------------------

void ChapterTestWindow::Form_Load() {
    for (const QString& chapter : chapterBoxList()) Combo1().AddItem(chapter);
    presetChapter();
    for (int k = 1; k <= GridColumns; ++k) AnswerLabel(k).setCaption(QString());
    // A window loaded afresh starts before its first question, also when the counter still
    // holds the number of an earlier practice or test.
    counter() = 0;
}

void Form4::presetChapter() { Combo1().setText(QStringLiteral("程序设计基本概念")); }

// ---- handlers ------------------------------------------------------------------------------

void ChapterTestWindow::startReset() {
    Text2().setText(startText());
    const QStringList captions = startCaptions();
    for (int i = 0; i < 4; ++i) Optbutton(i).setCaption(captions[i]);
    for (int k = 1; k <= GridColumns; ++k) AnswerLabel(k).setCaption(QString());
}

void ChapterTestWindow::Combo1_Click() {
    counter() = 0;
    const QString chapter = Combo1().Text();
    if (ownsChapter(chapter)) {
        startReset();
        if (twin().loaded()) twin().Hide(); // a twin not loaded is not loaded for this
        return;
    }
    ChapterTestWindow& other = twin();
    other.Combo1().setText(chapter); // loads the twin first when it is not loaded
    other.startReset();
    other.Show();
    Hide();
}

void ChapterTestWindow::cmd_Click(int Index) {
    if (id() == TestWindowId::Form4 && Combo1().Text().isEmpty()) prompt(chooseChapterText());
    Text2().setAlignment(0);
    ui::OptionButton::clearGroup(&Frame2()); // records nothing

    int n = counter();
    if (Index == 0) {
        if (n <= 1) prompt(pressNextText());
        else n -= 1;
    } else {
        n += 1;
    }
    counter() = n;

    const TestBankChapter* chapter = chapterTestBank().find(id(), Combo1().Text());
    if (!chapter) return; // no chapter of this window: nothing shown, the counter unbounded
    if (n >= 1 && n <= chapter->size()) {
        const TestQuestion* q = chapterTestBank().record(id(), chapter->name, n);
        Text2().setText(q->stem);
        for (int i = 0; i < 4; ++i) Optbutton(i).setCaption(q->options[i]);
        return;
    }
    if (n > chapter->size()) {
        shell::Form46& message = form<shell::Form46>();
        message.Label1().setCaption(endText());
        message.Show();
        counter() = chapter->size();
    }
}

void ChapterTestWindow::Optbutton_Click(int) {
    const int k = counter();
    if (k < 1 || k > GridColumns) return;
    for (int i = 0; i < 4; ++i)
        if (Optbutton(i).Value()) {
            AnswerLabel(k).setCaption(Letters.mid(i, 1));
            return;
        }
}

void ChapterTestWindow::Command1_Click() { markChapterTest(*this); }

void ChapterTestWindow::Command2_Click() {
    form<Form3>().Unload();
    // Both twins, whichever the click came from; a twin that is not loaded stays so.
    for (ChapterTestWindow* w : {&testWindow(TestWindowId::Form4), &testWindow(TestWindowId::Form29)})
        if (w->loaded()) {
            w->Hide();
            w->Unload();
        }
    form<shell::Form59>().Show();
}

void ChapterTestWindow::Text2_MouseDown(int button, int, float, float) {
    shell::contentBoxMouseDown(*this, Text2(), popmenu(), button);
}

} // namespace chaptertest
