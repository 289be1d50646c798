#pragma once
// The study hub: the examinee chooses a chapter and a section and opens its practice window.

#include "ui/design.h"

namespace shell {

class Form2 : public ui::Form {
public:
    Form2() : Form(QStringLiteral("Form2")) {}
    UI_CONTROL(ui::Label, Label1)
    UI_CONTROL(ui::Label, Label2)
    UI_CONTROL(ui::Label, Label3)
    UI_CONTROL(ui::Frame, Frame3)
    UI_CONTROL_ARRAY(ui::OptionButton, Optton) // the 20 chapters, by ChapterIndex
    UI_CONTROL(ui::Label, Label4)
    UI_CONTROL(ui::Label, Label5)
    UI_CONTROL(ui::Line, Line2)
    UI_CONTROL(ui::Line, Line3)
    UI_CONTROL(ui::Line, Line4)
    UI_CONTROL(ui::Line, Line5)
    UI_CONTROL(ui::Line, Line6)
    UI_CONTROL(ui::Line, Line7)
    UI_CONTROL(ui::Line, Line8)
    UI_CONTROL(ui::Line, Line9)
    UI_CONTROL(ui::Line, Line10)
    UI_CONTROL(ui::Line, Line11)
    UI_CONTROL(ui::ListBox, List1)   // the sections of the chosen chapter
    UI_CONTROL(ui::Frame, Frame1)
    UI_CONTROL(ui::TextBox, Text1)   // the overview of the selected section
    UI_CONTROL(ui::CommandButton, Command1)
    UI_CONTROL(ui::CommandButton, Command3)

    void Optton_Click(int Index); // a chapter chosen: refill the section list
    void List1_Click();           // a section chosen: show its overview
    void Command1_Click();        // 本章节同步习题训练
    void Command3_Click();        // 返回

    // The ChapterIndex of the chosen chapter; -1 when none is set.
    int chosenChapter();

    // Closing the hub through its frame goes back to the main menu, as "返回" does.
    void FrameClose() override { Command3_Click(); }

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
};

} // namespace shell
