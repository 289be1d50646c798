#pragma once
// The publisher's share and contact windows.

#include "ui/design.h"

#include <QPixmap>

namespace shell {

// The share window: a code picture to pass the program on.
class Form48 : public ui::Form {
public:
    Form48() : Form(QStringLiteral("Form48")) {}
    UI_CONTROL(ui::Label, Label1)
    UI_CONTROL(ui::Image, Image1)

protected:
    void build(ui::Design& d) override;
};

// The contact window: the publisher's addresses as links, and three code pictures.
class Form49 : public ui::Form {
public:
    Form49() : Form(QStringLiteral("Form49")) {}
    UI_CONTROL(ui::Label, Label1) // the publisher's name
    UI_CONTROL(ui::Label, Label2) // web address
    UI_CONTROL(ui::Label, Label3) // e-mail address
    UI_CONTROL(ui::Label, Label4) // customer-service messenger number
    UI_CONTROL(ui::Image, Image2) // share code
    UI_CONTROL(ui::Label, Label7)
    UI_CONTROL(ui::Image, Image3) // official account code
    UI_CONTROL(ui::Label, Label6)
    UI_CONTROL(ui::Image, Image4) // customer-service account code
    UI_CONTROL(ui::Label, Label5)

    void Label2_Click();
    void Label3_Click();
    void Label4_Click();

protected:
    void build(ui::Design& d) override;
};

// A square code picture of `pixels` pixels drawn from `value`: the same value always gives the
// same picture. It stands in for the publisher's printed codes and is marked "示意" in its
// middle; it is not a scannable code.
QPixmap codePicture(const QString& value, int pixels);

} // namespace shell
