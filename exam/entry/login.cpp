#include "login.h"

#include "entry_pictures.h"
#include "examinee.h"
#include "rules.h"
#include "set_chooser.h"

#include "shell/mode_choice.h"

namespace exam {

using ui::form;
namespace pics = exam::pictures;

ui::MessageBoxCall confirmLoginBox(QWidget* owner) {
    // Four lines broken by a single line feed each; the first names the examinee's own number.
    const QString text = QStringLiteral("您输入的准考证号是：") + ExamTicketNumber + QLatin1Char('\n') +
                         QStringLiteral("您的姓名是：") + ExamineeName + QLatin1Char('\n') +
                         QStringLiteral("您的身份证号是：") + ExamineeIdMask + QLatin1Char('\n') +
                         QStringLiteral("请问是否正确？");
    return {text, ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation, ExamBoxTitle, ui::MsgDefault::First, owner};
}

ui::MessageBoxCall emptyTicketBox(QWidget* owner) {
    return {QStringLiteral("准考证号不能为空，请重新登录！"), ui::MsgButtons::OkCancel, ui::MsgIcon::Question, ExamBoxTitle,
            ui::MsgDefault::First, owner};
}

ui::MessageBoxCall unknownTicketBox(const QString& entry, QWidget* owner) {
    // Leaving is the second button: Enter keeps the examinee at the login.
    return {QStringLiteral("准考证号：") + entry + QStringLiteral("不存在，退出登录系统吗？"), ui::MsgButtons::YesNo,
            ui::MsgIcon::Exclamation, ExamBoxTitle, ui::MsgDefault::Second, owner};
}

// ---- Form12 --------------------------------------------------------------------------------

void Form12::build(ui::Design& d) {
    d.window(QString(), {1500, 1500, pics::LoginClient.width, pics::LoginClient.height}, ui::Border::None);
    auto& frame = d.frame(Frame1_, QString(), pics::LoginClient);
    frame.setBorderStyle(0);
    d.image(Image1_, pics::LoginPicture, &frame).setPicture(std::function<QPixmap()>(pics::loginPicture));

    auto& entry = d.textBox(Text1_, ExamTicketNumber, pics::LoginEntry, &frame);
    entry.setMultiLine(false);
    entry.setFont({QStringLiteral("宋体"), 18, true});
    entry.setScrollBars(0);

    pics::hotSpot(d, Image5_, pics::LoginNext, &frame, [this] { Image5_Click(); });
    pics::hotSpot(d, Image4_, pics::LoginLeave, &frame, [this] { Image4_Click(); });
    entry.setFocus(); // the entry holds the focus when the window is shown
}

// 下一步: the entered ticket number is compared exactly, as typed.
void Form12::Image5_Click() {
    const QString entry = Text1().Text();
    ui::Platform& platform = ui::platform();
    if (entry == ExamTicketNumber) {
        Form13& confirm = form<Form13>(); // loaded hidden by the first write
        confirm.Label2().setCaption(ExamTicketNumber);
        confirm.Label1().setCaption(ExamineeName);
        confirm.Label3().setCaption(ExamineeIdMask);
        if (platform.messageBox(confirmLoginBox(window())) == ui::MsgAnswer::Yes) {
            confirm.Show();
            Hide(); // stays loaded: the entry keeps its text for 重输准考证号
        } else {
            Text1().setFocus();
        }
    } else if (entry.isEmpty()) {
        if (platform.messageBox(emptyTicketBox(window())) == ui::MsgAnswer::Ok) Text1().setFocus();
    } else {
        if (platform.messageBox(unknownTicketBox(entry, window())) == ui::MsgAnswer::Yes) {
            form<Form10>().Show();
            Hide();
            Unload();
        } else {
            Text1().setFocus();
        }
    }
}

// 退出系统
void Form12::Image4_Click() {
    Hide();
    Unload();
    form<shell::Form33>().Show();
}

// ---- Form13 --------------------------------------------------------------------------------

void Form13::build(ui::Design& d) {
    d.window(QString(), {1560, 1560, pics::ConfirmClient.width, pics::ConfirmClient.height}, ui::Border::None);
    auto& frame = d.frame(Frame1_, QString(), pics::ConfirmClient);
    frame.setBorderStyle(0);
    d.image(Image1_, pics::ConfirmPicture, &frame).setPicture(std::function<QPixmap()>(pics::confirmPicture));

    // The labels keep the system's default colours and cover the picture's example values.
    const ui::FontSpec song{QStringLiteral("宋体"), 10.5};
    d.label(Label2_, ExamTicketNumber, pics::ConfirmTicket, &frame).setFont(song);
    d.label(Label1_, ExamineeName, pics::ConfirmName, &frame).setFont(song);
    d.label(Label3_, ExamineeIdMask, pics::ConfirmId, &frame).setFont(song);

    pics::hotSpot(d, Image4_, pics::ConfirmNext, &frame, [this] { Image4_Click(); });
    pics::hotSpot(d, Image3_, pics::ConfirmRetype, &frame, [this] { Image3_Click(); });
    pics::hotSpot(d, Image2_, pics::ConfirmLeave, &frame, [this] { Image2_Click(); });
}

// 下一步: a new rules window, which draws the paper once after it loads.
void Form13::Image4_Click() {
    Hide();
    Unload();
    Form14& rules = form<Form14>();
    rules.Timer1().setEnabled(true); // loads the rules window
    rules.Show();
}

// 重输准考证号: back to the login as it was left.
void Form13::Image3_Click() {
    form<Form12>().Show();
    Hide();
}

// 退出系统
void Form13::Image2_Click() {
    Hide();
    Unload();
    form<shell::Form33>().Show();
}

} // namespace exam
