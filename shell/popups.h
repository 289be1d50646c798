#pragma once
// The small windows that other windows fill and show: messages, hints, the analysis window,
// the answer hint, the five-minute alarm and the operation steps.

#include "ui/design.h"

namespace shell {

// Message window of the study and test windows.
class Form46 : public ui::Form {
public:
    Form46() : Form(QStringLiteral("Form46")) {}
    UI_CONTROL(ui::Frame, Frame1)
    UI_CONTROL(ui::Label, Label1)
    UI_CONTROL(ui::CommandButton, Command1)
    void Command1_Click();

protected:
    void build(ui::Design& d) override;
};

// Prompt window of the chapter test.
class Form19 : public ui::Form {
public:
    Form19() : Form(QStringLiteral("Form19")) {}
    UI_CONTROL(ui::Label, Label1)
    UI_CONTROL(ui::CommandButton, Command1)
    void Command1_Click();

protected:
    void build(ui::Design& d) override;
};

// Hint shown when the error-correction exercises open.
class Form58 : public ui::Form {
public:
    Form58() : Form(QStringLiteral("Form58")) {}
    UI_CONTROL(ui::Label, Label1)
    UI_CONTROL(ui::CommandButton, Command1)
    void Command1_Click();

protected:
    void build(ui::Design& d) override;
};

// The mock exam's alarm when five minutes are left.
class Form17 : public ui::Form {
public:
    Form17() : Form(QStringLiteral("Form17")) {}
    UI_CONTROL(ui::Label, Label1)
    UI_CONTROL(ui::CommandButton, Command1)
    void Command1_Click();

protected:
    void build(ui::Design& d) override;
};

// The analysis window; it stays above all other windows.
class Form9 : public ui::Form {
public:
    Form9() : Form(QStringLiteral("Form9")) {}
    UI_CONTROL(ui::TextBox, Text1)
    UI_CONTROL(ui::Menu, popmenu)
    void Text1_MouseDown(int button, int shift, float x, float y);

protected:
    void build(ui::Design& d) override;
};

// The answer hint of the program examples.
class Form47 : public ui::Form {
public:
    Form47() : Form(QStringLiteral("Form47")) {}
    UI_CONTROL(ui::Frame, Frame1)
    UI_CONTROL(ui::TextBox, Text1)
    UI_CONTROL(ui::Menu, popmenu)
    void Text1_MouseDown(int button, int shift, float x, float y);

protected:
    void build(ui::Design& d) override;
};

// The step-by-step instructions of the exam's operation questions.
class Form45 : public ui::Form {
public:
    Form45() : Form(QStringLiteral("Form45")) {}
    UI_CONTROL(ui::TextBox, Text1)

protected:
    void build(ui::Design& d) override;
};

// The right-button rule of content text boxes: a right-button press shows the window's own
// one-item menu instead of the box's edit menu.
void contentBoxMouseDown(ui::Form& form, ui::TextBox& box, ui::Menu& popmenu, int button);
// Adds the single item of a content box's menu; the item does nothing.
void addContentMenuItem(ui::Menu& popmenu, const QString& caption = QStringLiteral("内容不可改动"));

} // namespace shell
