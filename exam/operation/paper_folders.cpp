#include "paper_folders.h"

#include "exam/entry/set_chooser.h"
#include "shell/mode_choice.h"
#include "ui/platform.h"

namespace exam {

namespace {
// The command line that shows a folder in a new file-manager window.
QString showFolderCommand(const QString& folder) { return QStringLiteral("explorer /n,") + folder; }
} // namespace

std::optional<int> paperNumberOf(const QString& title) {
    // Compared with every title of the list, as text: no number is read out of the title.
    for (int n = 1; n <= PaperCount; ++n)
        if (title == paperTitle(n)) return n;
    return std::nullopt;
}

QString paperFolderPath(const QString& kind, int paper) {
    return InstallRoot + QLatin1Char('\\') + kind + QStringLiteral("\\模拟考试\\") + paperTitle(paper);
}

std::optional<QString> paperFolderCommandLine(const QString& kind, const QString& title) {
    const std::optional<int> n = paperNumberOf(title);
    if (!n) return std::nullopt;
    return showFolderCommand(paperFolderPath(kind, *n));
}

QString missingPaperFolderText(const QString& kind, int paper, AnswersShown where) {
    const QString answers = where == AnswersShown::ReportOnly ? QStringLiteral("成绩单") : QStringLiteral("“试题分析”和成绩单");
    return QStringLiteral("“%1”没有配套的“%2”文件夹：只有“第1套”附带考生文件夹、原始素材和答案。\n\n"
                          "请在自己的C语言开发环境中按题目要求编写程序；参考答案可在%3中查看。")
        .arg(paperTitle(paper), kind, answers);
}

void OpenPaperFolder(const QString& kind, QWidget* owner) {
    const std::optional<int> n = paperNumberOf(CurrentSet());
    if (!n) return;
    ui::Platform& platform = ui::platform();
    // Only the first paper ships with its folders: for the others the examinee is told so, rather
    // than left with the file manager's own error.
    const QString folder = paperFolderPath(kind, *n);
    if (!platform.folderExists(folder)) {
        const AnswersShown where = shell::currentExamMode() == shell::ExamMode::Exam ? AnswersShown::ReportOnly
                                                                                      : AnswersShown::AnalysisAndReport;
        platform.messageBox({missingPaperFolderText(kind, *n, where), ui::MsgButtons::Ok, ui::MsgIcon::Information,
                             QString(), ui::MsgDefault::First, owner});
        return;
    }
    platform.startProcess(showFolderCommand(folder));
}

} // namespace exam
