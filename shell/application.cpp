#include "application.h"

#include "pictures.h"
#include "syllabus_tree.h"

#include "content/store/records.h"
#include "exam/choice/paper_bank.h"
#include "exam/entry/introduction.h"
#include "exam/operation/operation_bank.h"
#include "practice/program/fillin_bank.h"
#include "practice/program/example_banks.h"
#include "practice/choice/choice_bank.h"
#include "tests/review/review_bank.h"
#include "tests/scoring/scoring_tables.h"
#include "tests/window/test_bank.h"
#include "ui/look.h"
#include "ui/platform.h"
#include "ui/style.h"

#include <QDir>
#include <QPixmapCache>

namespace shell {

void setupApplication(QApplication& app) {
    // Windows hide and unload one another; only "退出" ends the run.
    app.setQuitOnLastWindowClosed(false);
    // A style that shows the back colours of the designs, with the classic scroll bars.
    app.setStyle(ui::makeStyle());
    // No pixmap cache. The style caches each drawn panel (scroll bars, combo boxes) under a name
    // that holds the palette of its control, and every control has a palette of its own (a
    // scroll bar a new one at every paint), so a panel is seldom found again. Qt 6.4 also keeps
    // the name of every panel it has dropped from the cache: each walk through all windows (some
    // 4,000 clicks) left 1.7 MB more behind, for good. With no room in the cache Qt keeps neither
    // panel nor name; a panel is drawn anew at each paint, in microseconds.
    QPixmapCache::setCacheLimit(0);
    app.setFont(ui::toQFont({QStringLiteral("宋体"), 9}));
    app.setWindowIcon(windowIcon());
    app.setApplicationName(QStringLiteral("ncre2c"));
    // The installation folder "C:\二级C", with the paper folders (答案, 考生文件夹, 原始素材), is
    // the content folder's "papers".
    ui::setInstallRootFolder(QDir(content::contentDir()).absoluteFilePath(QStringLiteral("papers")));
}

void loadAllContent() {
    syllabusTree(), syllabusText();
    practice::fillInBank();
    practice::errorFixBank(), practice::programmingBank();
    practice::loadChoiceBanks();
    chaptertest::chapterTestBank(), chaptertest::scoringTables(), chaptertest::reviewBank();
    exam::examIntroduction();
    exam::operationBank();
    exam::loadPaperBanks();
}

void reportContentProblems() {
    const QStringList& problems = content::contentProblems();
    if (problems.isEmpty()) return;
    QString text = QStringLiteral("以下内容文件缺失或已损坏，相关题目将无法显示：\n\n");
    text += problems.join(QLatin1Char('\n'));
    text += QStringLiteral("\n\n程序的其余部分可以照常使用。");
    ui::platform().messageBox({text, ui::MsgButtons::Ok, ui::MsgIcon::Exclamation, QStringLiteral("内容文件")});
}

} // namespace shell
