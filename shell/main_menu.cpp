#include "main_menu.h"

#include "mode_choice.h"
#include "pictures.h"
#include "popups.h"
#include "publisher.h"
#include "share_contact.h"
#include "study_hub.h"
#include "syllabus_window.h"

#include "tests/window/test_window.h"

#include "ui/platform.h"

namespace shell {

using ui::form;

void Form59::build(ui::Design& d) {
    d.window(QStringLiteral("rozovozav_udU"), {ui::Centered, ui::Centered, 7200, 6825}, ui::Border::FixedSingle, 1, 0);
    const QPixmap background = menuBackground();
    d.windowPicture(background);
    auto& image = d.image(Image1_, {0, 0, 7230, 7230});
    image.setPicture(background);
    image.setStretch(true);

    const ui::FontSpec buttonFont{QStringLiteral("宋体"), 12};
    struct B {
        ui::CommandButton*& slot;
        const char* caption;
        int left;
        void (Form59::*handler)();
    };
    for (const B& b : {B{Command1_, "考试大纲", 1200, &Form59::Command1_Click},
                       B{Command2_, "同步训练", 2400, &Form59::Command2_Click},
                       B{Command3_, "测验评析", 3600, &Form59::Command3_Click},
                       B{Command4_, "模拟考试", 4800, &Form59::Command4_Click}}) {
        auto& button = d.button(b.slot, QString::fromUtf8(b.caption), {b.left, 4680, 1095, 495});
        button.setBackColor(0x00C0FFFF);
        button.setFont(buttonFont);
        button.Click = [this, h = b.handler] { (this->*h)(); };
    }
    auto& quit = d.button(Command7_, QStringLiteral("退出"), {6240, 5880, 615, 375});
    quit.setBackColor(0x000080FF);
    quit.Click = [this] { Command7_Click(); };

    struct L {
        ui::Label*& slot;
        QString caption;
        ui::Twips place;
        void (Form59::*handler)();
    };
    for (const L& l : {L{Label2_, publisher::WebAddress, {1200, 5760, 3015, 255}, &Form59::Label2_Click},
                       L{Label3_, QStringLiteral("分享软件给好友"), {4200, 5760, 1455, 255}, &Form59::Label3_Click},
                       L{Label4_, QStringLiteral("了解或咨询更多考试信息和内容，请查看详细联系方式"),
                         {1200, 6120, 4455, 255}, &Form59::Label4_Click}}) {
        auto& label = d.label(l.slot, l.caption, l.place);
        label.setBackColor(0x0080C0FF);
        label.setForeColor(0x00800000);
        label.setLinkPointer(true);
        label.Click = [this, h = l.handler] { (this->*h)(); };
    }
}

void Form59::Command1_Click() { form<Form21>().Show(); }

void Form59::Command2_Click() {
    form<Form2>().Show();
    Hide();
    Unload();
}

void Form59::Command3_Click() {
    form<chaptertest::Form4>().Show();
    Hide();
    Unload();
}

void Form59::Command4_Click() {
    form<Form33>().Show();
    Hide();
    Unload();
}

void Form59::Command7_Click() { ui::endProgram(); }

void Form59::Label2_Click() { ui::platform().shellOpen(nullptr, publisher::WebAddress, ui::ShowCommand::Maximized); }

void Form59::Label3_Click() { form<Form48>().Show(); }

void Form59::Label4_Click() { form<Form49>().Show(); }

void startProgram() {
    ui::setFallback([] { form<Form59>().Show(); });
    form<Form59>().Show();
}

} // namespace shell
