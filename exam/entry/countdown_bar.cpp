#include "countdown_bar.h"

#include "end_pictures.h"
#include "examinee.h"
#include "examinee_folder.h"
#include "handin_sheet.h"
#include "run_windows.h"
#include "score_report.h"

#include "exam/choice/choice_window.h"
#include "shell/popups.h"
#include "ui/platform.h"

namespace exam {

using ui::form;

namespace {
const QString HideExam = QStringLiteral("隐藏试题");
const QString ShowExam = QStringLiteral("显示试题");
} // namespace

void Form32::build(ui::Design& d) {
    d.window(QStringLiteral("考试计时"), {3750, 0, 14475, 690}, ui::Border::None);
    d.topmost(); // above every window that is not itself kept on top, the exam windows included

    d.windowBackColor(BarEdgeColor);
    auto& frame = d.frame(Frame5_, QString(), {0, 0, 14415, 615});
    frame.setBorderStyle(0);
    frame.setBackColor(BarEdgeColor);
    d.image(Image1_, {0, 0, 14340, 615}, &frame).setPicture(barPicture());

    const ui::FontSpec song{QStringLiteral("宋体"), 10.5};
    struct Field {
        ui::Label*& slot;
        QString caption;
        ui::Twips place;
    };
    for (const Field& f : {Field{Label11_, ExamineeName, {5400, 120, 1095, 375}},
                           Field{Label10_, ExamTicketNumber, {6720, 120, 1575, 375}},
                           Field{Label6_, HideExam, {9720, 120, 975, 375}}}) {
        auto& label = d.label(f.slot, f.caption, f.place, &frame);
        label.setForeColor(ui::color::White);
        label.setBackColor(0x00FF8080);
        label.setFont(song);
        label.setAlignment(2);
    }
    Label6_->Click = [this] { Label6_Click(); };
    d.image(Image3_, {10800, 120, 615, 375}, &frame).Click = [this] { Image3_Click(); };

    const ui::FontSpec clockFont{QStringLiteral("宋体"), 10.5, true};
    struct Clock {
        ui::Label*& slot;
        QString caption;
        ui::Twips place;
        int alignment;
    };
    for (const Clock& c : {Clock{Label5_, QStringLiteral("119"), {12240, 240, 375, 255}, 1},
                           Clock{Label4_, QStringLiteral(":"), {12600, 240, 255, 255}, 2},
                           Clock{Label3_, QStringLiteral("60"), {12840, 240, 255, 255}, 0}}) {
        auto& label = d.label(c.slot, c.caption, c.place, &frame);
        label.setForeColor(0x00FF0000);
        label.setFont(clockFont);
        label.setAlignment(c.alignment);
        label.setWordWrap(false);
    }
    d.image(Image2_, {13200, 0, 1215, 615}, &frame).Click = [this] { Image2_Click(); };

    d.timer(Timer1_, 63000).Tick = [this] { Timer1_Timer(); };
    d.timer(Timer2_, 1000).Tick = [this] { Timer2_Timer(); };
}

void Form32::Form_Load() {
    MinutesLeft = 119;
    SecondsLeft = 60;
}

void Form32::Timer1_Timer() {
    MinutesLeft = std::int16_t(MinutesLeft - 1);
    Label5().setCaption(QString::number(MinutesLeft));
    if (MinutesLeft == 4) {
        form<shell::Form17>().Show();
        return;
    }
    if (MinutesLeft == 0) {
        // The minutes stop here, before the box: the time-out comes once, and the minutes never
        // count below 0 however long the examinee goes on after cancelling the sheet. The
        // seconds run on.
        Timer1().setEnabled(false);
        ui::platform().messageBox({QStringLiteral("时间已到，考试结束！"), ui::MsgButtons::Ok, ui::MsgIcon::None, {}});
        form<Form16>().Hide(); // loading it prepares the examinee folder
        form<Form16>().Unload();
        RefreshHandInCounts();
        form<Form15>().Show();
    }
}

void Form32::Timer2_Timer() {
    if (SecondsLeft == 0) SecondsLeft = 60;
    SecondsLeft = std::int16_t(SecondsLeft - 1);
    Label3().setCaption(QString::number(SecondsLeft));
}

void Form32::Label6_Click() {
    // The toggle follows its own caption, not the window: the choice part may have hidden the
    // exam main window already.
    if (Label6().Caption() == HideExam) {
        hideExamMainWindow();
        Label6().setCaption(ShowExam);
    } else if (Label6().Caption() == ShowExam) {
        showExamMainWindow();
        Label6().setCaption(HideExam);
    }
}

void Form32::Image3_Click() {
    RefreshHandInCounts();
    form<Form15>().Show();
}

void Form32::Image2_Click() {
    Unload(); // the clock stops with the bar
    hideExamMainWindow();
    closeChoiceWindow(); // no pick after the hand-in reaches the report or the next exam
    form<Form1>().Show();
    form<Form15>().Unload(); // the answered marks end with this exam
}

} // namespace exam
