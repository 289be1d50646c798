#include "run_start.h"

#include "countdown_bar.h"

#include "exam/choice/choice_window.h"
#include "exam/operation/main_window.h"
#include "exam/operation/operation_bank.h"
#include "shell/popups.h"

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
    form<Form38>().Command1().setVisible(false); // loads the choice window, hidden
    // The analysis window may still be open from the study windows; in the exam it would show the
    // key of every question the choice window puts on screen.
    if (form<shell::Form9>().visible()) form<shell::Form9>().Hide();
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
