#include "set_chooser.h"

#include "introduction.h"
#include "run_start.h"

#include "shell/mode_choice.h"

namespace exam {

using ui::form;

QString paperTitle(int n) { return QStringLiteral("第%1套").arg(n); }

QString CurrentSet() { return form<Form10>().Combo1().Text(); }

void Form10::build(ui::Design& d) {
    d.window(QStringLiteral("全国计算机等级考试全真模拟"), {ui::Centered, ui::Centered, 10200, 7560}, ui::Border::FixedSingle, 1, 0);
    const ui::FontSpec windowFont{QStringLiteral("宋体"), 12}; // the window's font, which the box and the list use

    auto& about = d.label(Label5_,
                          QStringLiteral("   模拟考试：完全按照等级考试的考试模式进行全真模拟，包括笔试和上机，"
                                         "目的使你熟悉考试环境、顺利过关、获得等级证书。"),
                          {240, 120, 9735, 855});
    about.setFont({QStringLiteral("宋体"), 14.25, true});
    about.setForeColor(0x00FF0000);
    about.setBackColor(0x0080C0FF);
    auto& rule = d.line(Line5_, 240, 1080, 9960, 1080);
    rule.setBorderColor(0x000000FF);
    rule.setBorderWidth(2);

    auto& heading = d.label(Label1_, QStringLiteral("全国计算机等级考试说明"), {3000, 1200, 4215, 375});
    heading.setFont({QStringLiteral("宋体"), 18, true});
    heading.setForeColor(0x00008000);

    // Read-only, with the ordinary edit menu: the introduction can be read and copied.
    auto& intro = d.textBox(Text1_, QString(), {240, 1680, 9735, 3975});
    intro.setFont(windowFont);
    intro.setScrollBars(2);
    intro.setLocked(true);

    // The mode box at the bottom left.
    d.line(Line1_, 600, 6000, 1800, 6000);
    d.line(Line2_, 1800, 6000, 1800, 7320);
    d.line(Line3_, 600, 7320, 1800, 7320);
    d.line(Line4_, 600, 6000, 600, 7320);
    const ui::FontSpec modeFont{QStringLiteral("宋体"), 21.75};
    auto& machine = d.label(Label3_, QStringLiteral("模拟"), {720, 6120, 975, 495});
    auto& mode = d.label(Label4_, QStringLiteral("考试"), {720, 6720, 975, 615});
    for (ui::Label* l : {&machine, &mode}) {
        l->setFont(modeFont);
        l->setForeColor(0x000000FF);
    }

    auto& paper = d.frame(Frame2_, QString(), {2160, 5760, 6735, 1695});
    paper.setFont(windowFont);
    auto& choose = d.frame(Frame3_, QStringLiteral("请选择习题套数"), {240, 240, 5415, 1335}, &paper);
    choose.setFont(windowFont);
    d.combo(Combo1_, QString(), {960, 480, 2655, 360}, &choose).setFont(windowFont);
    auto& ok = d.button(Command2_, QStringLiteral("确定"), {5760, 720, 855, 375}, &paper);
    ok.setFont({QStringLiteral("宋体"), 9});
    ok.Click = [this] { Command2_Click(); };

    auto& back = d.button(Command1_, QStringLiteral("返回"), {9360, 6960, 615, 375});
    back.setFont({QStringLiteral("宋体"), 9});
    back.setBackColor(0x000080FF);
    back.Click = [this] { Command1_Click(); };

    d.tabOrder({Command1_, Combo1_, Command2_, Text1_});
    Command1_->setFocus(); // "返回" holds the focus when the window first opens
}

void Form10::Form_Load() {
    Text1().setText(examIntroduction());
    for (int n = 1; n <= PaperCount; ++n) Combo1().AddItem(paperTitle(n));
    Combo1().setText(paperTitle(1));
}

// "确定": the training start. Whatever the combo box holds goes on as the paper's title.
void Form10::Command2_Click() {
    RunStart& run = runStart();
    run.showCountdownBar();
    run.stopCountdownClock(); // in the same handler as the show: no tick comes between
    run.loadOperationQuestions();
    run.showExamMainWindow();
    Hide(); // stays loaded: its combo box holds the paper's title for the whole run
}

// "返回": the set chooser goes, and with it the title; the mode choice comes back as it was.
void Form10::Command1_Click() {
    Hide();
    Unload();
    form<shell::Form33>().Show();
}

} // namespace exam
