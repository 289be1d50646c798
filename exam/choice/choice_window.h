#pragma once
// The exam choice window Form38: the mock exam's choice page. The page picture fills the window;
// transparent click areas lie over its drawn buttons (the upper and lower 上一题/下一题 pairs and
// the red return button), and real controls show one of the 40 choice questions of the current
// paper: the number badge, the locked stem box, the four options, the training feedback and its
// "试题评析" button, and the number panel of 40 cells at the bottom.
//
// The window keeps no variables of its own. The question on screen is the shared
// CurrentQuestionNo, the texts come from entries 1..40 of the exam item table, and the panel's
// looks are its only record: bold for the question on screen (moved by every navigation), red on
// green in a green disc for an answered question (never taken back while the window is loaded).
// Every navigation first resets the view (feedback, button, alignment, options, bold), then
// settles the counter, then shows question n when n is 1..40. Every question shown rewrites the
// analysis window's text, shown or not.
//
// A pick marks its question answered here and on the hand-in sheet Form15, writes the question's
// row of the score report Form1 (letter, key, "1"/"0"), and in training mode judges it at once.
// Those two windows keep the picks after this one is gone; its own marks end with it.
//
// The choice part's start (choice_start.h) opens the window on question 1; its return
// (Image3_Click) unloads it and goes back to the exam main window. Closing it through its frame
// only unloads it.

#include "ui/design.h"

namespace exam {

inline constexpr int ChoiceQuestions = 40;
// The answered look of a number cell, here and on the hand-in sheet.
inline constexpr ui::VbColor AnsweredForeColor = 0x000000FF;
inline constexpr ui::VbColor AnsweredFillColor = 0x0000FF00;

class Form38 : public ui::Form {
public:
    Form38() : Form(QStringLiteral("Form38")) {}
    UI_CONTROL(ui::Frame, Frame1)                // everything, under the page picture
    UI_CONTROL(ui::Image, Image1)                // the page picture
    UI_CONTROL(ui::Label, Label1)                // the white question area
    UI_CONTROL(ui::Shape, Shape1)                // the green disc under the number
    UI_CONTROL(ui::Label, Label8)                // examinee name
    UI_CONTROL(ui::Label, Label7)                // ticket number
    UI_CONTROL_ARRAY(ui::Image, Image4)          // upper pair: 0 上一题, 1 下一题
    UI_CONTROL(ui::Label, Label5)                // training feedback
    UI_CONTROL(ui::Image, Image3)                // over the red button: the return
    UI_CONTROL(ui::Label, Label4)                // "k/40", under the number panel
    UI_CONTROL_ARRAY(ui::Image, Image2)          // lower pair: 0 上一题, 1 下一题
    UI_CONTROL(ui::Label, Label2)                // the number of the question shown
    UI_CONTROL(ui::TextBox, Text1)               // the stem
    UI_CONTROL_ARRAY(ui::OptionButton, Option1)  // A..D
    UI_CONTROL(ui::CommandButton, Command1)      // 试题评析
    UI_CONTROL(ui::Frame, Frame2)                // the number panel
    UI_CONTROL_ARRAY(ui::Shape, Shape2)          // the cells' circles, 1..40
    UI_CONTROL_ARRAY(ui::Label, Label3)          // the cells' numbers, 1..40
    UI_CONTROL(ui::Label, Label6)                // 分享软件
    UI_CONTROL(ui::Menu, popmenu)

    // The view reset that every navigation runs first: feedback emptied, "试题评析" hidden, the
    // stem left-aligned, no option selected, no panel number bold.
    void ResetQuestionView();
    // Puts question k (1..40) on screen; any other k does nothing.
    void ShowQuestion(int k);
    // Places the four options for the captions they hold: at their design places when every
    // caption shows whole there, otherwise as tall as their lines need (one column, or two when
    // one column would run into the feedback line). Every writer of the captions runs it after.
    void ArrangeOptions();

    void Image4_Click(int Index);
    void Image2_Click(int Index);
    void Label3_Click(int Index);
    void Option1_Click(int Index);
    void Command1_Click();
    void Label6_Click();
    void Image3_Click();
    void Text1_MouseDown(int button, int shift, float x, float y);

    // The messages of the stepping, each in a box titled "提示" with OK only.
    static QString pressNextText();     // previous on question 1
    static QString pressPreviousText(); // past question 40 with the analysis window open
    static QString allDoneText();       // past question 40 otherwise
    // The training feedback.
    static QString rightText();
    static QString wrongText();

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;

private:
    // The steps shared by both pairs: 0 previous, 1 next.
    void step(int Index);
};

// The analysis window's text for question k: "答案：", the key, CR LF, "分析：", the analysis.
QString analysisWindowText(int k);

// Closes the choice window without its return's steps, and no question is on screen any more:
// the hand-in closes it so that no pick after the hand-in reaches the report or the next exam.
void closeChoiceWindow();

} // namespace exam
