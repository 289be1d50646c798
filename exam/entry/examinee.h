#pragma once
// The one simulated examinee of the mock exam: a candidate whose ticket number, name and masked
// identity-card number the login checks and the confirmation, the countdown bar and the exam
// windows show. It stands for no real person and guards nothing; the login only imitates the exam
// client's.

#include <QString>

namespace exam {

inline const QString ExamTicketNumber = QStringLiteral("358627415368");
inline const QString ExamineeName = QStringLiteral("模拟者");
// The identity-card number, shown masked: 18 asterisks.
inline const QString ExamineeIdMask = QString(18, QLatin1Char('*'));

} // namespace exam
