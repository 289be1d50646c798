#pragma once
// What a start of the mock exam does to the exam's own windows: the countdown bar, the loader of
// the operation questions, the exam main window and the analysis buttons. The set chooser's
// "确定" (training) and the rules window's 开始考试 (exam) call these steps in their own orders;
// each step is one call here, so the starts read as their step lists and tests can watch the
// order (setRunStart puts a recorder in place).

#include <memory>

namespace exam {

class RunStart {
public:
    virtual ~RunStart() = default;
    // Shows the countdown bar; a first show loads it and starts its clock at 119:60.
    virtual void showCountdownBar();
    // Switches both timers of the bar off, minutes first, then seconds: the clock stands still.
    virtual void stopCountdownClock();
    // Loads the operation loader, hidden, when it is not loaded: its load puts the operation
    // questions of the current paper into the exam item table. A loader still loaded from an
    // earlier start loads nothing.
    virtual void loadOperationQuestions();
    // Shows the exam main window.
    virtual void showExamMainWindow();
    // Hides the three "试题分析" buttons of the main window's operation pages, in page order.
    virtual void hideMainWindowAnalysis();
    // Hides the "试题评析" button of the exam choice window (loading that window hidden) and an
    // analysis window left open.
    virtual void hideChoiceAnalysis();
};

// The steps in use.
RunStart& runStart();
// Puts `steps` in use and returns the ones it replaces; nullptr restores the program's own.
std::unique_ptr<RunStart> setRunStart(std::unique_ptr<RunStart> steps);

} // namespace exam
