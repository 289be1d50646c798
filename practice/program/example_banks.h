#pragma once
// The two banks of the program examples, each 23 exercises over the 14 C chapters that end with
// the section "程序实例", keyed by chapter and set index (0 "第一套", 1 "第二套"):
// - the error-correction exercises of Form7, read from content/practice/errorfix.txt;
// - the programming tasks of Form8, read from content/practice/programming.txt.
// Lookups compare the chapter code unit for code unit and take the first match; no match is no
// entry (a set index of -1, a chapter without exercises, a second set that does not exist).

#include "content/store/records.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace practice {

// ---- error correction ----------------------------------------------------------------------

struct ErrorFixExercise {
    QString Chapter;
    std::int16_t SetIndex = 0;
    QString Title;                        // "n_k." and the task, one line
    QStringList ListingLines;             // the faulty program, one entry per line
    std::optional<QString> WrongLine;     // "错误语句：…", one line
    std::optional<QString> CorrectedLine; // "改正语句：…", one line
    std::optional<QString> Analysis;      // one paragraph
    int line = 0;                         // where the exercise starts in its file

    // The title and the program lines, CR LF between them.
    QString listingText() const;
    // The label lines and the analysis, CR LF between them; the analysis alone when the
    // exercise has no label lines.
    QString answerText() const;
};

class ErrorFixBank {
public:
    std::vector<ErrorFixExercise> exercises; // in table order

    std::optional<QString> FindErrorFixListing(const QString& chapter, std::int16_t setIndex) const;
    std::optional<QString> FindErrorFixAnswer(const QString& chapter, std::int16_t setIndex) const;

private:
    const ErrorFixExercise* find(const QString& chapter, std::int16_t setIndex) const;
};

inline const QString ErrorFixFile = QStringLiteral("practice/errorfix.txt");
inline const QString WrongLabel = QStringLiteral("错误语句：");
inline const QString CorrectedLabel = QStringLiteral("改正语句：");

// Turns the records of errorfix.txt into exercises, appended to `bank`. Checks the structure:
// known directives, each field once per exercise, one-line title, label lines and analysis, the
// label lines both present or both absent and starting (after blanks) with their labels, an
// analysis where there are no label lines, set 0 or 1, each key once, no set 1 without set 0.
// Returns the first problem met ("第 N 行：…"), empty when the records are sound.
QString readErrorFixRecords(const std::vector<content::Record>& records, ErrorFixBank& bank);

// Checks the bank against the table of the 23 exercises: chapters and sets in table order, the
// title number of each, its number of program lines, and the shape of its answer (label lines
// with their number of statements, an analysis or not). Returns the problems found.
QStringList validateErrorFixBank(const ErrorFixBank& bank);

// Reads and validates errorfix.txt. A missing, damaged or invalid file gives one problem and an
// empty bank.
ErrorFixBank loadErrorFixBank(QStringList* problems);

// The bank of the run, loaded on first use; a problem goes to content::reportContentProblem.
const ErrorFixBank& errorFixBank();

// The lookups of Form7, on the bank of the run.
std::optional<QString> FindErrorFixListing(const QString& chapter, std::int16_t setIndex);
std::optional<QString> FindErrorFixAnswer(const QString& chapter, std::int16_t setIndex);

// ---- programming ---------------------------------------------------------------------------

struct ProgrammingTask {
    QString Chapter;
    std::int16_t SetIndex = 0;
    QStringList TaskLines;      // the task; the first line starts with "n_m."
    QStringList ReferenceLines; // the reference program, or a one-line instruction
    int line = 0;

    QString taskText() const;      // TaskLines joined by CR LF
    QString referenceText() const; // ReferenceLines joined by CR LF
};

class ProgrammingBank {
public:
    std::vector<ProgrammingTask> tasks; // in table order

    std::optional<QString> FindProgrammingTask(const QString& chapter, std::int16_t setIndex) const;
    std::optional<QString> FindProgrammingReference(const QString& chapter, std::int16_t setIndex) const;

private:
    const ProgrammingTask* find(const QString& chapter, std::int16_t setIndex) const;
};

inline const QString ProgrammingFile = QStringLiteral("practice/programming.txt");

// Turns the records of programming.txt into tasks, appended to `bank`. Checks the structure:
// known directives, a task text and a reference text for each task, no empty line and no tab in
// them, set 0 or 1, each key once, no set 1 without set 0. Returns the first problem met.
QString readProgrammingRecords(const std::vector<content::Record>& records, ProgrammingBank& bank);

// Checks the bank against the table of the 23 tasks: chapters and sets in table order, the task
// number of each and the line counts of its task and reference texts.
QStringList validateProgrammingBank(const ProgrammingBank& bank);

ProgrammingBank loadProgrammingBank(QStringList* problems);
const ProgrammingBank& programmingBank();

// The lookups of Form8, on the bank of the run.
std::optional<QString> FindProgrammingTask(const QString& chapter, std::int16_t setIndex);
std::optional<QString> FindProgrammingReference(const QString& chapter, std::int16_t setIndex);

} // namespace practice
