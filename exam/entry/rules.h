#pragma once
// The rules window of the exam road: the exam's rules, the 已阅读 gate and the start. Its timer
// draws the paper once, shortly after the window loads.

#include "ui/design.h"
#include "ui/platform.h"

namespace exam {

class Form14 : public ui::Form {
public:
    Form14() : Form(QStringLiteral("Form14")) {}
    UI_CONTROL(ui::Frame, Frame1)
    UI_CONTROL(ui::Image, Image1)   // the rules picture
    UI_CONTROL(ui::Label, Label5)   // 二级C语言程序设计
    UI_CONTROL(ui::CheckBox, Check1) // 已阅读
    UI_CONTROL(ui::Image, Image3)   // hot spot 开始考试
    UI_CONTROL(ui::Image, Image4)   // hot spot 退出系统
    UI_CONTROL(ui::Timer, Timer1)   // the draw, 60 ms after the load

    void Timer1_Timer();
    void Image3_Click();
    void Image4_Click();

    // A close request of the window manager leaves as 退出系统 does.
    void FrameClose() override { Image4_Click(); }

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
};

// The draw: papers 1..112 can be drawn; 113..120 are in the list only.
inline constexpr int DrawnPaperCount = 112;
// The paper for a uniform random number r in [0, 1): Int(r × 112) + 1. An r of 1 or more, which a
// generator may round to, still gives the last paper, and a negative r the first.
int drawnPaper(double r);

// The gate's message box, when 开始考试 is pressed with 已阅读 not ticked.
inline const QString RulesBoxTitle = QStringLiteral("全国计算机等级考试_信息提示");
ui::MessageBoxCall readFirstBox(QWidget* owner);

} // namespace exam
