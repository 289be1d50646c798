/*
 * Implements the two program-example windows, Form7 for error correction and Form8 for programming
 * tasks, which share the same kind box and set list. Form_Load fills the kind box with both kinds
 * and fills the set list from the chapter option checked in the study hub Form2. A click on a set
 * looks the bank up by the chapter caption in Label3 and the list index, and the answer button
 * shows the matching answer or reference in Form47. Choosing the other kind copies the chapter and
 * section captions into the twin, shows it, selects its first set and hides this window. The back
 * button returns to the hub.
 */
#include "example_windows.h"

#include "example_banks.h"

#include "practice/choice/choice_window.h"
#include "shell/popups.h"
#include "shell/publisher.h"
#include "shell/share_contact.h"
#include "shell/state.h"
#include "shell/study_hub.h"
#include "ui/platform.h"

#include <array>

namespace practice {

using ui::form;

// Appended under each error-correction listing. It begins with two line breaks, and List1_Click
// adds one more before it, so the hint stands after two blank lines.
const QString ErrorFixFooter = QStringLiteral("\r\n"
                                              "\r\n"
                                              "提示：启动C程序，新建一个C文件，在其内输入上面源程序，进行调试，并修改程序中的错误。"
                                              "\r\n"
                                              "　　　不要轻易看评析，当自己经过努力调试改对后或最终没有改对时，再看评析！");

namespace {

// The kind box texts; Combo3_Click compares the box text with these to pick a window.
const QString KindErrorFix = QStringLiteral("改错题");
const QString KindProgramming = QStringLiteral("编程题");
// The order of adding puts "第一套" at list index 0 and "第二套" at index 1, which are the set indexes
// the banks use.
const QString FirstSet = QStringLiteral("第一套");
const QString SecondSet = QStringLiteral("第二套");

// Sets offered per chapter (index of the hub's option). The two windows differ for chapters 1,
// 2, 5 and 10.
constexpr std::array<int, 20> ErrorFixSets{0, 2, 1, 2, 2, 1, 2, 2, 2, 2, 2, 1, 1, 2, 0, 1, 0, 0, 0, 0};
// In both arrays, indexed by the hub's chapter option, 2 offers both sets, 1 only the first, and 0
// none.
constexpr std::array<int, 20> ProgrammingSets{0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2, 0, 1, 0, 0, 0, 0};

// The chapters that have program examples, in the order the windows test the hub's options.
constexpr std::array<int, 14> ExampleChapters{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15};

// Fills a window's kind box and set list for the chapter chosen in the study hub.
void buildLists(ui::ComboBox& combo, ui::ListBox& list, int (*setCount)(int)) {
    // Both boxes are cleared first, so loading again does not duplicate items.
    combo.Clear();
    list.Clear();
    combo.AddItem(KindErrorFix);
    combo.AddItem(KindProgramming);
    // The first checked option in ExampleChapters order decides the sets, and the loop stops
    // there; with no listed option checked the set list stays empty. With option 2 checked, Form7
    // offers only 第一套 (ErrorFixSets[2] = 1), while Form8 offers both (ProgrammingSets[2] = 2).
    for (int k : ExampleChapters) {
        if (!form<shell::Form2>().Optton(k).Value()) continue;
        const int sets = setCount(k);
        if (sets >= 1) list.AddItem(FirstSet);
        if (sets >= 2) list.AddItem(SecondSet);
        break;
    }
}

// The set index of a list: its ListIndex as the banks key it.
std::int16_t setIndexOf(ui::ListBox& list) { return static_cast<std::int16_t>(list.ListIndex()); }

const ui::FontSpec Song9Underlined{QStringLiteral("宋体"), 9, false, false, true};
const ui::FontSpec Song12{QStringLiteral("宋体"), 12};
const ui::FontSpec Song12Bold{QStringLiteral("宋体"), 12, true};
const ui::FontSpec Song18{QStringLiteral("宋体"), 18};

} // namespace

// An index outside the array gives 0 sets, so an unknown chapter option offers none.
int errorFixSetCount(int chapterIndex) {
    return chapterIndex >= 0 && chapterIndex < int(ErrorFixSets.size()) ? ErrorFixSets[chapterIndex] : 0;
}

int programmingSetCount(int chapterIndex) {
    return chapterIndex >= 0 && chapterIndex < int(ProgrammingSets.size()) ? ProgrammingSets[chapterIndex] : 0;
}

// ---- Form7 ---------------------------------------------------------------------------------

void Form7::build(ui::Design& d) {
    d.window(KindErrorFix, {ui::Centered, ui::Centered, 10140, 6600}, ui::Border::Sizable);

    // The chapter label's caption is the lookup key, so List1_Click and Command1_Click find
    // entries only once it holds a chapter name used in the bank.
    auto& top = d.frame(Frame4_, QString(), {120, 0, 8535, 1455});
    auto& chapter = d.label(Label3_, QStringLiteral("Label3"), {240, 360, 4095, 975}, &top);
    chapter.setFont(Song18);
    chapter.setAlignment(2);
    d.line(Line1_, 4440, 720, 5520, 720, &top);
    auto& section = d.label(Label4_, QStringLiteral("程序实例"), {6240, 360, 1935, 975}, &top);
    section.setFont(Song18);
    section.setAlignment(2);

    d.label(Label2_, QStringLiteral("习题类型"), {8760, 120, 1215, 255}).setFont(Song12Bold);
    // Each click handler is wired as its control is made; a click on the set list loads the
    // listing.
    d.combo(Combo3_, QString(), {8760, 480, 1215, 300}).Click = [this] { Combo3_Click(); };
    d.list(List1_, {8760, 840, 1215, 600}).Click = [this] { List1_Click(); };

    auto& work = d.frame(Frame3_, QString(), {120, 1560, 9855, 4455});
    auto& listing = d.textBox(Text2_, QString(), {120, 240, 9615, 2895}, &work);
    listing.setFont({QStringLiteral("宋体"), 10.5});
    listing.setScrollBars(2);
    listing.setLocked(true);
    // The listing box is locked, but a mouse-down still goes to Text2_MouseDown for the content
    // popup menu.
    listing.MouseDown = [this](int b, int s, float x, float y) { Text2_MouseDown(b, s, x, y); };
    d.label(Label6_, WrongLabel, {120, 3360, 1215, 375}, &work).setFont(Song12);
    d.textBox(Text1_, QString(), {1320, 3240, 7455, 495}, &work).setMultiLine(false);
    d.label(Label7_, CorrectedLabel, {120, 3960, 1215, 375}, &work).setFont(Song12);
    d.textBox(Text3_, QString(), {1320, 3840, 7455, 495}, &work);
    auto& analysis = d.button(Command1_, QStringLiteral("评析"), {8880, 3600, 855, 375}, &work);
    analysis.setFont(Song12);
    analysis.setBackColor(0x0000FFFF);
    analysis.Click = [this] { Command1_Click(); };

    auto& back = d.button(Command8_, QStringLiteral("返回"), {9240, 6120, 735, 375});
    back.setBackColor(0x000080FF);
    back.Click = [this] { Command8_Click(); };
    auto& share = d.label(Label1_, QStringLiteral("分享软件"), {7680, 6240, 735, 255});
    share.setFont(Song9Underlined);
    share.setForeColor(0x00800000);
    share.setLinkPointer(true);
    share.Click = [this] { Label1_Click(); };

    shell::addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")));
    // Tab order runs from the kind box through the answer fields to 返回.
    d.tabOrder({Combo3_, List1_, Text2_, Text1_, Text3_, Command1_, Command8_});
}

void Form7::Form_Load() { buildLists(Combo3(), List1(), &errorFixSetCount); }

void Form7::List1_Click() {
    // setIndexOf maps the selected row to the bank's set index. A ListIndex of -1 matches no
    // exercise and leaves the text as it was.
    const auto listing = FindErrorFixListing(Label3().Caption(), setIndexOf(List1()));
    if (listing) Text2().setText(*listing + QStringLiteral("\r\n") + ErrorFixFooter);
}

void Form7::Command1_Click() {
    // Form47 is shown even when there is no answer, and it then keeps the text it already had.
    const auto answer = FindErrorFixAnswer(Label3().Caption(), setIndexOf(List1()));
    if (answer) form<shell::Form47>().Text1().setText(*answer);
    form<shell::Form47>().Show();
}

void Form7::Combo3_Click() {
    const QString kind = Combo3().Text();
    if (kind == KindErrorFix) {
        // Picking this window's own kind just shows it again.
        Show();
    } else if (kind == KindProgramming) {
        Form8& twin = form<Form8>();
        twin.Combo3().setText(KindProgramming);
        // The twin's lookups key on its own Label3 and List1, so the chapter is copied into it
        // before its first set is selected.
        twin.Label3().setCaption(Label3().Caption());
        twin.Label4().setCaption(Label4().Caption());
        twin.Show();
        // The twin's set list may be empty: selecting then shows nothing.
        twin.List1().setListIndex(0);
        Hide();
    }
}

void Form7::Command8_Click() {
    Hide();
    Unload();
    form<shell::Form2>().Show();
}

// Form7's share label shows Form48, while Form8's opens the publisher web address.
void Form7::Label1_Click() { form<shell::Form48>().Show(); }

void Form7::Text2_MouseDown(int button, int, float, float) {
    // The shift state and the coordinates are dropped; only the button is passed to the shared
    // handler.
    shell::contentBoxMouseDown(*this, Text2(), popmenu(), button);
}

// ---- Form8 ---------------------------------------------------------------------------------

void Form8::build(ui::Design& d) {
    d.window(QStringLiteral("应用题"), {ui::Centered, ui::Centered, 10140, 6600}, ui::Border::Sizable);

    auto& top = d.frame(Frame2_, QString(), {120, 0, 8535, 1455});
    auto& chapter = d.label(Label3_, QStringLiteral("Label3"), {120, 360, 3495, 975}, &top);
    chapter.setFont(Song18);
    chapter.setAlignment(2);
    d.line(Line1_, 3840, 720, 4920, 720, &top);
    auto& section = d.label(Label4_, QStringLiteral("Label4"), {5160, 360, 3135, 975}, &top);
    section.setFont(Song18);
    section.setAlignment(2);

    d.label(Label2_, QStringLiteral("习题类型"), {8880, 120, 1095, 255}).setFont(Song12Bold);
    d.combo(Combo3_, QString(), {8760, 480, 1215, 300}).Click = [this] { Combo3_Click(); };
    d.list(List1_, {8760, 840, 1215, 600}).Click = [this] { List1_Click(); };

    // Form8 shows the task in one locked, scrolling box and has no answer fields; its 提示 button
    // sends the reference to Form47.
    auto& task = d.textBox(Text1_, QString(), {120, 1560, 9855, 4215});
    task.setFont({QStringLiteral("宋体"), 14.25});
    task.setScrollBars(2);
    task.setLocked(true);
    task.MouseDown = [this](int b, int s, float x, float y) { Text1_MouseDown(b, s, x, y); };

    auto& hint = d.button(Command1_, QStringLiteral("提示"), {6360, 6000, 975, 375});
    hint.setFont({QStringLiteral("宋体"), 10.5});
    hint.setBackColor(0x0000FFFF);
    hint.Click = [this] { Command1_Click(); };
    auto& back = d.button(Command5_, QStringLiteral("返回"), {9240, 6000, 735, 375});
    back.setBackColor(0x000080FF);
    back.Click = [this] { Command5_Click(); };
    auto& share = d.label(Label5_, QStringLiteral("分享软件"), {7920, 6120, 855, 255});
    share.setFont(Song9Underlined);
    share.setForeColor(0x00800000);
    share.setLinkPointer(true);
    share.Click = [this] { Label5_Click(); };

    shell::addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")));
    d.tabOrder({Combo3_, List1_, Text1_, Command1_, Command5_});
}

void Form8::Form_Load() { buildLists(Combo3(), List1(), &programmingSetCount); }

void Form8::List1_Click() {
    const auto task = FindProgrammingTask(Label3().Caption(), setIndexOf(List1()));
    // The task text replaces the box only when the chapter and set have a task.
    if (task) Text1().setText(*task);
}

void Form8::Command1_Click() {
    const auto reference = FindProgrammingReference(Label3().Caption(), setIndexOf(List1()));
    if (reference) form<shell::Form47>().Text1().setText(*reference);
    form<shell::Form47>().Show();
}

void Form8::Combo3_Click() {
    const QString kind = Combo3().Text();
    if (kind == KindErrorFix) {
        // The twin is shown before its captions are written and set 0 is selected, the reverse of
        // the order Form7 uses.
        Form7& twin = form<Form7>();
        twin.Show();
        twin.Label3().setCaption(Label3().Caption());
        twin.Label4().setCaption(Label4().Caption());
        twin.Combo3().setText(KindErrorFix);
        twin.List1().setListIndex(0);
        Hide();
    } else if (kind == KindProgramming) {
        Show();
    }
}

void Form8::Command5_Click() {
    // Resets the shared CurrentQuestionNo, which the choice windows use for the question on
    // screen, before the hub returns.
    shell::Module1().CurrentQuestionNo = 0;
    Hide();
    form<Form6>().Unload();
    Unload();
    form<shell::Form2>().Show();
}

void Form8::Label5_Click() {
    // Opens the publisher's web address through the platform shell with the Hidden show command.
    ui::platform().shellOpen(window(), shell::publisher::WebAddress, ui::ShowCommand::Hidden);
}

void Form8::Text1_MouseDown(int button, int, float, float) {
    shell::contentBoxMouseDown(*this, Text1(), popmenu(), button);
}

} // namespace practice
