#include "mode_choice.h"

#include "main_menu.h"

#include "exam/entry/login.h"
#include "exam/entry/set_chooser.h"

namespace shell {

using ui::form;

void Form33::build(ui::Design& d) {
    d.window(QStringLiteral("rozezudizuzevadez_irA"), {ui::Centered, ui::Centered, 7005, 4485}, ui::Border::FixedSingle, 1, 0);

    auto& outer = d.frame(Frame3_, QString(), {240, 120, 5775, 3735});

    auto& about = d.frame(Frame4_, QString(), {480, 240, 4695, 1335}, &outer);
    about.setFont({QStringLiteral("宋体"), 14});
    d.label(Label1_, QStringLiteral("二级C 采用无纸化考试，上机操作。               考试时间：120分钟。"), {240, 240, 4335, 375}, &about)
        .setForeColor(0x00C00000);
    d.label(Label3_,
            QStringLiteral("系统环境：操作系统：Windows 7                           考试环境：Visual C++ 2010 Express"),
            {240, 720, 4095, 495}, &about)
        .setForeColor(0x00C00000);

    auto& modes = d.frame(Frame1_, QStringLiteral("学习模式"), {480, 1680, 4695, 1095}, &outer);
    modes.setFont({QStringLiteral("宋体"), 14});
    const ui::FontSpec optionFont{QStringLiteral("宋体"), 12};
    auto& training = d.option(Option1_, 0, QStringLiteral("训练模式"), {600, 480, 1335, 375}, &modes);
    auto& exam = d.option(Option1_, 1, QStringLiteral("考试模式"), {2400, 480, 1695, 375}, &modes);
    for (ui::OptionButton* o : {&training, &exam}) {
        o->setFont(optionFont);
        o->Click = [this, i = o->Index()] { Option1_Click(i); };
    }

    auto& description = d.label(Label2_, QStringLiteral("Label4"), {480, 3000, 3975, 615}, &outer);
    description.setBackColor(0x0080FFFF);
    description.setFont({QStringLiteral("宋体"), 10.5});

    auto& ok = d.button(Command4_, QStringLiteral("确定"), {4560, 3120, 735, 375}, &outer);
    ok.setFont({QStringLiteral("宋体"), 12});
    ok.Click = [this] { Command4_Click(); };

    auto& back = d.button(Command3_, QStringLiteral("返回"), {6240, 3960, 615, 375});
    back.setBackColor(0x000080FF);
    back.Click = [this] { Command3_Click(); };
}

void Form33::Form_Load() { Option1(0).setValue(true); }

void Form33::Option1_Click(int) {
    if (Option1(0).Value())
        Label2().setCaption(QStringLiteral("直接进入做题界面，不作时间限制，可随时查看试题评析。"));
    else if (Option1(1).Value())
        Label2().setCaption(QStringLiteral("完全模拟考试，以考试方式登录，有时间限制，交卷后方可查看试题评析。"));
}

// "确定": training goes to the set chooser; exam mode to the login, with the set chooser loaded
// hidden (it holds the paper the rules window draws). This window stays loaded with its mode.
void Form33::Command4_Click() {
    exam::Form10& chooser = form<exam::Form10>();
    if (Option1(0).Value()) {
        chooser.Label3().setCaption(QStringLiteral("上机")); // loads the set chooser first
        chooser.Label4().setCaption(QStringLiteral("训练"));
        chooser.Show();
    } else if (Option1(1).Value()) {
        form<exam::Form12>().Show();
        chooser.Label3().setCaption(QStringLiteral("上机"));
        chooser.Label4().setCaption(QStringLiteral("考试"));
    }
    Hide();
}

void Form33::Command3_Click() {
    form<Form59>().Show();
    Hide();
    Unload();
}

ExamMode currentExamMode() {
    return form<Form33>().Option1(0).Value() ? ExamMode::Training : ExamMode::Exam;
}

} // namespace shell
