#pragma once
// The choice question banks of the practice windows Form6 and Form31.
//
// A bank is three independent tables, each an ordered list of section entries keyed by the
// exact pair (chapter, section):
// - the stem table: stem and four option texts per question, numbered 1..StemCount;
// - the key table: (question number, key index 0..3) pairs;
// - the analysis table: (question number, analysis text) pairs.
// Every lookup walks its table in order and takes the first entry whose pair equals the given
// one, code unit by code unit; inside that entry the first listed number equal to n answers.
// The stem table alone knows a bound: a number past StemCount is "past the end".
//
// The banks are content files (content/choice/*.txt, see content/FORMAT.md), read once on
// first use. A damaged file is reported once and leaves that window's bank empty.

#include "content/store/records.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace practice {

// One question of a stem entry: the stem (lines joined by CR LF) and the option texts A..D,
// each with its own prefix "(A)".."(D)".
struct ChoiceStem {
    int number = 0;
    QString stem;
    std::array<QString, 4> options;
};

struct StemSection {
    QString chapter, section;
    std::vector<ChoiceStem> questions; // numbers 1..N in order
    int StemCount() const { return static_cast<int>(questions.size()); }
};

struct KeySection {
    QString chapter, section;
    std::vector<std::pair<int, int>> keys; // (question number, key index 0..3), in order of testing
};

struct AnalysisSection {
    QString chapter, section;
    std::vector<std::pair<int, QString>> analyses; // (question number, text)
};

// What the stem lookup finds.
struct StemLookup {
    enum Result { NoSection, Question, PastEnd, BeforeStart };
    Result result = NoSection;
    const ChoiceStem* question = nullptr; // Question only
    int last = 0;                         // PastEnd: the section's StemCount
};

class ChoiceBank {
public:
    std::vector<StemSection> stems;
    std::vector<KeySection> keys;
    std::vector<AnalysisSection> analyses;

    StemLookup stem(const QString& chapter, const QString& section, int n) const;
    std::optional<int> key(const QString& chapter, const QString& section, int n) const;
    std::optional<QString> analysis(const QString& chapter, const QString& section, int n) const;

    bool empty() const { return stems.empty() && keys.empty() && analyses.empty(); }
    int stemQuestionCount() const;
    int keyPairCount() const;
    int analysisCount() const;
};

// The size a bank (or the part of it one file holds) must have: sections and entries of each
// table.
struct BankExtent {
    int stemSections = 0, stemQuestions = 0;
    int keySections = 0, keyPairs = 0;
    int analysisSections = 0, analyses = 0;
};

// Builds a bank from the records of its files, in file order. Records that break the bank's
// rules (unknown tags, a question outside a section, a stem without its four options, an
// option without its prefix, stems not numbered 1..N, a key letter other than A..D, a pair
// listed twice) are described in problems, one line each, with the file and line.
struct SourceRecords {
    QString file;
    std::vector<content::Record> records;
};
// `fileExtents`, when given, receives the size of each file's part, in file order.
ChoiceBank buildChoiceBank(const std::vector<SourceRecords>& sources, QStringList* problems,
                           std::vector<BankExtent>* fileExtents = nullptr);

// The differences between a bank and its expected size, one line each.
QStringList extentProblems(const ChoiceBank& bank, const BankExtent& expected);

// The files of each window's bank, in order, the size of the part each file holds (in the same
// order), and the size of the whole bank.
QStringList form6BankFiles();
QStringList form31BankFiles();
std::vector<BankExtent> form6FileExtents();
std::vector<BankExtent> form31FileExtents();
BankExtent form6BankExtent();
BankExtent form31BankExtent();

// Reads a bank from content files; `expected` holds the size of each file's part, in file order
// (a section never runs on into the next file). Any problem (a missing file, a format error, a
// broken rule or a wrong size) is reported once through content::reportContentProblem, naming
// the file it was found in, and gives an empty bank; the problems are also handed back when
// asked for.
ChoiceBank loadChoiceBank(const QStringList& files, const std::vector<BankExtent>& expected,
                          QStringList* problems = nullptr);

// The banks of the two windows, read on first use.
const ChoiceBank& form6Bank();
const ChoiceBank& form31Bank();
// Reads both banks now (at program start), so that their problems are reported at once.
void loadChoiceBanks();

} // namespace practice
