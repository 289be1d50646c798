#pragma once
// The choice practice window of the study mode, as two twin windows with one logic:
// Form6 holds the C chapters 程序设计基本概念 .. 指针, Form31 every other chapter.
//
// The window keeps no state of its own besides its controls: Label3 (chapter) and Label4
// (section) are the keys of its bank, the shared CurrentQuestionNo is the question on screen.
// Other windows put it into its start state by writing its controls:
// - the study hub: Label3, Label4, Text2 (size, alignment, start text), the option captions,
//   Combo3, List1, Show, Optbutton(3) cleared, List1 "共一套" selected;
// - the fill-in window Form5 on its way back: Combo3, Label3, Label4, Text2, List1, the
//   option captions and Text1.

#include "choice_bank.h"

#include "ui/design.h"

namespace practice {

class ChoiceWindow : public ui::Form {
public:
    UI_CONTROL(ui::Frame, Frame1) // title frame
    UI_CONTROL(ui::Label, Label3) // chapter
    UI_CONTROL(ui::Line, Line1)
    UI_CONTROL(ui::Label, Label4) // section
    UI_CONTROL(ui::Label, Label2) // "习题类型"
    UI_CONTROL(ui::ComboBox, Combo3)
    UI_CONTROL(ui::ListBox, List1)
    UI_CONTROL(ui::Frame, Frame2) // question frame
    UI_CONTROL(ui::TextBox, Text2) // start text or stem
    UI_CONTROL(ui::TextBox, Text1) // verdict
    UI_CONTROL_ARRAY(ui::OptionButton, Optbutton)
    UI_CONTROL(ui::CommandButton, Command1) // 分析
    UI_CONTROL(ui::Frame, Frame3)           // button frame
    UI_CONTROL_ARRAY(ui::CommandButton, cmd) // 上一题, 下一题
    UI_CONTROL(ui::CommandButton, Command5)  // 返回
    UI_CONTROL(ui::Label, Label1)            // 分享软件
    UI_CONTROL(ui::Menu, popmenu)

    void cmd_Click(int Index);
    void Optbutton_Click(int Index);
    void Command1_Click();
    void Combo3_Click();
    void Command5_Click();
    void Label1_Click();
    void Text2_MouseDown(int button, int shift, float x, float y);

    // Closing through the frame is the way back, as "返回".
    void FrameClose() override { Command5_Click(); }

    // The bank this twin holds.
    virtual const ChoiceBank& bank() const = 0;

    // The texts the window writes.
    static QString startText();         // "请单击“下一题”按钮开始做第一套题"
    static QString firstQuestionText(); // message at "上一题" on the first question
    static QString endText();           // message past the last question

protected:
    explicit ChoiceWindow(QString name) : Form(std::move(name)) {}

    // Wires the handlers of the controls build() has made; each twin's build() ends with it.
    void connectHandlers();
    // The controls that are the same in both twins, placed in the twin's frames.
    void buildTitle(ui::Design& d, ui::Frame& titleFrame);
    void buildQuestion(ui::Design& d, ui::Frame& questionFrame);

    // What the switch to fill-in practice does after hiding the window.
    virtual void afterSwitchToFillIn() {}

private:
    // The twins lay out the controls declared here.
    friend class Form6;
    friend class Form31;
};

// Chapters 程序设计基本概念 .. 指针.
class Form6 : public ChoiceWindow {
public:
    Form6() : ChoiceWindow(QStringLiteral("Form6")) {}
    const ChoiceBank& bank() const override { return form6Bank(); }
    void List1_Click();

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
    void afterSwitchToFillIn() override;
};

// Chapters 数组 .. 文件 and the four public-basics chapters.
class Form31 : public ChoiceWindow {
public:
    Form31() : ChoiceWindow(QStringLiteral("Form31")) {}
    UI_CONTROL(ui::Frame, Frame4) // outer frame
    const ChoiceBank& bank() const override { return form31Bank(); }

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
};

// The twin that holds a chapter: Form6 for the eight chapters 程序设计基本概念 .. 指针, Form31
// for any other text.
bool isForm6Chapter(const QString& chapter);
ChoiceWindow& choiceWindowFor(const QString& chapter);

} // namespace practice
