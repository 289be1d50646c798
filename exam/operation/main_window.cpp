#include "main_window.h"

#include "analysis.h"
#include "operation_bank.h"

#include "exam/choice/choice_start.h"
#include "exam/entry/countdown_bar.h"
#include "exam/entry/examinee.h"
#include "exam/entry/examinee_folder.h"
#include "exam/entry/handin_sheet.h"
#include "exam/entry/run_windows.h"
#include "exam/entry/score_report.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/share_contact.h"
#include "shell/state.h"

namespace exam {

using ui::form;
using pictures::ExamPage;

namespace {

ui::VbColor vbColor(const QColor& c) { return ui::VbColor(c.blue()) << 16 | ui::VbColor(c.green()) << 8 | ui::VbColor(c.red()); }

// Gives question n the answered look on the hand-in sheet, in the order the sheet's writers use.
void markAnswered(int n) {
    Form15& sheet = form<Form15>();
    sheet.Label3(n).setForeColor(0x000000FF);
    sheet.Label3(n).setBackColor(AnsweredBackColor);
    sheet.Shape2(n).setFillStyle(0);
    sheet.Shape2(n).setFillColor(AnsweredBackColor);
}

} // namespace

PageMove tabMove(int tab) {
    if (tab < 1 || tab > 4) return {};
    return {tab, tab == 1}; // only the 选择题 tab closes the analysis windows
}

PageMove stepMove(int index) {
    switch (index) {
    case 0: case 2: case 3: case 4: return {3, true}; // to 程序修改题
    case 5: case 7: return {2, true};                 // to 程序填空题
    case 6: case 8: return {4, true};                 // to 程序设计题
    default: return {};
    }
}

int materialQuestion(int index) { return index >= 0 && index <= 2 ? 41 + index : 0; }

int originalQuestion(int index) {
    switch (index) {
    case 1: return 41;
    case 2: return 42;
    case 0: return 43;
    default: return 0;
    }
}

void Form43::build(ui::Design& d) {
    d.window(QStringLiteral("NCRE无纸化_二级C考试系统_姓名：模拟1，准考证号：") + ExamTicketNumber,
             {ui::Centered, ui::Centered, pictures::WindowClientWidth, pictures::WindowClientHeight}, ui::Border::Sizable);
    const ui::VbColor background = vbColor(pictures::pageBackground());
    d.windowBackColor(background);

    // Hot spots carry the words of their drawn buttons for assistive technology.
    auto named = [](ui::Image& spot, const char* words) -> ui::Image& {
        spot.setAccessibleName(QString::fromUtf8(words));
        return spot;
    };
    auto page = [&](ui::Frame*& frame, const ui::Twips& place, ExamPage p, ui::Image*& picture,
                    const ui::Twips& picturePlace) -> ui::Frame& {
        auto& f = d.frame(frame, QString(), place);
        f.setBorderStyle(0);
        f.setBackColor(background);
        // Drawn when the page is on top: a start shows the 选择题 page alone.
        d.image(picture, picturePlace, &f).setPicture(std::function<QPixmap()>([p] { return pictures::pagePicture(p); }));
        // The tabs, the same on every page; member p-1 of each array lies on page p.
        const auto tabs = pictures::tabPlaces(p);
        const int i = int(p) - 1;
        named(d.image(Image16_, i, tabs[0], &f), "选择题").Click = [this, i] { Image16_Click(i); };
        named(d.image(Image13_, i, tabs[1], &f), "程序填空题").Click = [this, i] { Image13_Click(i); };
        named(d.image(Image14_, i, tabs[2], &f), "程序修改题").Click = [this, i] { Image14_Click(i); };
        named(d.image(Image15_, i, tabs[3], &f), "程序设计题").Click = [this, i] { Image15_Click(i); };
        return f;
    };
    auto step = [&](int index, const ui::Twips& place, ui::Frame& f) {
        const bool next = place.left == pictures::ToolNext.left || place.left == pictures::BottomNext.left;
        named(d.image(Image9_, index, place, &f), next ? "下一题" : "上一题").Click = [this, index] { Image9_Click(index); };
    };
    // The tool row's folder and leave buttons of an operation page.
    auto tools = [&](int material, int original, int leave, ui::Frame& f) {
        named(d.image(Image5_, material, pictures::MaterialButton, &f), "考生文件夹").Click = [this, material] { Image5_Click(material); };
        named(d.image(Image6_, original, pictures::OriginalButton, &f), "查看原始素材").Click = [this, original] { Image6_Click(original); };
        named(d.image(Image4_, leave, pictures::LeaveButton, &f), "退出系统").Click = [this, leave] { Image4_Click(leave); };
    };
    auto task = [&](ui::TextBox*& slot, const QString& design, ui::Frame& f) -> ui::TextBox& {
        auto& box = d.textBox(slot, design, pictures::TaskText, &f);
        box.setScrollBars(2);
        box.setLocked(true);
        box.setFont({QStringLiteral("宋体"), 12});
        return box;
    };
    auto bottom = [&](int analysis, ui::Label*& share, ExamPage p, ui::Frame& f) {
        auto& b = d.button(Command4_, analysis, QStringLiteral("试题分析"), pictures::analysisButtonPlace(p), &f);
        b.setBackColor(0x0080C0FF);
        b.Click = [this, analysis] { Command4_Click(analysis); };
        auto& l = d.label(share, QStringLiteral("分享软件"), pictures::shareLabelPlace(p), &f);
        l.setForeColor(0x00800000);
        l.setBackColor(ui::color::White);
        l.setFont({QStringLiteral("宋体"), 9, false, false, true});
        l.setWordWrap(false);
        l.setLinkPointer(true);
    };

    // The pages lie stacked Frame1 (top), Frame4, Frame3, Frame2: made from the bottom up.
    auto& fill = page(Frame2_, {0, 0, 14655, 8295}, ExamPage::FillIn, Image2_, pictures::OperationPagePicture);
    step(3, pictures::ToolNext, fill);
    tools(0, 1, 0, fill);
    task(Text1_, QStringLiteral("Text1"), fill).MouseDown = [this](int b, int s, float x, float y) { Text1_MouseDown(b, s, x, y); };
    bottom(1, Label3_, ExamPage::FillIn, fill);
    Label3_->Click = [this] { Label3_Click(); };
    step(4, pictures::BottomNext, fill);

    auto& modify = page(Frame3_, {0, 0, 14895, 8295}, ExamPage::Modify, Image7_, pictures::OperationPagePicture);
    step(5, pictures::ToolPrevious, modify);
    step(6, pictures::ToolNext, modify);
    tools(1, 2, 1, modify);
    task(Text2_, QStringLiteral("Text2"), modify).MouseDown = [this](int b, int s, float x, float y) { Text2_MouseDown(b, s, x, y); };
    bottom(2, Label2_, ExamPage::Modify, modify);
    Label2_->Click = [this] { Label2_Click(); };
    step(7, pictures::BottomPrevious, modify);
    step(8, pictures::BottomNext, modify);

    auto& design = page(Frame4_, {0, 0, 14655, 8295}, ExamPage::Design, Image8_, pictures::OperationPagePicture);
    step(0, pictures::ToolPrevious, design);
    tools(2, 0, 2, design);
    task(Text3_, QStringLiteral("Text3"), design).MouseDown = [this](int b, int s, float x, float y) { Text3_MouseDown(b, s, x, y); };
    bottom(3, Label1_, ExamPage::Design, design);
    Label1_->Click = [this] { Label1_Click(); };
    step(2, pictures::BottomPrevious, design);

    auto& choice = page(Frame1_, {0, 0, 14775, 8295}, ExamPage::Choice, Image1_, pictures::ChoicePagePicture);
    named(d.image(Image3_, pictures::StartAnswering, &choice), "开始作答").Click = [this] { Image3_Click(); };

    shell::addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")), QStringLiteral("禁止右键"));
}

void Form43::Form_Load() {
    PrepareExamineeFolder();
    // A snapshot: later loads of the operation questions show after the next load of this window.
    const auto& stems = shell::Module1().ExamStem;
    Text1().setText(stems[41]);
    Text2().setText(stems[42]);
    Text3().setText(stems[43]);
}

int Form43::PageOnScreen() {
    const std::pair<ui::Frame*, int> stack[] = {{&Frame1(), 1}, {&Frame4(), 4}, {&Frame3(), 3}, {&Frame2(), 2}};
    for (auto [frame, page] : stack)
        if (!frame->isHidden()) return page;
    return 0;
}

void Form43::go(int page, bool closeAnalysis) {
    if (page == 0) return;
    Frame1().setVisible(page == 1);
    Frame2().setVisible(page == 2);
    Frame3().setVisible(page == 3);
    Frame4().setVisible(page == 4);
    if (closeAnalysis) {
        form<Form44>().Unload();
        form<shell::Form45>().Unload();
    }
}

void Form43::Image16_Click(int) { go(tabMove(1).page, tabMove(1).closesAnalysis); }
void Form43::Image13_Click(int) { go(tabMove(2).page, tabMove(2).closesAnalysis); }
void Form43::Image14_Click(int) { go(tabMove(3).page, tabMove(3).closesAnalysis); }
void Form43::Image15_Click(int) { go(tabMove(4).page, tabMove(4).closesAnalysis); }

void Form43::Image9_Click(int Index) {
    const PageMove m = stepMove(Index);
    go(m.page, m.closesAnalysis);
}

// 开始作答
void Form43::Image3_Click() { startChoicePart(); }

// 考生文件夹: the page's question counts as answered, whether or not a folder opens.
void Form43::Image5_Click(int Index) {
    const int n = materialQuestion(Index);
    if (n == 0) return;
    markAnswered(n);
    openPaperFolder(MaterialFolder, window());
}

// 查看原始素材
void Form43::Image6_Click(int Index) {
    const int n = originalQuestion(Index);
    if (n == 0) return;
    markAnswered(n);
    openPaperFolder(OriginalFolder, window());
}

// 试题分析
void Form43::Command4_Click(int Index) {
    if (Index < 1 || Index > 3) return;
    form<Form44>().Text1().setText(shell::Module1().ExamAnswerKey[size_t(40 + Index)]);
    form<Form44>().Show();
}

// 退出系统: the run ends here. Besides this window, every window of the run goes, so that the next
// start has a fresh clock, the operation questions of its own paper and a fresh sheet and
// report; the set chooser (with the paper's title) and the mode choice stay.
void Form43::FrameClose() {
    Form32& bar = ui::form<Form32>();
    if (!bar.visible()) {
        Image4_Click(0);
        return;
    }
    if (bar.Label6().Caption() == QStringLiteral("隐藏试题")) bar.Label6_Click();
    else Hide();
    // The bar is the way back to the tasks: minimized, it would leave an empty screen.
    bar.Show();
}

void Form43::Image4_Click(int) {
    Hide();
    Unload();
    form<Form32>().Unload();
    form<Form15>().Unload();
    form<Form1>().Unload();
    form<Form34>().Unload();
    unloadChoiceBank11();
    unloadChoiceBank25();
    unloadChoiceWindow();
    form<Form44>().Unload();
    form<shell::Form45>().Unload();
    form<shell::Form33>().Show();
}

void Form43::Label1_Click() { form<shell::Form48>().Show(); }
void Form43::Label2_Click() { form<shell::Form48>().Show(); }
void Form43::Label3_Click() { form<shell::Form48>().Show(); }

void Form43::Text1_MouseDown(int button, int, float, float) { shell::contentBoxMouseDown(*this, Text1(), popmenu(), button); }
void Form43::Text2_MouseDown(int button, int, float, float) { shell::contentBoxMouseDown(*this, Text2(), popmenu(), button); }
void Form43::Text3_MouseDown(int button, int, float, float) { shell::contentBoxMouseDown(*this, Text3(), popmenu(), button); }

} // namespace exam
