#pragma once
// The syllabus window: the examination syllabus of the subject, read-only.

#include "ui/design.h"

namespace shell {

class Form21 : public ui::Form {
public:
    Form21() : Form(QStringLiteral("Form21")) {}
    UI_CONTROL(ui::TextBox, Text1)

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
};

} // namespace shell
