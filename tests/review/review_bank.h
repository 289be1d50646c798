#pragma once
// The review bank: the text of every chapter-test question as the review window shows it when
// its number is clicked, 223 records under the key (chapter, question number), read from
// content/tests/review.txt (see content/FORMAT.md).
//
// A record is 4 to 19 lines, each at most 85 characters, no empty line and no tab: the five lines
// of a text figure (only 指针 6..8), the stem line "k.…", program lines, the option lines (two
// options to a line, or one), and last the answer line "正确答案：" and the key letter. Its text is
// its lines joined by CR LF, as stored. The review keeps its own copy of each question; nothing
// compares it with the test bank or with the scoring keys.

#include "content/store/records.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace chaptertest {

inline const QString ReviewFile = QStringLiteral("tests/review.txt");
inline const QString AnswerLinePrefix = QStringLiteral("正确答案：");

struct ReviewRecord {
    QString chapter;
    int number = 0;
    QStringList lines;
    int line = 0; // where the record starts in its file
    QString text() const { return lines.join(QStringLiteral("\r\n")); }
    // The key letter of the answer line.
    QString answer() const { return lines.isEmpty() ? QString() : lines.last().mid(AnswerLinePrefix.size()); }
};

class ReviewBank {
public:
    std::vector<ReviewRecord> records; // in file order

    // The record of (chapter, n), the chapter compared exactly; nullptr when there is none.
    const ReviewRecord* find(const QString& chapter, int n) const;
    // Its text, lines joined by CR LF; nothing when there is no record.
    std::optional<QString> lookup(const QString& chapter, int n) const;
    bool empty() const { return records.empty(); }
};

// Reads the records of a review file. Checks the form of each record: its key once, 4 to 19
// lines of at most 85 characters, no empty line, no tab, the answer line last. Returns the first
// problem ("第 N 行：…"), empty when the records are sound.
QString readReviewRecords(const std::vector<content::Record>& records, ReviewBank& bank);

// Checks the bank against the chapter tests: the chapters in syllabus order, each with its
// records 1..N; the stem line (first, or sixth after the figure of 指针 6..8) with its number; the
// option lines (two pairs or four single lines at the end, before the answer line), and the
// irregular records: 对函数的进一步讨论 4 without option lines, the figure records of 指针, the
// "(B)" line of 数据库设计基础 14 that begins with a blank.
QStringList validateReviewBank(const ReviewBank& bank);

// Reads and validates the review file; a missing, damaged or invalid file gives one problem and
// an empty bank.
ReviewBank loadReviewBank(QStringList* problems);

// The bank of the run, read on first use; a problem is reported once.
const ReviewBank& reviewBank();

} // namespace chaptertest
