#include "rules.h"

#include "entry_pictures.h"
#include "run_start.h"
#include "set_chooser.h"

#include "shell/mode_choice.h"
#include "ui/platform.h"

#include <cmath>

namespace exam {

using ui::form;
namespace pics = exam::pictures;

int drawnPaper(double r) {
    const double n = std::floor(r * DrawnPaperCount) + 1;
    if (!(n >= 1)) return 1; // also NaN
    if (n > DrawnPaperCount) return DrawnPaperCount;
    return int(n);
}

ui::MessageBoxCall readFirstBox(QWidget* owner) {
    return {QStringLiteral("只有勾选了已阅读才能进行考试！"), ui::MsgButtons::OkCancel, ui::MsgIcon::Question, RulesBoxTitle,
            ui::MsgDefault::First, owner};
}

void Form14::build(ui::Design& d) {
    d.window(QString(), {1500, 1500, pics::RulesClient.width, pics::RulesClient.height}, ui::Border::None);
    auto& frame = d.frame(Frame1_, QString(), pics::RulesClient);
    frame.setBorderStyle(0);
    d.image(Image1_, pics::RulesPicture, &frame).setPicture(std::function<QPixmap()>(pics::rulesPicture));

    auto& subject = d.label(Label5_, QStringLiteral("二级C语言程序设计"), pics::RulesSubject, &frame);
    subject.setFont({QStringLiteral("宋体"), 12});
    subject.setAlignment(2);

    // Only the box shows, over the drawn one; the word 已阅读 is part of the picture.
    auto& read = d.checkBox(Check1_, QStringLiteral("已阅读"), pics::RulesRead, &frame);
    read.setAccessibleName(QStringLiteral("已阅读"));

    pics::hotSpot(d, Image3_, pics::RulesStart, &frame, [this] { Image3_Click(); });
    pics::hotSpot(d, Image4_, pics::RulesLeave, &frame, [this] { Image4_Click(); });
    d.timer(Timer1_, 60, true).Tick = [this] { Timer1_Timer(); };
    read.setFocus();
}

void Form14::Form_Load() { Timer1().setEnabled(true); }

// The draw: one paper, seeded from the clock, written as the current paper's title.
void Form14::Timer1_Timer() {
    ui::Platform& platform = ui::platform();
    platform.randomize();
    const int n = drawnPaper(platform.rnd());
    form<Form10>().Combo1().setText(paperTitle(n));
    Timer1().setEnabled(false); // once per load
}

// 开始考试: only with 已阅读 ticked; then the timed exam starts.
void Form14::Image3_Click() {
    if (Check1().Value() == 0) {
        ui::platform().messageBox(readFirstBox(window())); // either answer: the examinee stays here
        return;
    }
    RunStart& run = runStart();
    run.showCountdownBar();
    run.loadOperationQuestions(); // the paper drawn above is the one loaded
    run.showExamMainWindow();
    run.hideMainWindowAnalysis();
    run.hideChoiceAnalysis();
    Hide();
    Unload();
}

// 退出系统
void Form14::Image4_Click() {
    Hide();
    Unload();
    form<shell::Form33>().Show();
}

} // namespace exam
