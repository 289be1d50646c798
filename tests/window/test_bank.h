#pragma once
// The chapter-test bank: the questions of the 20 chapter tests, 223 in all, read from
// content/tests/chapter_test.txt (see content/FORMAT.md).
//
// A record is a four-option question without key, analysis or section, keyed by the serving
// window, the exact chapter name and its number 1..N. A window finds only the chapters it serves
// (Form4 never finds 数组, Form29 never finds 指针). Texts come back character for character: CR LF
// between the lines of a stem, blanks and full-width forms as written.

#include "chapters.h"

#include "content/store/records.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace chaptertest {

inline const QString ChapterTestFile = QStringLiteral("tests/chapter_test.txt");

struct TestQuestion {
    int number = 0;
    QString stem;                   // lines joined by CR LF
    std::array<QString, 4> options; // A..D, each with its own prefix "(A)".."(D)"
    int line = 0;                   // where the question starts in its file
};

struct TestBankChapter {
    QString name;
    TestWindowId window = TestWindowId::Form4;
    std::vector<TestQuestion> questions; // numbers 1..N in order
    int line = 0;
    int size() const { return int(questions.size()); }
};

class ChapterTestBank {
public:
    std::vector<TestBankChapter> chapters; // in file order

    // The chapter of window `w` whose name equals `chapter` exactly, or nullptr.
    const TestBankChapter* find(TestWindowId w, const QString& chapter) const;
    // N of that chapter; nothing when the window serves no such chapter.
    std::optional<int> size(TestWindowId w, const QString& chapter) const;
    // Record n of that chapter; nullptr for an unknown chapter and for n outside 1..N.
    const TestQuestion* record(TestWindowId w, const QString& chapter, int n) const;

    bool empty() const { return chapters.empty(); }
    int questionCount() const;
};

// Reads the records of a bank file into `bank`. Checks the form of the file: known directives in
// their places, each chapter with exactly the questions 1..N it declares, each stem sound (not
// empty, no line break at either end, no lone CR or LF, exactly one line numbered "k." with the
// question's own number), four one-line options each beginning with its prefix and not empty
// after it. Returns the first problem ("第 N 行：…"), empty when the records are sound.
QString readChapterTestRecords(const std::vector<content::Record>& records, ChapterTestBank& bank);

// Checks a bank against the chapters of the test (windows, order, names, sizes) and the place of
// the numbered line (the first line; the sixth after the text figure in 指针 6..8).
QStringList validateChapterTestBank(const ChapterTestBank& bank);

// Reads and validates the bank file. A missing, damaged or invalid file gives one problem and
// an empty bank.
ChapterTestBank loadChapterTestBank(QStringList* problems);

// The bank of the run, read on first use; its problem is reported once.
const ChapterTestBank& chapterTestBank();

} // namespace chaptertest
