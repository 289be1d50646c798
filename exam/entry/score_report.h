#pragma once
// The score report of the mock exam: the 43 questions in a ruled grid of six columns (number,
// score value, the examinee's score, question type, key, the examinee's answer) and, beside it,
// the question whose number was clicked, with its key and analysis.
//
// The grid is filled while the exam runs: each pick of the exam's choice window writes the row of
// its question n (1..40): Label5(n) the chosen letter, Label4(n) the key, Label3(n) "1" or "0".
// The first write loads the report hidden; its load writes the keys and shows question 1. No
// total is computed, and the operation questions 41..43 are never scored: their rows carry the
// "查看" buttons of the paper's answer and examinee material folders.

#include "ui/design.h"

namespace exam {

inline constexpr ui::VbColor HighlightedNumber = 0x00FF8080;

class Form1 : public ui::Form {
public:
    Form1() : Form(QStringLiteral("Form1")) {}
    UI_CONTROL(ui::Frame, Frame1)
    UI_CONTROL_ARRAY(ui::Label, Label2) // 题号, 1..43, clickable
    UI_CONTROL_ARRAY(ui::Label, Label3) // 考生得分, 1..43
    UI_CONTROL_ARRAY(ui::Label, Label4) // 标准答案, 1..43
    UI_CONTROL_ARRAY(ui::Label, Label5) // 0: "分享软件"; 1..43: 考生答案
    UI_CONTROL_ARRAY(ui::Label, Label1) // headers, score values and question types, 0..97
    UI_CONTROL_ARRAY(ui::Shape, Shape1) // the ruling, one rectangle per cell, 0..269
    UI_CONTROL(ui::TextBox, Text1)      // the question
    UI_CONTROL(ui::TextBox, Text2)      // its answer and analysis
    UI_CONTROL(ui::CommandButton, Command1)       // 退出
    UI_CONTROL_ARRAY(ui::CommandButton, Command2) // 查看 the answer folder, rows 41..43
    UI_CONTROL_ARRAY(ui::CommandButton, Command3) // 查看 the examinee material folder, rows 41..43
    UI_CONTROL(ui::Menu, popmenu)

    void Label2_Click(int Index);
    void Label5_Click(int Index);
    void Command1_Click();
    void Command2_Click(int Index);
    void Command3_Click(int Index);
    void Text1_MouseDown(int button, int shift, float x, float y);
    void Text2_MouseDown(int button, int shift, float x, float y);

    // Closing the report through its frame leaves it as "退出" does, back to the mode choice.
    void FrameClose() override { Command1_Click(); }

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;

private:
    void showQuestion(int k);
    // Behind each block of the grid: the header row in the face colour, the rows in white, so
    // that a cell reads in its colour between the rules as well as under its label.
    ui::Shape* backdrop_[4] = {};
};

} // namespace exam
