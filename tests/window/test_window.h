#pragma once
// The chapter-test window, as two twin windows with one logic: Form4 holds the eight C chapters
// 程序设计基本概念 .. 指针, Form29 the four public-basics chapters and 数组 .. 文件. Both list all 20
// chapters; a pick of a chapter of the other twin hands the test over to it.
//
// The window keeps its state in its controls: the text of Combo1 is the chapter key, Text2 and
// the option captions show the question, and the AnswerGrid (40 columns, a number label above an
// answer label) is the only record of the examinee's letters. The question on screen is the
// shared CurrentQuestionNo.
//
// The grid's labels keep their design names as object names ("Label7" is the number of column
// 1, "Label9" its answer); code addresses them by column: NumberLabel(k), AnswerLabel(k).

#include "chapters.h"

#include "ui/design.h"

#include <array>

namespace chaptertest {

inline constexpr int GridColumns = 40;

class ChapterTestWindow : public ui::Form {
public:
    UI_CONTROL(ui::Label, Label85) // banner
    UI_CONTROL(ui::Frame, Frame1)  // chapter choice
    UI_CONTROL(ui::Label, Label2)  // "请选择测验章节："
    UI_CONTROL(ui::ComboBox, Combo1)
    UI_CONTROL(ui::Frame, Frame2) // the question
    UI_CONTROL(ui::TextBox, Text2)
    UI_CONTROL_ARRAY(ui::OptionButton, Optbutton)
    UI_CONTROL(ui::Frame, Frame4) // step buttons
    UI_CONTROL_ARRAY(ui::CommandButton, cmd)
    UI_CONTROL(ui::Frame, Frame3) // the AnswerGrid
    UI_CONTROL(ui::Label, Label8)  // "题号"
    UI_CONTROL(ui::Label, Label10) // "答案"
    UI_CONTROL_ARRAY(ui::Label, NumberLabel) // by column 1..40
    UI_CONTROL_ARRAY(ui::Label, AnswerLabel) // by column 1..40
    UI_CONTROL(ui::CommandButton, Command1)  // 评析
    UI_CONTROL(ui::CommandButton, Command2)  // 返回
    UI_CONTROL(ui::Menu, popmenu)

    void Combo1_Click();
    void cmd_Click(int Index);
    void Optbutton_Click(int Index);
    void Command1_Click();
    void Command2_Click();
    void Text2_MouseDown(int button, int shift, float x, float y);

    // Closing through the frame is the way back, as "返回": nothing is left running unseen.
    void FrameClose() override { Command2_Click(); }

    virtual TestWindowId id() const = 0;
    // The other twin.
    ChapterTestWindow& twin();
    // Whether the text names one of this window's own chapters (exact compare).
    bool ownsChapter(const QString& chapter) const;

    // The 40 answers of the grid, column 1 first.
    std::array<QString, GridColumns> answers();

    // The texts the window writes.
    static QString designNotice();   // Text2 at design time
    static QString startText();      // Text2 after a chapter choice
    static QStringList startCaptions();
    static QStringList designCaptions();
    static QString chooseChapterText(); // "上一题"/"下一题" with no chapter (Form4)
    static QString pressNextText();     // "上一题" before the first question
    static QString endText();           // past the last question

    // The design names of the grid's labels by column.
    static QString numberLabelName(int column);
    static QString answerLabelName(int column);

protected:
    explicit ChapterTestWindow(QString name) : Form(std::move(name)) {}

    // What the twins' designs differ in.
    struct TwinLayout {
        int clientWidth;
        ui::Border border;
        int label2Left, combo1Left;
        ui::VbColor optionBack;
        int frame4Left, frame4Width;
        int previousLeft, nextLeft;
    };
    void buildDesign(ui::Design& d, const TwinLayout& layout);
    void Form_Load() override;
    // The text Combo1 gets at load: "程序设计基本概念" in Form4, none in Form29.
    virtual void presetChapter() {}

private:
    // The start state of a chapter choice: start text, start captions, empty grid.
    void startReset();
};

// 程序设计基本概念 .. 指针.
class Form4 : public ChapterTestWindow {
public:
    Form4() : ChapterTestWindow(QStringLiteral("Form4")) {}
    TestWindowId id() const override { return TestWindowId::Form4; }

protected:
    void build(ui::Design& d) override;
    void presetChapter() override;
};

// The public-basics chapters and 数组 .. 文件.
class Form29 : public ChapterTestWindow {
public:
    Form29() : ChapterTestWindow(QStringLiteral("Form29")) {}
    TestWindowId id() const override { return TestWindowId::Form29; }

protected:
    void build(ui::Design& d) override;
};

ChapterTestWindow& testWindow(TestWindowId w);

} // namespace chaptertest
