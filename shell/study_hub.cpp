#include "study_hub.h"

#include "main_menu.h"
#include "popups.h"
#include "state.h"
#include "syllabus_tree.h"

#include "practice/choice/choice_window.h"
#include "practice/program/example_windows.h"
#include "practice/program/fillin_window.h"

namespace shell {

using ui::form;

namespace {

// Places of the chapter options in Frame3 (left, top), by ChapterIndex: the C chapters in two
// columns of eight, the public-basics chapters in a block of two rows above them. An option
// reaches down to the next one of its column, so that a long name can take two lines.
struct OptionPlace {
    int left, top;
};
constexpr OptionPlace OptionPlaces[ChapterCount] = {
    {480, 2160},  {480, 2520},  {480, 2880},  {480, 3360},  {480, 3840},  {480, 4320},  {480, 4680},  {480, 5160},
    {2880, 2160}, {2880, 2520}, {2880, 2880}, {2880, 3360}, {2880, 3840}, {2880, 4200}, {2880, 4680}, {2880, 5160},
    {480, 720},   {480, 1200},  {2880, 720},  {2880, 1200}};
constexpr int OptionWidth = 2160; // both columns stay inside their box
constexpr int LastOptionHeight = 375;
constexpr int MaxOptionHeight = 480;

ui::Twips optionPlace(int k) {
    const OptionPlace& p = OptionPlaces[k];
    int height = LastOptionHeight;
    for (const OptionPlace& q : OptionPlaces)
        if (q.left == p.left && q.top > p.top && q.top - p.top <= MaxOptionHeight) height = q.top - p.top;
    return {p.left, p.top, OptionWidth, height};
}

} // namespace

void Form2::build(ui::Design& d) {
    d.window(QStringLiteral("学习科目"), {ui::Centered, ui::Centered, 13470, 8370}, ui::Border::FixedSingle, 1, 0);

    auto& intro = d.label(Label1_,
                          QStringLiteral("   同步训练：你在学习每章节内容时，可利用本软件设计的习题进行同步训练，目的使你牢固掌握考试要求的知识和技能。"),
                          {0, 120, 13335, 735});
    intro.setBackColor(0x0080C0FF);
    intro.setForeColor(0x00FF0000);
    intro.setFont({QStringLiteral("宋体"), 14, true});

    const ui::FontSpec headingFont{QStringLiteral("宋体"), 14, true};
    auto& leftHeading = d.label(Label3_, QStringLiteral("请选择学习章节"), {0, 1200, 7695, 375});
    leftHeading.setBackColor(0x00C0C0C0);
    leftHeading.setFont(headingFont);
    auto& rightHeading = d.label(Label2_, QStringLiteral("本节内容概述"), {7800, 1200, 5535, 375});
    rightHeading.setBackColor(0x00C0C0C0);
    rightHeading.setFont(headingFont);

    // The left half: the chapters in two boxed groups, and the sections of the chosen one.
    auto& chapters = d.frame(Frame3_, QString(), {0, 1680, 7695, 5775});
    const ui::FontSpec optionFont{QStringLiteral("宋体"), 9, true};
    for (int k = 0; k < ChapterCount; ++k) {
        auto& o = d.option(Optton_, k, chapterName(k), optionPlace(k), &chapters);
        o.setFont(optionFont);
        o.Click = [this, k] { Optton_Click(k); };
    }
    // Each box has its top line broken where the heading sits on it.
    d.line(Line2_, 240, 480, 780, 480, &chapters);
    d.line(Line3_, 2160, 480, 5040, 480, &chapters);
    d.line(Line4_, 240, 480, 240, 1680, &chapters);
    d.line(Line5_, 5040, 480, 5040, 1680, &chapters);
    d.line(Line6_, 240, 1680, 5040, 1680, &chapters);
    d.line(Line7_, 240, 1920, 900, 1920, &chapters);
    d.line(Line8_, 2460, 1920, 5040, 1920, &chapters);
    d.line(Line9_, 240, 1920, 240, 5640, &chapters);
    d.line(Line10_, 5040, 1920, 5040, 5640, &chapters);
    d.line(Line11_, 240, 5640, 5040, 5640, &chapters);
    const ui::FontSpec groupFont{QStringLiteral("黑体"), 10.5};
    d.label(Label4_, QStringLiteral("公共基础知识"), {840, 360, 1320, 255}, &chapters).setFont(groupFont);
    d.label(Label5_, QStringLiteral("C语言程序设计"), {960, 1800, 1500, 255}, &chapters).setFont(groupFont);
    d.list(List1_, {5160, 480, 2415, 5100}, &chapters).Click = [this] { List1_Click(); };

    // The right half: the overview of the selected section.
    auto& overview = d.frame(Frame1_, QString(), {7800, 1680, 5535, 5775});
    auto& text = d.textBox(Text1_, QString(), {120, 480, 5295, 5055}, &overview);
    text.setScrollBars(2);
    text.setLocked(true);
    text.setFont({QStringLiteral("宋体"), 14});

    auto& start = d.button(Command1_, QStringLiteral("本章节同步习题训练"), {4320, 7560, 4815, 615});
    start.setFont({QStringLiteral("宋体"), 18, true});
    start.Click = [this] { Command1_Click(); };
    auto& back = d.button(Command3_, QStringLiteral("返回"), {12480, 7920, 735, 375});
    back.setBackColor(0x000080FF);
    back.setFont({QStringLiteral("宋体"), 12});
    back.Click = [this] { Command3_Click(); };
}

void Form2::Form_Load() {
    Optton(16).setValue(true); // 数据结构与算法; fills the list and shows the first overview
    List1().setListIndex(0);
}

int Form2::chosenChapter() {
    for (int k = 0; k < ChapterCount; ++k)
        if (Optton(k).Value()) return k;
    return -1;
}

void Form2::Optton_Click(int) {
    List1().Clear();
    Text1().setText(QString());
    for (const QString& item : syllabusTree().sections(chosenChapter())) List1().AddItem(item);
    List1().setListIndex(0); // shows the overview of the first item
}

void Form2::List1_Click() {
    // The overview belongs to (chapter, position), not to the section text.
    if (const auto text = syllabusTree().overview(chosenChapter(), List1().ListIndex())) Text1().setText(*text);
}

void Form2::Command1_Click() {
    // Every entry starts the practice windows afresh.
    form<practice::Form6>().Unload();
    form<practice::Form7>().Unload();
    form<practice::Form5>().Unload();
    form<practice::Form8>().Unload();
    form<practice::Form31>().Unload();
    Module1().CurrentQuestionNo = 0;

    // Hand over the chapter. Writing Form7's chapter loads it, and its load builds its set list
    // from the chapter options here.
    const int k = chosenChapter();
    const QString chapter = k >= 0 ? Optton(k).Caption() : QString();
    if (isFirstChoiceWindowChapter(k)) {
        form<practice::Form6>().Label3().setCaption(chapter);
        form<practice::Form7>().Label3().setCaption(chapter);
    } else if (isCChapter(k)) {
        form<practice::Form31>().Label3().setCaption(chapter);
        form<practice::Form7>().Label3().setCaption(chapter);
    } else if (k >= 0) {
        form<practice::Form31>().Label3().setCaption(chapter);
    }

    if (List1().Text() == ProgramExampleItem) {
        auto& examples = form<practice::Form7>();
        examples.Show();
        Hide();
        form<Form58>().Show();
        form<Form58>().Label1().setCaption(QStringLiteral(
            "您现在看到的是“改错题”训练界面，单击习题类型旁的下拉三角按钮，可选择“编程题”切换到“编程题”训练界面。"));
        examples.Combo3().setText(QStringLiteral("改错题"));
        examples.List1().setListIndex(0); // shows the chapter's first exercise set
        return;
    }

    practice::ChoiceWindow& t = isFirstChoiceWindowChapter(k) ? static_cast<practice::ChoiceWindow&>(form<practice::Form6>())
                                                              : form<practice::Form31>();
    t.Label4().setCaption(List1().Text());
    t.Text2().setFontSize(18);
    t.Text2().setAlignment(2);
    t.Text2().setText(QStringLiteral("请单击“下一题”按钮开始做第一套题"));
    t.Optbutton(0).setCaption(QStringLiteral("第一个答案"));
    t.Optbutton(1).setCaption(QStringLiteral("第二个答案"));
    t.Optbutton(2).setCaption(QStringLiteral("第三个答案"));
    t.Optbutton(3).setCaption(QStringLiteral("第四个答案"));
    t.Combo3().setText(QStringLiteral("选择题"));
    t.List1().Clear();
    t.Show();
    t.Optbutton(3).setValue(false);
    t.List1().AddItem(QStringLiteral("共一套"));
    t.List1().setListIndex(0);
    Hide();
}

void Form2::Command3_Click() {
    Hide();
    Unload();
    form<Form59>().Show();
}

} // namespace shell
