#pragma once
// The fill-in practice window: the stems of one chapter and section, an answer box, and the
// review that shows the typed answer above the key text in the analysis window Form9.
//
// The window is reached from the question-kind switch of the choice windows, which write its
// chapter (Label6) and section (Label3) captions, the start text and the lists. Its own switch
// leads back to the choice window of the same section; "返回" leads to the study hub.

#include "ui/design.h"

namespace practice {

class Form5 : public ui::Form {
public:
    Form5() : Form(QStringLiteral("Form5")) {}

    UI_CONTROL(ui::Frame, Frame1)
    UI_CONTROL(ui::Label, Label6) // the chapter: first key of the fill-in bank
    UI_CONTROL(ui::Line, Line1)
    UI_CONTROL(ui::Label, Label3) // the section: second key of the fill-in bank
    UI_CONTROL(ui::Label, Label1)
    UI_CONTROL(ui::ComboBox, Combo3) // 习题类型: "选择题", "填空题"
    UI_CONTROL(ui::ListBox, List1)   // "共一套"
    UI_CONTROL(ui::Frame, Frame2)
    UI_CONTROL(ui::Label, Label4)
    UI_CONTROL(ui::TextBox, Text2) // the stem box
    UI_CONTROL(ui::Label, Label5)
    UI_CONTROL(ui::TextBox, Text1) // the examinee's answer
    UI_CONTROL(ui::CommandButton, Command2)
    UI_CONTROL(ui::Frame, Frame3)
    UI_CONTROL_ARRAY(ui::CommandButton, Command1) // 0 "上一题", 1 "下一题"
    UI_CONTROL(ui::CommandButton, Command3)
    UI_CONTROL(ui::Label, Label2) // 分享软件
    UI_CONTROL(ui::Menu, popmenu)

    void Command1_Click(int Index); // 上一题 / 下一题
    void Command2_Click();          // 评析
    void Command3_Click();          // 返回
    void Combo3_Click();            // a pick in the 习题类型 list
    void List1_DblClick();          // double click on "共一套"
    void Label2_Click();            // 分享软件
    void Text2_MouseDown(int button, int shift, float x, float y);

    // Closing the window through its frame goes back to the study hub, as "返回" does.
    void FrameClose() override { Command3_Click(); }

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;

private:
    // Leaves fill-in practice for choice practice of the same chapter and section.
    void switchToChoice();
};

// The start text of the stem box, written by the choice windows on the way in.
inline const QString FillInStartText = QStringLiteral("请单击“下一题”按钮开始做填空题");

} // namespace practice
