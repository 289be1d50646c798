#pragma once
// The windows of a mock-exam run that the exam's operation and choice parts bring: the exam main
// window Form43, the operation loader Form34, the choice bank windows Form11 and Form25, the
// choice window Form38 and the opening of the current paper's folders. The clock, the hand-in sheet and the score report reach them through these calls only.

#include <QString>

class QWidget;

namespace exam {

void showExamMainWindow();   // Form43.Show
void hideExamMainWindow();   // Form43.Hide
void unloadExamMainWindow(); // Unload Form43
void unloadOperationLoader(); // Unload Form34
void unloadChoiceBank11();    // Unload Form11
void unloadChoiceBank25();    // Unload Form25
void unloadChoiceWindow();    // Unload Form38

// The kinds of a paper's folders under the installation folder.
inline const QString AnswerFolder = QStringLiteral("答案");
inline const QString MaterialFolder = QStringLiteral("考生文件夹");
inline const QString OriginalFolder = QStringLiteral("原始素材");
// Opens the current paper's folder of that kind in the file manager; a message about it opens
// over `owner`.
void openPaperFolder(const QString& kind, QWidget* owner = nullptr);

} // namespace exam
