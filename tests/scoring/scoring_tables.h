#pragma once
// The scoring tables of the chapter tests, one per chapter, read from content/tests/scoring.txt
// (see content/FORMAT.md): the number of questions N, the scoring sections (display name, run of
// question numbers, divisor), the key letters of questions 1..N and the kind of verdict.
//
// Each test window scores its own chapters: Form4 the eight C chapters 程序设计基本概念 .. 指针,
// Form29 the four public-basics chapters and then 数组 .. 文件, in that lookup order. A chapter text
// finds the first table of the window whose chapter equals it exactly.

#include "tests/window/chapters.h"

#include "content/store/records.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace chaptertest {

inline const QString ScoringFile = QStringLiteral("tests/scoring.txt");

// C chapter: a section is weak below 60, and all sections at 90 or more are excellent.
// Public basics: a section is weak below 85; no excellent tier.
enum class VerdictKind { CChapter, PublicBasics };

struct ScoringSection {
    QString name; // display text of the result table; compared with nothing
    int first = 0, last = 0;
    int divisor = 0;
    int size() const { return last - first + 1; }
    bool holds(int k) const { return k >= first && k <= last; }
};

struct ChapterScoringTable {
    QString chapter;
    TestWindowId window = TestWindowId::Form4;
    int N = 0;
    VerdictKind kind = VerdictKind::CChapter;
    std::vector<ScoringSection> sections; // one to four, in question order
    QString keys;                         // N letters "A".."D", key k at index k-1
    int line = 0;
    QString key(int k) const { return keys.mid(k - 1, 1); }
};

class ScoringTables {
public:
    std::vector<ChapterScoringTable> tables; // in file order

    // The first table of window `w` whose chapter equals `chapter` exactly, or nullptr.
    const ChapterScoringTable* find(TestWindowId w, const QString& chapter) const;
    bool empty() const { return tables.empty(); }
};

// Reads the records of a scoring file. Checks the form: known directives in their places, one to
// four sections per table whose runs follow one another from 1 to N, positive divisors, N key
// letters A..D. Returns the first problem ("第 N 行：…"), empty when the records are sound.
QString readScoringRecords(const std::vector<content::Record>& records, ScoringTables& tables);

// Checks the tables against the chapters of the test: windows, order, names, N, the verdict kind
// (public basics for the four public-basics chapters), two to four sections, and each divisor
// equal to its section's size.
QStringList validateScoringTables(const ScoringTables& tables);

// Reads and validates the scoring file; a missing, damaged or invalid file gives one problem and
// no tables.
ScoringTables loadScoringTables(QStringList* problems);

// The tables of the run, read on first use; a problem is reported once.
const ScoringTables& scoringTables();

} // namespace chaptertest
