#pragma once
// The hand-in sheet of the mock exam: one numbered cell with its circle for each of the 43
// questions, the answered and unanswered counts, and the hand-in question with "确定" and "取消".
//
// The exam's choice window and the folder buttons of the exam main window mark a question
// answered by writing its cell, in this order: Label3(n) ForeColor &H000000FF, Label3(n)
// BackColor &H0000FF00, Shape2(n) FillStyle 0, Shape2(n) FillColor &H0000FF00. Writing a cell
// loads the sheet hidden. A question counts as answered exactly when its Label3 has the back
// colour &H0000FF00; nothing turns a cell back, and only unloading the sheet clears the marks.

#include "ui/design.h"

namespace exam {

inline constexpr ui::VbColor AnsweredBackColor = 0x0000FF00;
inline constexpr int HandInQuestions = 43;

class Form15 : public ui::Form {
public:
    Form15() : Form(QStringLiteral("Form15")) {}
    UI_CONTROL(ui::Frame, Frame1)
    UI_CONTROL(ui::Image, Image1) // the sheet picture
    UI_CONTROL(ui::Label, Label1) // "["
    UI_CONTROL(ui::Label, Label7) // the total, "43"
    UI_CONTROL(ui::Label, Label2) // "]"
    UI_CONTROL(ui::Label, Label20)
    UI_CONTROL(ui::Label, Label21) // answered count
    UI_CONTROL(ui::Label, Label22)
    UI_CONTROL(ui::Label, Label23)
    UI_CONTROL(ui::Label, Label24) // unanswered count
    UI_CONTROL(ui::Label, Label25)
    UI_CONTROL(ui::Frame, Frame2) // choice questions 1..40
    UI_CONTROL(ui::Image, Image2) // heading 程序填空题
    UI_CONTROL(ui::Frame, Frame3) // question 41
    UI_CONTROL(ui::Image, Image3) // heading 程序修改题
    UI_CONTROL(ui::Frame, Frame4) // question 42
    UI_CONTROL(ui::Image, Image4) // heading 程序设计题
    UI_CONTROL(ui::Frame, Frame5) // question 43
    UI_CONTROL(ui::Frame, Frame6) // separator
    UI_CONTROL(ui::Frame, Frame7) // the white panel with the sentence and the buttons
    UI_CONTROL_ARRAY(ui::Label, Label3) // the cells, 1..43
    UI_CONTROL_ARRAY(ui::Shape, Shape2) // their circles, 1..43
    UI_CONTROL(ui::Label, Label4) // "有"
    UI_CONTROL(ui::Label, Label5) // unanswered count
    UI_CONTROL(ui::Label, Label6) // "试题未作答，确认交卷？"
    UI_CONTROL(ui::CommandButton, Command1) // 确定
    UI_CONTROL(ui::CommandButton, Command2) // 取消

    void Command1_Click();
    void Command2_Click();

    // The sheet has no frame of its own: a desktop's request to close it is ignored, as closing
    // it would drop the marks.
    void FrameClose() override {}

protected:
    void build(ui::Design& d) override;
};

// Counts the answered cells of the sheet (loading it when needed) into AnsweredCount and
// UnansweredCount and writes the counts into the sheet: " 5", " 38" (one leading blank).
void RefreshHandInCounts();

} // namespace exam
