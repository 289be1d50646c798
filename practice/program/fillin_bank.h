#pragma once
// The fill-in question bank: 214 questions in 72 sections of the 20 chapters, keyed by chapter,
// section and question number. The texts are read from content/practice/fillin-basics.txt (the
// four public-basics chapters, which come first) and content/practice/fillin-c.txt (the sixteen
// C chapters).

#include "content/store/records.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace practice {

struct FillInQuestion {
    QString Chapter;
    QString Section;
    std::int16_t Number = 0;
    QString Stem;                   // CR LF between lines
    QString KeyText;                // "正确答案是：" and the answers, one line
    std::optional<QString> Analysis; // one paragraph, or absent
    // Where the question was read from, for problem reports.
    QString file;
    int line = 0;
};

struct FillInSection {
    QString Chapter;
    QString Section;
    std::vector<FillInQuestion> questions; // numbers 1..N in order
    QString file;
    int line = 0;
};

// What FindFillInStem gives.
struct FillInStemResult {
    enum Kind { NoEntry, Found, PastEnd };
    Kind kind = NoEntry;
    QString Stem;  // Found
    int last = 0;  // PastEnd: the section's last number N
};

struct FillInAnswer {
    QString KeyText;
    std::optional<QString> Analysis;
};

class FillInBank {
public:
    std::vector<FillInSection> sections; // in table order

    // The stem of question `number` when 1 <= number <= N; PastEnd with N when number > N; no
    // entry when no section matches or number < 1. Keys are compared exactly; first match wins.
    FillInStemResult FindFillInStem(const QString& chapter, const QString& section, int number) const;
    // The key text and analysis of question `number` when 1 <= number <= N, else no entry.
    std::optional<FillInAnswer> FindFillInAnswer(const QString& chapter, const QString& section, int number) const;

    int questionCount() const;

private:
    const FillInSection* find(const QString& chapter, const QString& section) const;
};

// The label every key text starts with.
inline const QString FillInKeyPrefix = QStringLiteral("正确答案是：");

// The two content files, in the order their sections follow each other in the bank.
inline const QStringList FillInFiles = {QStringLiteral("practice/fillin-basics.txt"),
                                        QStringLiteral("practice/fillin-c.txt")};

// A problem of the content files: the file (or files) and what is wrong, with its line.
struct FillInProblem {
    QString file;
    QString what;
    QString text() const { return file + QStringLiteral("：") + what; }
};

// Turns the records of one content file into sections, appended to `bank`. Returns the first
// problem met ("第 N 行：…"), empty when the records are sound.
QString readFillInRecords(const std::vector<content::Record>& records, const QString& file, FillInBank& bank);

// Checks the whole bank: the chapters in table order with their sections together, each pair
// once, 72 sections and 214 questions (fillin-basics.txt its four chapters with 20 sections and
// 97 questions, fillin-c.txt its sixteen with 52 and 117), numbers 1..N (N at most 8) with each
// stem starting with its number, every key text starting with "正确答案是：", the 24 analyses all
// in 数据结构与算法, line breaks only inside stems. Returns the problems, each naming one file
// (and its line where there is one).
std::vector<FillInProblem> validateFillInBank(const FillInBank& bank);

// Reads both files and validates the bank. A damaged or missing file gives one problem for that
// file, a bank that fails validation one problem (the first, with a count of the others); any
// problem leaves the bank empty.
FillInBank loadFillInBank(std::vector<FillInProblem>* problems);

// The bank of the run, loaded on first use; its problems go to content::reportContentProblem.
const FillInBank& fillInBank();

} // namespace practice
