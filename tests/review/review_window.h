#pragma once
// The review window of a chapter test. The marking of a test window fills it: the reviewed
// chapter (Label2), the ReviewGrid of 40 columns (number cell coloured by the result, the chosen
// letter, the key letter), the result table (section names and percentages), the verdict (Text1)
// and the help line of the review box (Text2). A click on a number cell shows that question of
// the reviewed chapter in Text2; "返回" goes back to the test window that holds the chapter.
//
// The grid's labels keep their design names as object names ("Label3" is the number cell of
// question 1); code addresses them by question: NumberCell(k), AnswerCell(k), KeyCell(k).

#include "ui/design.h"

namespace chaptertest {

inline constexpr int ReviewColumns = 40;

class Form3 : public ui::Form {
public:
    Form3() : Form(QStringLiteral("Form3")) {}

    UI_CONTROL(ui::Frame, Frame1) // title band
    UI_CONTROL(ui::Label, Label1) // "本次测验评析项目："
    UI_CONTROL(ui::Label, Label2) // the reviewed chapter
    UI_CONTROL(ui::Frame, Frame3) // grid and results
    UI_CONTROL(ui::Label, Label8)   // "题号"
    UI_CONTROL(ui::Label, Label10)  // "你选择的答案"
    UI_CONTROL(ui::Label, Label104) // "本题正确答案"
    UI_CONTROL_ARRAY(ui::Label, NumberCell) // by question 1..40
    UI_CONTROL_ARRAY(ui::Label, AnswerCell)
    UI_CONTROL_ARRAY(ui::Label, KeyCell)
    UI_CONTROL(ui::Label, Label105) // legend
    UI_CONTROL(ui::Line, Line1)
    UI_CONTROL(ui::Line, Line2)
    UI_CONTROL(ui::Label, Label150) // "测验结果"
    UI_CONTROL(ui::Label, Label151) // "章节"
    UI_CONTROL(ui::Label, Label181)
    UI_CONTROL(ui::Label, Label152) // "正确率（%）"
    UI_CONTROL(ui::Label, Label182)
    UI_CONTROL(ui::Label, Label153) // section names 1..4
    UI_CONTROL(ui::Label, Label154)
    UI_CONTROL(ui::Label, Label155)
    UI_CONTROL(ui::Label, Label156)
    UI_CONTROL(ui::Label, Label157) // percentages 1..4
    UI_CONTROL(ui::Label, Label158)
    UI_CONTROL(ui::Label, Label159)
    UI_CONTROL(ui::Label, Label160)
    UI_CONTROL(ui::Label, Label139) // "结论"
    UI_CONTROL(ui::TextBox, Text1)  // the verdict; editable, read by nothing
    UI_CONTROL(ui::Frame, Frame2)   // review band
    UI_CONTROL(ui::Label, Label140) // "评析"
    UI_CONTROL(ui::TextBox, Text2)  // the review box
    UI_CONTROL(ui::CommandButton, Command5) // 返回
    UI_CONTROL(ui::Label, Label106)         // 分享软件
    UI_CONTROL(ui::Menu, popmenu)

    // Writes the reviewed chapter into Label2. A name too long for the designed box (the longest
    // chapter names at its 14.25-point bold) widens it to the right, inside the title band, so
    // that the title shows whole; a shorter one gives the box its designed width back.
    void setReviewedChapter(const QString& chapter);

    // The section-name and percentage cells of section position i (1..4).
    ui::Label& NameCell(int i);
    ui::Label& PercentCell(int i);

    void Command5_Click();
    void Label106_Click();
    void Text2_MouseDown(int button, int shift, float x, float y);
    // The click on the number cell of question n (Label3_Click .. Label178_Click).
    void NumberCell_Click(int n);

    // The close box unloads the window and, as "返回" would, brings back the test window of the
    // reviewed chapter: the program is never left with nothing on screen.
    void FrameClose() override;

    // The design names of the grid's cells by question.
    static QString numberCellName(int n);
    static QString answerCellName(int n);
    static QString keyCellName(int n);

protected:
    void build(ui::Design& d) override;

private:
    // The test window that holds the chapter of Label2.
    void showTestWindowOfChapter(const QString& chapter);
};

} // namespace chaptertest
