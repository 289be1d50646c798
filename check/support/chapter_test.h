#pragma once
// Helpers of the chapter-test tests.

#include "harness.h"

#include "shell/main_menu.h"
#include "shell/state.h"
#include "tests/scoring/scoring_tables.h"
#include "tests/window/test_window.h"

namespace check {

inline int questionNo() { return shell::Module1().CurrentQuestionNo; }
inline void setQuestionNo(int n) { shell::Module1().CurrentQuestionNo = n; }

// The program started and "测验评析" clicked on its main menu: Form4 on screen.
inline chaptertest::ChapterTestWindow& openChapterTest() {
    shell::startProgram();
    click(&ui::form<shell::Form59>().Command3());
    settle();
    return ui::form<chaptertest::Form4>();
}

// The scoring tables of the content folder, which must be sound.
inline const chaptertest::ScoringTables& shippedScoringTables() {
    static const chaptertest::ScoringTables tables = [] {
        QStringList problems;
        chaptertest::ScoringTables t = chaptertest::loadScoringTables(&problems);
        if (!problems.isEmpty()) qFatal("%s", qPrintable(problems.join(QLatin1Char('\n'))));
        return t;
    }();
    return tables;
}

} // namespace check
