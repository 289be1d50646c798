#pragma once
// The examination introduction that the set chooser shows: one text of 258 lines, read from
// content/exam/introduction.txt.

#include "content/store/records.h"

#include <QString>
#include <vector>

namespace exam {

inline const QString IntroductionFile = QStringLiteral("exam/introduction.txt");
inline constexpr int IntroductionLineCount = 258;

// Checks the records of an introduction file; on damage returns "" and puts the reason into
// `problem` (cleared when the records are sound).
QString introductionFromRecords(const std::vector<content::Record>& records, QString* problem);
// Reads and checks the introduction file; "" and the reason in `problem` on damage.
QString loadIntroduction(QString* problem);
// The text of the run, loaded on first use; "" (reported once) when the file is damaged.
const QString& examIntroduction();

} // namespace exam
