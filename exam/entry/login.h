#pragma once
// The login of the exam road and the confirmation of the examinee's data: two borderless picture
// windows whose drawn buttons take clicks through hot spots.

#include "ui/design.h"
#include "ui/platform.h"

namespace exam {

class Form12 : public ui::Form {
public:
    Form12() : Form(QStringLiteral("Form12")) {}
    UI_CONTROL(ui::Frame, Frame1)
    UI_CONTROL(ui::Image, Image1)  // the login picture
    UI_CONTROL(ui::TextBox, Text1) // the ticket entry
    UI_CONTROL(ui::Image, Image5)  // hot spot 下一步
    UI_CONTROL(ui::Image, Image4)  // hot spot 退出系统

    void Image5_Click();
    void Image4_Click();

    // A close request of the window manager leaves the login as 退出系统 does.
    void FrameClose() override { Image4_Click(); }

protected:
    void build(ui::Design& d) override;
};

class Form13 : public ui::Form {
public:
    Form13() : Form(QStringLiteral("Form13")) {}
    UI_CONTROL(ui::Frame, Frame1)
    UI_CONTROL(ui::Image, Image1) // the confirmation picture
    UI_CONTROL(ui::Label, Label2) // ticket number
    UI_CONTROL(ui::Label, Label1) // name
    UI_CONTROL(ui::Label, Label3) // identity-card number, masked
    UI_CONTROL(ui::Image, Image4) // hot spot 下一步
    UI_CONTROL(ui::Image, Image3) // hot spot 重输准考证号
    UI_CONTROL(ui::Image, Image2) // hot spot 退出系统

    void Image4_Click();
    void Image3_Click();
    void Image2_Click();

    // Closing the window leaves the exam road as 退出系统 does.
    void FrameClose() override { Image2_Click(); }

protected:
    void build(ui::Design& d) override;
};

// The title of the exam road's message boxes.
inline const QString ExamBoxTitle = QStringLiteral("全国计算机等级考试");

// The login's message boxes: the confirmation question (A), the empty entry (B) and the unknown
// ticket number (C), which repeats the entry as typed.
ui::MessageBoxCall confirmLoginBox(QWidget* owner);
ui::MessageBoxCall emptyTicketBox(QWidget* owner);
ui::MessageBoxCall unknownTicketBox(const QString& entry, QWidget* owner);

} // namespace exam
