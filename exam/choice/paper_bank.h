#pragma once
// The choice questions of the mock-exam papers: two banks, one content file each
// (content/exam/form11.txt and form25.txt, see content/FORMAT.md). A bank holds its papers in
// the order its window compares them with the current paper; each paper holds its 40 questions
// in order, each question the seven texts the exam item table takes: stem, options A..D (each
// with its own prefix), key and analysis.
//
// A bank is read once, on first use. The file must hold exactly the bank's papers, in order,
// each with questions 1..40 and every text of each; any damage (a missing or unreadable file, a
// format error, a broken rule) is reported once, naming the file, and leaves the bank empty, so
// that no paper of it writes anything into the exam item table.

#include "content/store/records.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace exam {

inline constexpr int PaperQuestions = 40;

struct PaperQuestion {
    QString stem;
    std::array<QString, 4> options; // A..D
    QString key;                    // "A".."D"
    QString analysis;
};

struct Paper {
    QString name;
    std::array<PaperQuestion, PaperQuestions> questions; // question k is questions[k - 1]
};

struct PaperBank {
    std::vector<Paper> papers;
    // The paper whose name equals `name` exactly; nullptr when the bank holds none.
    const Paper* find(const QString& name) const;
    bool empty() const { return papers.empty(); }
};

// Builds a bank from the records of its file, which must hold exactly the papers `names`, in
// that order. Each broken rule is described in `problems`, one line each with its line number;
// a bank with problems is empty.
PaperBank buildPaperBank(const std::vector<content::Record>& records, const QStringList& names, QStringList* problems);

// Reads a bank from content file `file` (relative to the content folder). Any problem is
// reported once through content::reportContentProblem, naming the file, and gives an empty bank;
// the problems are also handed back when asked for.
PaperBank loadPaperBank(const QString& file, const QStringList& names, QStringList* problems = nullptr);

// The two banks: their files and the papers each holds, in compare order.
inline const QString Form11File = QStringLiteral("exam/form11.txt");
inline const QString Form25File = QStringLiteral("exam/form25.txt");
QStringList form11Papers(); // "第1套", "第2套", "第3套"
QStringList form25Papers(); // "全真模拟试题（第1套）", "全真模拟试题（第14套）"

// The banks of the run, read on first use.
const PaperBank& form11Bank();
const PaperBank& form25Bank();
// Reads both now (at program start), so that their problems are reported with the others.
void loadPaperBanks();

} // namespace exam
