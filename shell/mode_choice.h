#pragma once
// The mode choice of the mock exam: training mode or exam mode.

#include "ui/design.h"

namespace shell {

class Form33 : public ui::Form {
public:
    Form33() : Form(QStringLiteral("Form33")) {}
    UI_CONTROL(ui::Frame, Frame3)
    UI_CONTROL(ui::Frame, Frame4)
    UI_CONTROL(ui::Label, Label1)
    UI_CONTROL(ui::Label, Label3)
    UI_CONTROL(ui::Frame, Frame1)
    UI_CONTROL_ARRAY(ui::OptionButton, Option1) // 0 训练模式, 1 考试模式
    UI_CONTROL(ui::Label, Label2)               // the description of the chosen mode
    UI_CONTROL(ui::CommandButton, Command4)     // 确定
    UI_CONTROL(ui::CommandButton, Command3)     // 返回

    void Option1_Click(int Index);
    void Command4_Click();
    void Command3_Click();

    // Closing the window through its frame goes back to the main menu, as "返回" does.
    void FrameClose() override { Command3_Click(); }

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
};

// The mode of the mock exam, as the mode choice shows it.
enum class ExamMode { Training, Exam };

// The mode set in Form33 now: Training when its Option1(0) is set. Reading it loads the window
// (hidden) when it is not loaded, which sets training mode.
ExamMode currentExamMode();

} // namespace shell
