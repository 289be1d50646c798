#pragma once
// The roads of the program walked by clicks, for the benchmark: the study road, the chapter test
// and the mock exam in training and in exam mode. Each walk starts and ends at the main menu. A
// walker hands every user action to a Driver, which times it (ncre2c-bench roads) or only runs
// it (ncre2c-bench walk).

#include "ui/form.h"
#include "ui/platform.h"

#include <QString>
#include <deque>
#include <functional>
#include <vector>

namespace bench {

// What a walk does with each user action.
class Driver {
public:
    virtual ~Driver() = default;
    // One user action: `prepare` runs first and is not measured (what the user did before it, such
    // as opening a list); `action` is the click or key itself; `opens` are the windows it puts on
    // screen (none: it opens no window). An action without a name only moves the walk on.
    virtual void act(const QString& name, const std::function<void()>& action, const std::vector<ui::Form*>& opens = {},
                     const std::function<void()>& prepare = {}) = 0;
};

// A platform without a desktop that keeps nothing, so that walking costs no memory of its own:
// message boxes answer from a short script (then OK), every folder exists, processes and links go
// nowhere, and the paper draw takes the values put in `draws` (then 0: 第1套).
class BenchPlatform : public ui::Platform {
public:
    std::deque<ui::MsgAnswer> answers;
    std::deque<double> draws;

    void shellOpen(QWidget*, const QString&, ui::ShowCommand) override {}
    void startProcess(const QString&) override {}
    bool folderExists(const QString&) override { return true; }
    bool makeFolder(const QString&) override { return true; }
    bool changeFolder(const QString&) override { return true; }
    ui::MsgAnswer messageBox(const ui::MessageBoxCall&) override;
    void randomize() override {}
    double rnd() override;
};

// The benchmark's platform, put in place by installBenchPlatform().
BenchPlatform& benchPlatform();
void installBenchPlatform();

// How much of a road a walk takes: a sample of every kind of action (for timing), or all of it
// (every chapter, section and question; for memory).
enum class Extent { Sample, Whole };

// 同步训练: choice practice with its analysis, fill-in practice, the program examples, the syllabus.
void walkStudyRoad(Driver& d, Extent e);
// 测验评析: a chapter of each test window answered, some wrong and some left out, reviewed number
// by number, and back.
void walkChapterTestRoad(Driver& d, Extent e);
// 模拟考试 in training mode on paper `paper` (1..3): the operation pages with analysis and steps,
// the choice part with feedback and its analysis, back to the mode choice.
void walkTrainingRoad(Driver& d, Extent e, int paper);
// 模拟考试 in exam mode: login, rules, the start, the choice part, the check list, then the hand-in
// by the 交卷 button or (timeOut) the time running out and the sheet's 确定; the report with its
// numbers, back to the mode choice.
void walkExamRoad(Driver& d, Extent e, bool timeOut = false);

// Processes pending events and deletes the widgets of unloaded windows, as the event loop does
// between two user actions.
void settle();

} // namespace bench
