#include "run_start.h"

#include "countdown_bar.h"

#include "exam/operation/main_window.h"
#include "exam/operation/operation_bank.h"

namespace exam {

using ui::form;

void RunStart::showCountdownBar() { form<Form32>().Show(); }

void RunStart::stopCountdownClock() {
    form<Form32>().Timer1().setEnabled(false);
    form<Form32>().Timer2().setEnabled(false);
}

void RunStart::loadOperationQuestions() {
    // The loader is never put on screen: loading it (when it is not loaded) is what fills the
    // entries; it then stays loaded and hidden.
    form<Form34>().Load();
    form<Form34>().Hide();
}

void RunStart::showExamMainWindow() { form<Form43>().Show(); }

void RunStart::hideMainWindowAnalysis() {
    for (int i = 1; i <= 3; ++i) form<Form43>().Command4(i).setVisible(false);
}

void RunStart::hideChoiceAnalysis() {
    // GAP: with the exam choice window Form38 this step will set Visible to false on its
    // Command1, which loads Form38 hidden when it is not loaded.
}

namespace {
std::unique_ptr<RunStart>& current() {
    static std::unique_ptr<RunStart> steps = std::make_unique<RunStart>();
    return steps;
}
} // namespace

RunStart& runStart() { return *current(); }

std::unique_ptr<RunStart> setRunStart(std::unique_ptr<RunStart> steps) {
    auto old = std::move(current());
    current() = steps ? std::move(steps) : std::make_unique<RunStart>();
    return old;
}

} // namespace exam
