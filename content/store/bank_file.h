#pragma once
// Reading one content file into its bank: parse, read the records, check the result against the
// bank's rules. Any problem gives one line naming the file and an empty bank.

#include "records.h"

#include <QString>
#include <QStringList>
#include <iterator>
#include <vector>

namespace content {

template <class Bank>
using ReadRecords = QString (*)(const std::vector<content::Record>&, Bank&);
template <class Bank>
using ValidateBank = QStringList (*)(const Bank&);

// Loads `file` (relative to the content folder). A problem goes into `problems` as one line
// "file：what" (the first problem found, with the count of the others) and gives an empty bank.
template <class Bank>
Bank loadBankFile(const QString& file, ReadRecords<Bank> read, ValidateBank<Bank> validate, QStringList* problems) {
    Bank bank;
    QString problem;
    const content::ParseResult parsed = content::loadRecords(file);
    if (!parsed.ok()) {
        problem = parsed.error;
    } else if (QString p = read(parsed.records, bank); !p.isEmpty()) {
        problem = p;
    } else if (const QStringList all = validate(bank); !all.isEmpty()) {
        problem = all.first();
        if (all.size() > 1) problem += QStringLiteral("（另有 %1 处问题）").arg(all.size() - 1);
    }
    if (problem.isEmpty()) return bank;
    if (problems) *problems << QStringLiteral("%1：%2").arg(file, problem);
    return Bank{};
}

// Walks the entries of a bank beside the rows of the table they must match, one for one and in
// order. `same(entry, row)` tells whether the entry is the one the row wants; `matched(i, j)`
// checks entry i against row j, its row; `mismatched(i, j)` reports entry i where row j was wanted.
// After a mismatch the walk falls back into step: an entry that is the next row's means that row
// is missing, a next entry that is this row's means this entry is one too many. So an entry
// missing or added is one problem, and the entries after it are checked against their own rows
// instead of being reported one by one as out of place. (The caller compares the counts.)
template <class Entries, class Rows, class Same, class Matched, class Mismatched>
void walkInStep(const Entries& entries, const Rows& rows, Same same, Matched matched, Mismatched mismatched) {
    size_t i = 0, j = 0;
    while (i < size_t(std::size(entries)) && j < size_t(std::size(rows))) {
        if (same(entries[i], rows[j])) {
            matched(i, j);
            ++i, ++j;
            continue;
        }
        mismatched(i, j);
        if (j + 1 < size_t(std::size(rows)) && same(entries[i], rows[j + 1])) ++j; // row j is missing
        else if (i + 1 < size_t(std::size(entries)) && same(entries[i + 1], rows[j])) ++i; // entry i is extra
        else ++i, ++j; // entry i stands where row j should
    }
}

// The bank of the run: loaded once, its problem reported to the program's list.
template <class Bank>
Bank loadForRun(Bank (*load)(QStringList*)) {
    QStringList problems;
    Bank bank = load(&problems);
    for (const QString& p : problems) content::contentProblems() << p;
    return bank;
}

} // namespace content
