#include "handin_sheet.h"

#include "countdown_bar.h"
#include "end_pictures.h"
#include "run_windows.h"
#include "score_report.h"

#include "exam/choice/choice_window.h"
#include "practice/program/example_windows.h"
#include "practice/program/fillin_window.h"
#include "shell/state.h"
#include "shell/syllabus_window.h"

namespace exam {

using ui::form;

namespace {

// A count as the sheet writes it: the number with one leading blank, where a sign would stand.
QString countText(int n) { return QStringLiteral(" %1").arg(n); }

// One cell: its circle first, the number above it.
void addCell(ui::Design& d, std::map<int, ui::Shape*>& circles, std::map<int, ui::Label*>& cells, int n,
             int circleLeft, int circleTop, QWidget* in) {
    auto& circle = d.shape(circles, n, {circleLeft, circleTop, 405, 405}, in);
    circle.setKind(ui::Shape::Circle);
    auto& cell = d.label(cells, n, QString::number(n), {circleLeft + 120, circleTop + 120, 195, 195}, in);
    cell.setFont({QStringLiteral("宋体"), 10.5});
    cell.setWordWrap(false);
}

} // namespace

void Form15::build(ui::Design& d) {
    d.window(QStringLiteral("交卷"), {1500, 1500, 12060, 8805}, ui::Border::None);
    auto& all = d.frame(Frame1_, QString(), {0, 0, 12015, 8775});
    all.setBorderStyle(0);
    d.image(Image1_, {0, 0, 12045, 8790}, &all).setPicture(std::function<QPixmap()>(sheetPicture));

    // The three counts in brackets: the total, the answered and the unanswered questions.
    struct Bracketed {
        ui::Label*& open;
        ui::Label*& value;
        ui::Label*& close;
        int left, width;
        QString caption;
    };
    for (const Bracketed& b : {Bracketed{Label1_, Label7_, Label2_, 1080, 255, QStringLiteral("43")},
                               Bracketed{Label20_, Label21_, Label22_, 2880, 255, countText(0)},
                               Bracketed{Label23_, Label24_, Label25_, 4800, 375, countText(HandInQuestions)}}) {
        const int left[3] = {b.left, b.left + 120, b.left + 120 + b.width - 15}; // neighbours overlap by 15
        const int width[3] = {135, b.width, 135};
        ui::Label** parts[3] = {&b.open, &b.value, &b.close};
        const QString captions[3] = {QStringLiteral("["), b.caption, QStringLiteral("]")};
        for (int i = 0; i < 3; ++i) {
            auto& l = d.label(*parts[i], captions[i], {left[i], 120, width[i], 255}, &all);
            l.setBackColor(0x00E0E0E0);
            l.setAlignment(i == 1 ? 2 : 0);
            l.setWordWrap(false);
        }
    }

    // The choice questions, two rows of 20.
    auto& choices = d.frame(Frame2_, QString(), {0, 1080, 12015, 1335}, &all);
    for (int k = 1; k <= 40; ++k) {
        const int column = (k - 1) % 20, row = (k - 1) / 20;
        addCell(d, Shape2_, Label3_, k, 120 + 480 * column, 240 + 480 * row, &choices);
    }

    // The operation questions, each under its heading.
    struct Operation {
        ui::Image*& heading;
        SheetHeading picture;
        ui::Twips headingPlace;
        ui::Frame*& frame;
        int top;
        int n;
    };
    for (const Operation& o : {Operation{Image2_, SheetHeading::FillIn, {0, 2520, 12270, 480}, Frame3_, 3000, 41},
                               Operation{Image3_, SheetHeading::Modify, {0, 3840, 12315, 465}, Frame4_, 4320, 42},
                               Operation{Image4_, SheetHeading::Design, {0, 5160, 12315, 495}, Frame5_, 5640, 43}}) {
        d.image(o.heading, o.headingPlace, &all).setPicture(sheetHeading(o.picture));
        auto& frame = d.frame(o.frame, QString(), {0, o.top, 12015, 735}, &all);
        addCell(d, Shape2_, Label3_, o.n, 240, 240, &frame);
    }
    auto& separator = d.frame(Frame6_, QString(), {0, 720, 11895, 15}, Frame5_);
    separator.setBorderStyle(0);
    separator.setBackColor(0x00A0A0A0);

    // The hand-in question.
    auto& panel = d.frame(Frame7_, QString(), {0, 6360, 12015, 2415}, &all);
    panel.setBackColor(ui::color::White);
    const ui::FontSpec sentence{QStringLiteral("宋体"), 10.5, true};
    struct Part {
        ui::Label*& slot;
        QString caption;
        int left, width, alignment;
    };
    for (const Part& p : {Part{Label4_, QStringLiteral("有"), 4200, 255, 0},
                          Part{Label5_, countText(HandInQuestions), 4440, 495, 2},
                          Part{Label6_, QStringLiteral("试题未作答，确认交卷？"), 5040, 2655, 0}}) {
        auto& l = d.label(p.slot, p.caption, {p.left, 7680 - 6360, p.width, 255}, &panel);
        l.setForeColor(0x000000C0);
        l.setBackColor(ui::color::White);
        l.setFont(sentence);
        l.setAlignment(p.alignment);
        l.setWordWrap(false);
    }
    auto& ok = d.button(Command1_, QStringLiteral("确定"), {4560, 8160 - 6360, 1215, 375}, &panel);
    ok.setBackColor(0x00FF8080);
    ok.Click = [this] { Command1_Click(); };
    auto& cancel = d.button(Command2_, QStringLiteral("取消"), {5880, 8160 - 6360, 1095, 375}, &panel);
    cancel.setBackColor(0x00FF8080);
    cancel.Click = [this] { Command2_Click(); };
    // The two buttons are the only controls that take the focus; "确定" has it when the sheet shows.
    d.tabOrder({&ok, &cancel});
}

void Form15::Command1_Click() {
    form<Form32>().Unload(); // the clock stops with the bar
    unloadExamMainWindow();
    Unload(); // the marks go with the sheet
    form<shell::Form21>().Unload();
    form<practice::Form5>().Unload();
    form<practice::Form8>().Unload();
    closeChoiceWindow(); // no pick after the hand-in reaches the report or the next exam
    form<Form1>().Show();
}

void Form15::Command2_Click() { Hide(); }

void RefreshHandInCounts() {
    auto& state = shell::Module1();
    Form15& sheet = form<Form15>();
    int answered = 0;
    for (int i = 1; i <= HandInQuestions; ++i)
        if (sheet.Label3(i).BackColor() == AnsweredBackColor) ++answered;
    state.AnsweredCount = answered;
    state.UnansweredCount = std::int16_t(HandInQuestions - answered);
    sheet.Label21().setCaption(countText(answered));
    sheet.Label24().setCaption(countText(state.UnansweredCount));
    sheet.Label5().setCaption(countText(state.UnansweredCount));
}

} // namespace exam
