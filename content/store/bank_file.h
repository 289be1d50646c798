#pragma once
// Reading one content file into its bank: parse, read the records, check the result against the
// bank's rules. Any problem gives one line naming the file and an empty bank.

#include "records.h"

#include <QString>
#include <QStringList>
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

// The bank of the run: loaded once, its problem reported to the program's list.
template <class Bank>
Bank loadForRun(Bank (*load)(QStringList*)) {
    QStringList problems;
    Bank bank = load(&problems);
    for (const QString& p : problems) content::contentProblems() << p;
    return bank;
}

} // namespace content
