#pragma once
// The exam main window: four pages, one for each part of the paper, switched by the drawn tab
// bar. The 选择题 page starts the choice part; each operation page shows the task of its question
// (41 程序填空题, 42 程序修改题, 43 程序设计题) with buttons to step between the operation pages,
// open the paper's folders, read the question's analysis (training only) and leave.
//
// Every page is one picture with transparent hot spots over its drawn buttons; the task boxes,
// the "试题分析" buttons and the share links are the only real controls. The task texts are those
// of ExamStem(41..43) when the window loads.

#include "main_pictures.h"

#include "ui/design.h"

namespace exam {

class Form43 : public ui::Form {
public:
    Form43() : Form(QStringLiteral("Form43")) {}
    UI_CONTROL(ui::Frame, Frame1) // 选择题
    UI_CONTROL(ui::Frame, Frame2) // 程序填空题
    UI_CONTROL(ui::Frame, Frame3) // 程序修改题
    UI_CONTROL(ui::Frame, Frame4) // 程序设计题
    UI_CONTROL(ui::Image, Image1) // the page pictures of Frame1..Frame4
    UI_CONTROL(ui::Image, Image2)
    UI_CONTROL(ui::Image, Image7)
    UI_CONTROL(ui::Image, Image8)
    UI_CONTROL_ARRAY(ui::Image, Image16) // tab 选择题, one per page 0..3
    UI_CONTROL_ARRAY(ui::Image, Image13) // tab 程序填空题
    UI_CONTROL_ARRAY(ui::Image, Image14) // tab 程序修改题
    UI_CONTROL_ARRAY(ui::Image, Image15) // tab 程序设计题
    UI_CONTROL(ui::Image, Image3)        // 开始作答
    UI_CONTROL_ARRAY(ui::Image, Image9)  // 上一题 / 下一题: 0 and 2..8
    UI_CONTROL_ARRAY(ui::Image, Image5)  // 考生文件夹, 0..2
    UI_CONTROL_ARRAY(ui::Image, Image6)  // 查看原始素材, 0..2
    UI_CONTROL_ARRAY(ui::Image, Image4)  // 退出系统, 0..2
    UI_CONTROL(ui::TextBox, Text1)       // task 41
    UI_CONTROL(ui::TextBox, Text2)       // task 42
    UI_CONTROL(ui::TextBox, Text3)       // task 43
    UI_CONTROL_ARRAY(ui::CommandButton, Command4) // 试题分析, 1..3
    UI_CONTROL(ui::Label, Label3)        // 分享软件 on the 程序填空题 page
    UI_CONTROL(ui::Label, Label2)        // on the 程序修改题 page
    UI_CONTROL(ui::Label, Label1)        // on the 程序设计题 page
    UI_CONTROL(ui::Menu, popmenu)

    void Image16_Click(int Index);
    void Image13_Click(int Index);
    void Image14_Click(int Index);
    void Image15_Click(int Index);
    void Image9_Click(int Index);
    void Image3_Click();
    void Image5_Click(int Index);
    void Image6_Click(int Index);
    void Command4_Click(int Index);
    void Image4_Click(int Index);
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Text1_MouseDown(int button, int shift, float x, float y);
    void Text2_MouseDown(int button, int shift, float x, float y);
    void Text3_MouseDown(int button, int shift, float x, float y);

    // The page on screen: the frame on top of the visible ones (they lie stacked Frame1, Frame4,
    // Frame3, Frame2 from the top); 0 when none is visible.
    int PageOnScreen();

    // The close box puts the tasks away as the countdown bar's "隐藏试题" does, so the exam and its
    // clock go on and the bar brings the same window back (unloaded, the window would come back
    // with its analysis buttons even in an exam); without a bar on screen it leaves as 退出系统.
    void FrameClose() override;

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;

private:
    void go(int page, bool closeAnalysis);
};

// Where a click leads: the page shown (1..4 for Frame1..Frame4, 0: nothing changes) and whether
// the analysis and steps windows close.
struct PageMove {
    int page = 0;
    bool closesAnalysis = false;
    bool operator==(const PageMove&) const = default;
};
// A tab of the page `tab` (1..4), on any page.
PageMove tabMove(int tab);
// The step button Image9(index): the members on each page lead to the neighbouring operation
// page; an index without a member does nothing.
PageMove stepMove(int index);

// The question (41..43) that the folder buttons Image5(index) and Image6(index) mark answered;
// 0 for an index without a member.
int materialQuestion(int index);
int originalQuestion(int index);

} // namespace exam
