// The shell windows when the syllabus files are missing: each file is reported once, and the
// program runs on with an empty tree and an empty syllabus text.

#include "support/harness.h"

#include "shell/main_menu.h"
#include "shell/study_hub.h"
#include "shell/syllabus_tree.h"
#include "shell/syllabus_window.h"

#include "practice/choice/choice_window.h"

#include <QTemporaryDir>

using namespace shell;
using ui::form;

class ShellWithoutContentTest : public QObject {
    Q_OBJECT

    QTemporaryDir empty_;

    static int problemsAbout(const QString& file) {
        int n = 0;
        for (const QString& p : content::contentProblems()) n += p.startsWith(file) ? 1 : 0;
        return n;
    }

private slots:
    void initTestCase() {
        QVERIFY(empty_.isValid());
        qputenv("NCRE2C_CONTENT_DIR", empty_.path().toLocal8Bit());
    }

    void eachMissingFileIsReportedOnce() {
        QVERIFY(syllabusTree().isEmpty());
        QVERIFY(syllabusTree().isEmpty());
        QVERIFY(syllabusText().isEmpty());
        QVERIFY(syllabusText().isEmpty());
        QCOMPARE(problemsAbout(QStringLiteral("shell/syllabus_tree.txt")), 1);
        QCOMPARE(problemsAbout(QStringLiteral("shell/syllabus.txt")), 1);
    }

    void theHubRunsOnWithEmptyLists() {
        check::freshRun();
        startProgram();
        check::click(&form<Form59>().Command2());
        Form2& hub = form<Form2>();
        QCOMPARE(hub.chosenChapter(), 16);
        QCOMPARE(hub.Optton(16).Caption(), QStringLiteral("数据结构与算法"));
        QCOMPARE(hub.List1().ListCount(), 0);
        QCOMPARE(hub.Text1().Text(), QString());
        check::click(&hub.Optton(3));
        QCOMPARE(hub.List1().ListCount(), 0);
        check::click(&hub.Command1());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form6"});
        QCOMPARE(form<practice::Form6>().Label3().Caption(), QStringLiteral("选择结构"));
        QCOMPARE(form<practice::Form6>().Label4().Caption(), QString());
    }

    void theSyllabusWindowOpensEmpty() {
        check::freshRun();
        startProgram();
        check::click(&form<Form59>().Command1());
        QVERIFY(form<Form21>().visible());
        QCOMPARE(form<Form21>().Text1().Text(), QString());
    }
};

NCRE_TEST_MAIN(ShellWithoutContentTest)
#include "test_shell_without_content.moc"
