#pragma once
// The one examinee the mock exam knows: a simulated candidate whose ticket number, name and
// masked identity-card number the login checks and the exam windows show. It stands for no real
// person and guards nothing; the login only imitates the exam client's.

#include <QString>

namespace exam {

inline const QString ExamTicketNumber = QStringLiteral("358627415368");
inline const QString ExamineeName = QStringLiteral("模拟者");
inline const QString ExamineeIdMask = QStringLiteral("******************"); // 18 asterisks

} // namespace exam
