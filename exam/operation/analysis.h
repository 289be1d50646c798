#pragma once
// The analysis window of the operation questions: the reference answer and analysis of question
// 41, 42 or 43, written by the 试题分析 buttons of the exam main window, with "操作步骤" (the steps
// of that kind of question in the steps window), "查看答案" (the paper's answer folder) and "关闭".
// The text can be edited; nothing typed is kept anywhere.

#include "ui/design.h"

#include <optional>

namespace exam {

// The step-by-step instructions of operation question n (41, 42 or 43): fixed texts, the same
// for every paper, their lines separated by an empty line (CR LF CR LF).
QString operationStepsText(int n);

// The question whose answer text equals `text` exactly: 41, 42 or 43, compared in that order
// with ExamAnswerKey(41..43); nothing when none is equal.
std::optional<int> questionOfAnswer(const QString& text);

class Form44 : public ui::Form {
public:
    Form44() : Form(QStringLiteral("Form44")) {}
    UI_CONTROL(ui::TextBox, Text1)
    UI_CONTROL(ui::CommandButton, Command3) // 操作步骤
    UI_CONTROL(ui::CommandButton, Command1) // 查看答案
    UI_CONTROL(ui::CommandButton, Command2) // 关闭
    UI_CONTROL(ui::Menu, popmenu)

    void Command3_Click();
    void Command1_Click();
    void Command2_Click();
    void Text1_MouseDown(int button, int shift, float x, float y);

protected:
    void build(ui::Design& d) override;
};

} // namespace exam
