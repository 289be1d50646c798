#include "analysis.h"

#include "exam/entry/run_windows.h"
#include "shell/popups.h"
#include "shell/state.h"

namespace exam {

using ui::form;

namespace {

const QString StepFour = QStringLiteral(
    "第四步：单击“生成”菜单下的“生成解决方案”，这里相当于“编译和链接”程序，如果在VC++ 2010 "
    "Express软件中找不到“生成”菜单，可以用快捷键“f7”生成解决方案。");
const QString StepFive = QStringLiteral(
    "第五步：程序编译好，没有提示错误后，可以单击运行按钮，如果找不到运行按钮，可以使用快捷键：“ctrl+f5”运行程序。");

QStringList stepsLines(int n) {
    switch (n) {
    case 41:
        return {QStringLiteral("程序填空题操作步骤："),
                QStringLiteral("第一步：打开考生文件夹下的blank1文件夹，然后双击“blank1.sln”解决方案打开。"),
                QStringLiteral("第二步：单击blank1左侧的三角展开，再单击“源文件”左侧三角展开，然后双击 blank1.c文件打开。"),
                QStringLiteral("第三步：打开 blank1.c文件后，在填空位置，删除下划线，填入正确代码，作答完成后，单击“保存”按钮。"),
                StepFour, StepFive};
    case 42:
        return {QStringLiteral("程序修改题操作步骤："),
                QStringLiteral("第一步：打开考生文件夹下的modi1文件夹，然后双击“modi1.sln”解决方案打开。"),
                QStringLiteral("第二步：单击modi1左侧的三角展开，再单击“源文件”左侧三角展开，然后双击 modi1.c文件打开。"),
                QStringLiteral("第三步：打开 modi1.c文件后，在需要修改的位置填入正确代码，作答完成后，单击“保存”按钮。"),
                StepFour, StepFive};
    case 43:
        return {QStringLiteral("程序设计题操作步骤："),
                QStringLiteral("第一步：打开考生文件夹下的proj1文件夹，然后双击“proj1.sln”解决方案打开。"),
                QStringLiteral("第二步：单击proj1左侧的三角展开，再单击“源文件”左侧三角展开，然后双击 proj1.c文件打开。"),
                QStringLiteral("第三步：打开 proj1.c文件后，在fun函数类写入代码，作答完成后，单击“保存”按钮。"),
                StepFour, StepFive,
                QStringLiteral("提醒：程序设计题必须要编译运行，如果没有正确运行，此题为0分。")};
    default:
        return {};
    }
}

} // namespace

QString operationStepsText(int n) { return stepsLines(n).join(QStringLiteral("\r\n\r\n")); }

std::optional<int> questionOfAnswer(const QString& text) {
    const auto& keys = shell::Module1().ExamAnswerKey;
    for (int n = 41; n <= 43; ++n)
        if (text == keys[size_t(n)]) return n;
    return std::nullopt;
}

void Form44::build(ui::Design& d) {
    d.window(QStringLiteral("评析"), {ui::Centered, ui::Centered, 8340, 4230}, ui::Border::Sizable);
    d.windowBackColor(0x00C0E0FF);

    auto& text = d.textBox(Text1_, QStringLiteral("Text1"), {120, 120, 8175, 3375});
    text.setScrollBars(2);
    text.setFont({QStringLiteral("宋体"), 14.25});
    text.MouseDown = [this](int b, int s, float x, float y) { Text1_MouseDown(b, s, x, y); };

    auto& steps = d.button(Command3_, QStringLiteral("操作步骤"), {2520, 3720, 1455, 375});
    steps.setBackColor(0x0000FFFF);
    steps.Click = [this] { Command3_Click(); };
    auto& answers = d.button(Command1_, QStringLiteral("查看答案"), {4320, 3720, 1455, 375});
    answers.setBackColor(0x0000FFFF);
    answers.Click = [this] { Command1_Click(); };
    auto& close = d.button(Command2_, QStringLiteral("关闭"), {7320, 3720, 735, 375});
    close.setBackColor(0x000080FF);
    close.Click = [this] { Command2_Click(); };
    d.tabOrder({&steps, &close, &answers, &text});

    shell::addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")), QStringLiteral("禁止右键"));
}

// 操作步骤: the window knows its question only by its text.
void Form44::Command3_Click() {
    if (const std::optional<int> n = questionOfAnswer(Text1().Text()))
        form<shell::Form45>().Text1().setText(operationStepsText(*n));
    form<shell::Form45>().Show();
}

// 查看答案
void Form44::Command1_Click() { openPaperFolder(AnswerFolder, window()); }

// 关闭: the steps window stays as it is.
void Form44::Command2_Click() {
    Hide();
    Unload();
}

void Form44::Text1_MouseDown(int button, int, float, float) { shell::contentBoxMouseDown(*this, Text1(), popmenu(), button); }

} // namespace exam
