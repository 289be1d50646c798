#pragma once
// The current paper's folders under the installation folder "C:\二级C": its answers (答案), its
// examinee material (考生文件夹) and its untouched material (原始素材), each at
// "C:\二级C\<kind>\模拟考试\第N套". Opening one starts the file manager on it.

#include <QString>
#include <optional>

class QWidget;

namespace exam {

inline const QString InstallRoot = QStringLiteral("C:\\二级C");

// The paper number of a title that is exactly one of the list's titles "第1套" .. "第120套";
// nothing for any other text (a typed "第01套", "第1套 ", "第1套\..\x", "").
std::optional<int> paperNumberOf(const QString& title);

// "C:\二级C\<kind>\模拟考试\第N套", built from the list's own title of paper n.
QString paperFolderPath(const QString& kind, int paper);

// The command line that shows the folder of that kind of the paper titled `title`:
// "explorer /n,C:\二级C\<kind>\模拟考试\第N套"; nothing when the title is no paper of the list.
std::optional<QString> paperFolderCommandLine(const QString& kind, const QString& title);

// Where the reference answers of the operation questions can be read: in the exam, where the
// "试题分析" buttons are hidden, only the score report.
enum class AnswersShown { AnalysisAndReport, ReportOnly };

// The information shown instead of the file manager when paper n has no folder of that kind
// (only "第1套" ships with its folders).
QString missingPaperFolderText(const QString& kind, int paper, AnswersShown where = AnswersShown::AnalysisAndReport);

// Opens the current paper's folder of that kind in a new file-manager window. A current title
// that is no paper of the list opens nothing and says nothing; a paper whose folder is not
// there gets an information box (over `owner`) instead.
void OpenPaperFolder(const QString& kind, QWidget* owner = nullptr);

} // namespace exam
