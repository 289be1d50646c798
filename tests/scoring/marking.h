#pragma once
// "评析" of both chapter-test windows: one marking procedure, run over the scoring tables of the
// window it serves. What differs between Form4 and Form29 is data (MarkingRules): the tables it
// looks the chapter up in and the guard message of an empty chapter text; the verdict rule is
// each table's own (C chapter or public basics).
//
// The procedure marks the 40 answers of the test window against the chapter's keys, fills the
// review window Form3 (help line, chapter, answers, keys, number-cell colours, section names and
// percentages, verdict), shows it and unloads the test window.

#include "scoring_tables.h"

#include "ui/look.h"

#include <array>
#include <vector>

namespace chaptertest {

class ChapterTestWindow;

// The back colours of the review's number cells.
inline constexpr ui::VbColor RightColour = ui::color::Red;          // the answer equals the key
inline constexpr ui::VbColor WrongColour = ui::color::Yellow;       // another letter
inline constexpr ui::VbColor UnansweredColour = ui::color::Pink;    // no letter; every cell after "返回"
inline constexpr ui::VbColor DesignNumberColour = 0x00FF00FF;       // until the first "返回"

struct SectionResult {
    QString name;
    int right = 0;
    int percent = 0;
};

struct Marking {
    QStringList keys;                  // questions 1..N
    std::vector<ui::VbColor> colours;  // questions 1..N
    std::vector<SectionResult> sections;
    QString verdict;
};

// 100 × right ÷ divisor, rounded down: 2 of 3 gives 66.
int percentage(int right, int divisor);
// The verdict of a chapter's section results.
QString verdictText(VerdictKind kind, const std::vector<SectionResult>& sections);
// Marks answers 1..N of a test (answer k at index k-1) against a table.
Marking mark(const ChapterScoringTable& table, const std::array<QString, 40>& answers);

// What the marking of each test window differs in.
struct MarkingRules {
    TestWindowId tables;   // whose scoring tables are looked up
    bool guardInForm19;    // the guard prompt: Form19, centred (else Form46, as designed)
    QString guardText;
};
MarkingRules markingRules(TestWindowId w);

// The help line the review box shows after a marking: 22 ideographic spaces, then the hint.
QString reviewHelpLine();

// "评析" of a test window.
void markChapterTest(ChapterTestWindow& w);

} // namespace chaptertest
