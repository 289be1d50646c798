#pragma once
// The program examples of a C chapter: the error-correction window Form7 (改错题) and its twin,
// the programming window Form8 (编程题). The study hub opens Form7; Form8 is reached only
// through the question-kind box of Form7.

#include "ui/design.h"

#include <QString>

namespace practice {

// "改错题": a faulty program, boxes for the examinee's wrong and corrected statement, "评析".
class Form7 : public ui::Form {
public:
    Form7() : Form(QStringLiteral("Form7")) {}
    UI_CONTROL(ui::Frame, Frame4)
    UI_CONTROL(ui::Label, Label3) // the chapter, first key of the banks
    UI_CONTROL(ui::Line, Line1)
    UI_CONTROL(ui::Label, Label4) // "程序实例"
    UI_CONTROL(ui::Label, Label2)
    UI_CONTROL(ui::ComboBox, Combo3) // question kind: 改错题 / 编程题
    UI_CONTROL(ui::ListBox, List1)   // the sets; ListIndex is the second key of the banks
    UI_CONTROL(ui::Frame, Frame3)
    UI_CONTROL(ui::TextBox, Text2) // the listing
    UI_CONTROL(ui::Label, Label6)
    UI_CONTROL(ui::TextBox, Text1) // typed wrong statement
    UI_CONTROL(ui::Label, Label7)
    UI_CONTROL(ui::TextBox, Text3) // typed corrected statement
    UI_CONTROL(ui::CommandButton, Command1) // 评析
    UI_CONTROL(ui::CommandButton, Command8) // 返回
    UI_CONTROL(ui::Label, Label1)           // 分享软件
    UI_CONTROL(ui::Menu, popmenu)

    void Combo3_Click();
    void List1_Click();
    void Command1_Click();
    void Command8_Click();
    void Label1_Click();
    void Text2_MouseDown(int button, int shift, float x, float y);

    // Closing the window by its frame is the same as "返回": the hidden study hub comes back.
    void FrameClose() override { Command8_Click(); }

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
};

// "应用题": a programming task and, on "提示", its reference program.
class Form8 : public ui::Form {
public:
    Form8() : Form(QStringLiteral("Form8")) {}
    UI_CONTROL(ui::Frame, Frame2)
    UI_CONTROL(ui::Label, Label3) // the chapter, first key of the bank
    UI_CONTROL(ui::Line, Line1)
    UI_CONTROL(ui::Label, Label4) // the section, copied from Form7
    UI_CONTROL(ui::Label, Label2)
    UI_CONTROL(ui::ComboBox, Combo3)
    UI_CONTROL(ui::ListBox, List1)
    UI_CONTROL(ui::TextBox, Text1)          // the task
    UI_CONTROL(ui::CommandButton, Command1) // 提示
    UI_CONTROL(ui::CommandButton, Command5) // 返回
    UI_CONTROL(ui::Label, Label5)           // 分享软件
    UI_CONTROL(ui::Menu, popmenu)

    void Combo3_Click();
    void List1_Click();
    void Command1_Click();
    void Command5_Click();
    void Label5_Click();
    void Text1_MouseDown(int button, int shift, float x, float y);

    void FrameClose() override { Command5_Click(); }

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
};

// The hint that Form7 puts under every listing: two empty lines, then two lines of advice.
extern const QString ErrorFixFooter;

// How many sets ("第一套", "第二套") each window offers for the chapter of the study hub's
// option k (0..19); 0 where the chapter has no program examples.
int errorFixSetCount(int chapterIndex);
int programmingSetCount(int chapterIndex);

} // namespace practice
