#pragma once
// A stand-in for the start steps of the mock exam that records each step, with the windows on
// screen and the current paper at that moment, and shows nothing itself.

#include "support/harness.h"

#include "exam/entry/run_start.h"
#include "exam/entry/set_chooser.h"

namespace check {

struct StartStep {
    QString name;
    QStringList visible; // windows on screen when the step ran
    QString paper;       // CurrentSet when the step ran
};

class RunRecorder : public exam::RunStart {
public:
    std::vector<StartStep>* steps;
    explicit RunRecorder(std::vector<StartStep>* into) : steps(into) {}
    void showCountdownBar() override { note(QStringLiteral("showCountdownBar")); }
    void stopCountdownClock() override { note(QStringLiteral("stopCountdownClock")); }
    void loadOperationQuestions() override { note(QStringLiteral("loadOperationQuestions")); }
    void showExamMainWindow() override { note(QStringLiteral("showExamMainWindow")); }
    void hideMainWindowAnalysis() override { note(QStringLiteral("hideMainWindowAnalysis")); }
    void hideChoiceAnalysis() override { note(QStringLiteral("hideChoiceAnalysis")); }

private:
    void note(const QString& name) { steps->push_back({name, visibleNames(), exam::CurrentSet()}); }
};

// Puts a recorder in place for the rest of the test (freshRun puts the program's steps back).
inline std::vector<StartStep>& recordStartSteps() {
    static std::vector<StartStep> steps;
    steps.clear();
    exam::setRunStart(std::make_unique<RunRecorder>(&steps));
    return steps;
}

inline QStringList stepNames(const std::vector<StartStep>& steps) {
    QStringList out;
    for (const StartStep& s : steps) out << s.name;
    return out;
}

} // namespace check
