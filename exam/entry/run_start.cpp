#include "run_start.h"

#include "countdown_bar.h"

#include "exam/choice/choice_window.h"
#include "shell/popups.h"

namespace exam {

using ui::form;

void RunStart::showCountdownBar() { form<Form32>().Show(); }

void RunStart::stopCountdownClock() {
    form<Form32>().Timer1().setEnabled(false);
    form<Form32>().Timer2().setEnabled(false);
}

void RunStart::loadOperationQuestions() {
    // GAP: the operation loader Form34 is not part of the program yet. This step will be
    // form<Form34>().Show(), then form<Form34>().Hide().
}

void RunStart::showExamMainWindow() {
    // GAP: the exam main window Form43 is not part of the program yet. This step will be
    // form<Form43>().Show(). Until then the examinee is told, so that the start does not leave
    // the screen empty.
    form<shell::Form46>().Label1().setCaption(QStringLiteral("该部分内容正在建设中，敬请期待！"));
    form<shell::Form46>().Show();
}

void RunStart::hideMainWindowAnalysis() {
    // GAP: with the exam main window Form43 this step will set Visible to false on
    // Command4(1), Command4(2) and Command4(3), in that order.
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
