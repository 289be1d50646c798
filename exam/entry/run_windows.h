#pragma once
// The windows of a mock-exam run that the exam's operation and choice parts bring: the exam main
// window Form43, the operation loader Form34, the choice bank windows Form11 and Form25, and the
// opening of the current paper's folders. The clock, the hand-in sheet and the score report reach
// them through these calls only.

#include <QString>
#include <functional>

namespace exam {

void showExamMainWindow();   // Form43.Show
void hideExamMainWindow();   // Form43.Hide
void unloadExamMainWindow(); // Unload Form43
void unloadOperationLoader(); // Unload Form34
void unloadChoiceBank11();    // Unload Form11
void unloadChoiceBank25();    // Unload Form25

// The kinds of a paper's folders under the installation folder.
inline const QString AnswerFolder = QStringLiteral("答案");
inline const QString MaterialFolder = QStringLiteral("考生文件夹");
// Opens the current paper's folder of that kind in the file manager.
void openPaperFolder(const QString& kind);

// While those windows are still to come, each call above is reported here by its name
// ("Form43.Show", "Unload Form34", "OpenPaperFolder 答案", ...), so that tests can follow them.
void setPendingCallObserver(std::function<void(const QString&)> observer);

} // namespace exam
