#pragma once
// The operation questions of the mock exam: for each paper title, the task and the reference
// answer of question 41 (program fill-in), 42 (program modification) and 43 (program design),
// read from content/exam/operation.txt. The loader Form34 writes the record of the current paper
// into entries 41..43 of ExamStem and ExamAnswerKey.
//
// A record is looked up by its title, compared character for character with the current paper's
// title, first match wins: "第1套", then "全真模拟试题（第2套）" .. "全真模拟试题（第20套）". No other
// title has a record.

#include "content/store/records.h"

#include "shell/state.h"
#include "ui/design.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace exam {

inline const QString OperationFile = QStringLiteral("exam/operation.txt");
inline constexpr int OperationRecordCount = 20;
inline constexpr int FirstOperationQuestion = 41;

// How an entry's text is made of its lines.
enum class BuildForm {
    Lines, // each line preceded by CR LF: the text starts with CR LF and ends with none
    Whole, // the lines joined by CR LF
};

struct OperationEntry {
    BuildForm form = BuildForm::Lines;
    QStringList lines;
    QString text() const;
};

struct OperationRecord {
    QString key;
    // Questions 41, 42, 43 at indexes 0, 1, 2.
    std::array<OperationEntry, 3> task, answer;
    int line = 0; // where the record starts in its file
};

class OperationBank {
public:
    std::vector<OperationRecord> records; // in compare order

    // The first record whose key equals `title`; nullptr when none does.
    const OperationRecord* find(const QString& title) const;
};

// Turns the records of operation.txt into the bank: @record "title", then its six entries in the
// order @task 41, @answer 41, @task 42, @answer 42, @task 43, @answer 43, each with the question
// number, its build form (lines or whole) and its text. Returns the first problem met
// ("第 N 行：…"), empty when the records are sound.
QString readOperationRecords(const std::vector<content::Record>& records, OperationBank& bank);

// Checks the bank against the table of the 20 papers: keys in order, the build form and number of
// lines of every entry, and three different answers in each record (the steps window tells the
// questions apart by their answers). Returns the problems found.
QStringList validateOperationBank(const OperationBank& bank);

// Reads and validates operation.txt. A missing, damaged or invalid file gives one problem and an
// empty bank.
OperationBank loadOperationBank(QStringList* problems);

// The bank of the run, loaded on first use; a problem goes to the program's content problems.
const OperationBank& operationBank();

// Writes the record's six texts into ExamStem(41..43) and ExamAnswerKey(41..43), question by
// question, task before answer. Nothing else of the table is touched.
void applyOperationRecord(const OperationRecord& record, shell::SharedState& state);

// The operation loader: never on screen; its load puts the current paper's operation questions
// into the exam item table. A title without a record writes nothing, so the entries keep what the
// last matching load of the run wrote.
class Form34 : public ui::Form {
public:
    Form34() : Form(QStringLiteral("Form34")) {}

protected:
    void build(ui::Design& d) override;
    void Form_Load() override;
};

} // namespace exam
