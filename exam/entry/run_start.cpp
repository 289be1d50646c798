#include "run_start.h"

#include "countdown_bar.h"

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
