#pragma once
// The main menu: where every run starts and the only place it ends by choice.

#include "ui/design.h"

namespace shell {

class Form59 : public ui::Form {
public:
    Form59() : Form(QStringLiteral("Form59")) {}
    UI_CONTROL(ui::Image, Image1)
    UI_CONTROL(ui::CommandButton, Command1)
    UI_CONTROL(ui::CommandButton, Command2)
    UI_CONTROL(ui::CommandButton, Command3)
    UI_CONTROL(ui::CommandButton, Command4)
    UI_CONTROL(ui::CommandButton, Command7)
    UI_CONTROL(ui::Label, Label2)
    UI_CONTROL(ui::Label, Label3)
    UI_CONTROL(ui::Label, Label4)

    void Command1_Click(); // 考试大纲
    void Command2_Click(); // 同步训练
    void Command3_Click(); // 测验评析
    void Command4_Click(); // 模拟考试
    void Command7_Click(); // 退出
    void Label2_Click();   // the publisher's web page
    void Label3_Click();   // 分享软件给好友
    void Label4_Click();   // contact

    // The close box ends the program, as "退出" does.
    void FrameClose() override { Command7_Click(); }

protected:
    void build(ui::Design& d) override;
};

// Program start: shows the main menu. Program end goes through Form59::Command7_Click.
void startProgram();

} // namespace shell
