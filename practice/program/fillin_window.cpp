/*
 * Runs the fill-in practice window Form5. Its title captions Label6 (chapter) and Label3 (section)
 * are the keys into fillInBank(). The stepping buttons move the shared
 * shell::Module1().CurrentQuestionNo and show the matching stem. "评析" sends the typed answer with
 * the key and any analysis to Form9, and notices go through Form46. Choosing "选择题" in the kind
 * box, or double-clicking the set list, resets the number to 0, sets up the choice window for the
 * same chapter and section, and hides this one. "返回" unloads this window and shows Form2.
 */
#include "fillin_window.h"

#include "fillin_bank.h"

#include "practice/choice/choice_window.h"
#include "shell/popups.h"
#include "shell/publisher.h"
#include "shell/state.h"
#include "shell/study_hub.h"
#include "ui/platform.h"

namespace practice {

using ui::form;

namespace {

const QString FirstQuestionMessage = QStringLiteral(
    "如果想重做本套题，请单击“下一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”训练界面。"
    "单击“返回”按钮，可选择其它章节进行训练。");
const QString EndMessage = QStringLiteral(
    "本套填空题已做完！，如果想重做，请单击“上一题”按钮。单击“习题类型”下拉三角按钮选择“选择题”可切换到“选择题”"
    "训练界面。单击“返回”按钮，可选择其它章节进行训练。");
const QString ReviewPrefix = QStringLiteral("你输入的答案是：");
const QString CrLf = QStringLiteral("\r\n");

const QString ChoiceKind = QStringLiteral("选择题");
const QString FillInKind = QStringLiteral("填空题");

void message(const QString& text) {
    // Form46 is the shared notice window: its label takes the text, then it is shown.
    form<shell::Form46>().Label1().setCaption(text);
    form<shell::Form46>().Show();
}

// Shows the choice window t in its start state for the chapter and section, as the way back
// from fill-in practice does.
void enterChoice(ChoiceWindow& t, const QString& chapter, const QString& section) {
    // Resets the choice window to its start state: kind "选择题", a single set "共一套" selected, the
    // start text, generic captions for the four options, and an empty answer box.
    t.Show();
    t.Combo3().setText(ChoiceKind);
    t.Label3().setCaption(chapter);
    t.Label4().setCaption(section);
    t.Text2().setAlignment(2);
    t.Text2().setText(ChoiceWindow::startText());
    t.List1().Clear();
    t.List1().AddItem(QStringLiteral("共一套"));
    t.List1().setListIndex(0);
    t.Optbutton(0).setCaption(QStringLiteral("第一个答案"));
    t.Optbutton(1).setCaption(QStringLiteral("第二个答案"));
    t.Optbutton(2).setCaption(QStringLiteral("第三个答案"));
    t.Optbutton(3).setCaption(QStringLiteral("第四个答案"));
    t.Text1().setText(QString());
}

} // namespace

void Form5::build(ui::Design& d) {
    d.window(QStringLiteral("填空题"), {ui::Centered, ui::Centered, 10140, 6525}, ui::Border::FixedSingle);

    // The title: chapter, a line, section.
    auto& title = d.frame(Frame1_, QString(), {120, 120, 8535, 1455});
    auto& chapter = d.label(Label6_, QStringLiteral("Label6"), {120, 480, 3735, 855}, &title);
    chapter.setFont({QStringLiteral("宋体"), 18});
    chapter.setAlignment(2);
    d.line(Line1_, 3960, 720, 5040, 720, &title);
    auto& section = d.label(Label3_, QStringLiteral("Label3"), {5160, 480, 3135, 855}, &title);
    section.setFont({QStringLiteral("宋体"), 18});
    section.setAlignment(2);

    // The question kind and the exercise group.
    d.label(Label1_, QStringLiteral("习题类型"), {8880, 240, 1095, 255}).setFont({QStringLiteral("黑体"), 12, true});
    // Handlers are lambdas capturing this, so they call into this Form5 instance.
    d.combo(Combo3_, QString(), {8760, 600, 1215, 300}).Click = [this] { Combo3_Click(); };
    d.list(List1_, {8760, 960, 1215, 600}).DblClick = [this] { List1_DblClick(); };

    // The question: stem box, answer box, review button.
    auto& question = d.frame(Frame2_, QString(), {120, 1680, 9855, 3855});
    auto& hint = d.label(Label4_, QStringLiteral("  请仔细阅读填空题题目，然后将答案写在题后的答案处："),
                         {120, 240, 8055, 375}, &question);
    hint.setFont({QStringLiteral("宋体"), 12});
    hint.setBackColor(0x00E0E0E0);
    hint.setForeColor(0x00000000);
    auto& stem = d.textBox(Text2_, QString(), {120, 720, 8055, 3015}, &question);
    stem.setScrollBars(2);
    // The stem box is read-only; only Text1 takes typing.
    stem.setLocked(true);
    stem.setFont({QStringLiteral("宋体"), 18});
    stem.MouseDown = [this](int b, int s, float x, float y) { Text2_MouseDown(b, s, x, y); };
    auto& answerLabel = d.label(Label5_, QStringLiteral("答案"), {8400, 240, 1335, 375}, &question);
    answerLabel.setFont({QStringLiteral("宋体"), 14.25, true});
    answerLabel.setForeColor(0x00FF0000);
    answerLabel.setAlignment(2);
    auto& answer = d.textBox(Text1_, QString(), {8400, 600, 1335, 585}, &question);
    answer.setMultiLine(false);
    answer.setFont({QStringLiteral("宋体"), 14.25});
    answer.setBackColor(0x0080C0FF);
    auto& review = d.button(Command2_, QStringLiteral("评析"), {8520, 1320, 1095, 375}, &question);
    review.setFont({QStringLiteral("宋体"), 10.5});
    review.setBackColor(0x0000FFFF);
    review.Click = [this] { Command2_Click(); };

    // Stepping.
    auto& steps = d.frame(Frame3_, QString(), {3720, 5640, 2415, 735});
    // Both stepping buttons belong to the Command1_ control array and pass their index: 0 steps
    // back, 1 steps forward.
    d.button(Command1_, 0, QStringLiteral("上一题"), {240, 240, 855, 375}, &steps).Click = [this] { Command1_Click(0); };
    d.button(Command1_, 1, QStringLiteral("下一题"), {1320, 240, 855, 375}, &steps).Click = [this] { Command1_Click(1); };

    auto& back = d.button(Command3_, QStringLiteral("返回"), {9120, 5880, 735, 375});
    back.setFont({QStringLiteral("宋体"), 10.5});
    back.setBackColor(0x000080FF);
    back.Click = [this] { Command3_Click(); };

    auto& share = d.label(Label2_, QStringLiteral("分享软件"), {7320, 6000, 855, 255});
    share.setFont({QStringLiteral("宋体"), 9, false, false, true});
    share.setForeColor(0x00800000);
    share.setLinkPointer(true);
    share.Click = [this] { Label2_Click(); };

    shell::addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")));

    d.tabOrder({Command3_, Text1_, Command2_, List1_, Combo3_, Command1_[0], Command1_[1], Text2_});
    Command3_->setFocus(); // "返回" has the focus when the window is first shown
}

void Form5::Form_Load() {
    // The kind box lists "选择题" first and "填空题" second; Combo3_Click compares the text, not the
    // position.
    Combo3().Clear();
    List1().Clear();
    Combo3().AddItem(ChoiceKind);
    Combo3().AddItem(FillInKind);
}

void Form5::Command1_Click(int Index) {
    // The stem box switches to the question layout on every click, even when only a message
    // follows.
    Text2().setAlignment(0);
    Text2().setFontSize(14);

    auto& n = shell::Module1().CurrentQuestionNo;
    // Trace: at 1, "上一题" shows the notice and keeps 1, and stem 1 is drawn again. At 0, just after
    // a kind switch, it shows the notice, the lookup of 0 gives NoEntry, and the box keeps its
    // text. "下一题" from 0 shows question 1.
    if (Index == 0) {
        if (n <= 1)
            message(FirstQuestionMessage); // and stem 1 (if shown) is drawn again below
        else
            n -= 1;
    } else {
        n += 1;
    }

    const FillInStemResult r = fillInBank().FindFillInStem(Label6().Caption(), Label3().Caption(), n);
    if (r.kind == FillInStemResult::Found) {
        Text2().setText(r.Stem);
    } else if (r.kind == FillInStemResult::PastEnd) {
        message(EndMessage);
        n = r.last;
    }
    // The answer box is emptied on every step, including the notice-only cases.
    Text1().setText(QString());
}

void Form5::Command2_Click() {
    // Form9 is shown either way; when no question matches, such as number 0 or an empty bank, its
    // text is left as it was.
    const auto a = fillInBank().FindFillInAnswer(Label6().Caption(), Label3().Caption(),
                                                 shell::Module1().CurrentQuestionNo);
    if (a) {
        // Example: typing "x" gives "你输入的答案是：x", CR LF, the key line, then CR LF and the analysis
        // when there is one.
        QString review = ReviewPrefix + Text1().Text() + CrLf + a->KeyText;
        if (a->Analysis) review += CrLf + *a->Analysis;
        form<shell::Form9>().Text1().setText(review);
    }
    form<shell::Form9>().Show();
}

void Form5::Command3_Click() {
    Hide();
    Unload();
    form<shell::Form2>().Show();
}

void Form5::Combo3_Click() {
    const QString kind = Combo3().Text();
    if (kind == ChoiceKind) {
        switchToChoice();
    } else if (kind == FillInKind) {
        // Picking "填空题" again resets the number, so the next "下一题" starts at question 1.
        shell::Module1().CurrentQuestionNo = 0;
        Show();
    }
}

void Form5::switchToChoice() {
    // The captions are read while this window still holds them; both the choice window's title and
    // choiceWindowFor use them.
    const QString chapter = Label6().Caption();
    const QString section = Label3().Caption();
    shell::Module1().CurrentQuestionNo = 0;
    // Form6 for the eight chapters 程序设计基本概念 .. 指针, Form31 for any other caption.
    enterChoice(choiceWindowFor(chapter), chapter, section);
    Hide();
}

// A double click on "共一套" goes back to choice practice of the same section, as the pick of
// "选择题" does.
void Form5::List1_DblClick() { switchToChoice(); }

void Form5::Label2_Click() {
    // Opens the publisher's web address through the platform shell.
    ui::platform().shellOpen(window(), shell::publisher::WebAddress, ui::ShowCommand::Hidden);
}

void Form5::Text2_MouseDown(int button, int, float, float) {
    // Mouse handling for the stem box, including its popmenu, is left to
    // shell::contentBoxMouseDown, which gets the pressed button.
    shell::contentBoxMouseDown(*this, Text2(), popmenu(), button);
}

} // namespace practice
