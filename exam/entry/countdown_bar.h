#pragma once
// The countdown bar of the mock exam: a borderless strip at the top of the screen, above every
// other window, with the examinee's name and ticket number, the hide/show toggle of the exam
// main window, the hand-in sheet's check list, the clock and the red 交卷 button.
//
// Two unsynchronised timers run the clock from the load: the minutes (every 63 s, from 119) with
// the five-minute alarm at 4 and the time-out at 0, and the seconds display (every second,
// 60 then 59 .. 0 over and over). The training road switches both off right after the Show.

#include "ui/design.h"

#include <cstdint>

namespace exam {

class Form32 : public ui::Form {
public:
    Form32() : Form(QStringLiteral("Form32")) {}
    UI_CONTROL(ui::Frame, Frame5)
    UI_CONTROL(ui::Image, Image1)  // the bar picture
    UI_CONTROL(ui::Label, Label11) // examinee name
    UI_CONTROL(ui::Label, Label10) // ticket number
    UI_CONTROL(ui::Label, Label6)  // "隐藏试题" / "显示试题"
    UI_CONTROL(ui::Image, Image3)  // over the check list: count and show the hand-in sheet
    UI_CONTROL(ui::Label, Label5)  // minutes
    UI_CONTROL(ui::Label, Label4)  // ":"
    UI_CONTROL(ui::Label, Label3)  // seconds
    UI_CONTROL(ui::Image, Image2)  // over 交卷: the direct hand-in
    UI_CONTROL(ui::Timer, Timer1)  // minutes, 63000 ms
    UI_CONTROL(ui::Timer, Timer2)  // seconds, 1000 ms

    void Timer1_Timer();
    void Timer2_Timer();
    void Label6_Click();
    void Image3_Click();
    void Image2_Click();

    std::int16_t MinutesLeft = 119;
    std::int16_t SecondsLeft = 60;

    // The bar has no frame of its own: a desktop's request to close it is ignored, as closing it
    // would stop the clock without a hand-in.
    void FrameClose() override {}

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
};

} // namespace exam
