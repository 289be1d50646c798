#pragma once
// The set chooser: the examination introduction, the list of the 120 paper titles and the
// training start. Its combo box holds the title of the current paper for the whole run.

#include "ui/design.h"

namespace exam {

class Form10 : public ui::Form {
public:
    Form10() : Form(QStringLiteral("Form10")) {}
    UI_CONTROL(ui::Label, Label5)          // what the mock exam is
    UI_CONTROL(ui::Line, Line5)
    UI_CONTROL(ui::Label, Label1)          // 全国计算机等级考试说明
    UI_CONTROL(ui::TextBox, Text1)         // the introduction
    UI_CONTROL(ui::Line, Line1)
    UI_CONTROL(ui::Line, Line2)
    UI_CONTROL(ui::Line, Line3)
    UI_CONTROL(ui::Line, Line4)
    UI_CONTROL(ui::Label, Label3)          // the mode box: "上机"
    UI_CONTROL(ui::Label, Label4)          // the mode box: "训练" or "考试"
    UI_CONTROL(ui::Frame, Frame2)
    UI_CONTROL(ui::Frame, Frame3)          // 请选择习题套数
    UI_CONTROL(ui::ComboBox, Combo1)       // the paper title: CurrentSet
    UI_CONTROL(ui::CommandButton, Command2) // 确定
    UI_CONTROL(ui::CommandButton, Command1) // 返回

    void Command2_Click();
    void Command1_Click();

    // Closing the window through its frame goes back to the mode choice, as "返回" does, so
    // that the examinee is never left without a window.
    void FrameClose() override { Command1_Click(); }

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
};

inline constexpr int PaperCount = 120;
// "第n套": the title of paper n as the list holds it.
QString paperTitle(int n);

// The title of the current paper: the text of Form10.Combo1 (the examinee's pick or typed text,
// or the drawn paper). Reading it loads the set chooser hidden when it is not loaded, which
// starts it at "第1套".
QString CurrentSet();

} // namespace exam
