// Platform services: where Windows paths land, the file manager's command line, and the
// recording double that tests use.

#include "support/harness.h"

class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void windowsPathsMapToLocalFolders_data() {
        QTest::addColumn<QString>("windows");
        QTest::addColumn<QString>("local");
        QTest::newRow("install root") << QStringLiteral("C:\\二级C\\答案\\模拟考试\\第3套") << QStringLiteral("/inst/答案/模拟考试/第3套");
        QTest::newRow("install root, lower case drive") << QStringLiteral("c:\\二级c\\考生文件夹") << QStringLiteral("/inst/考生文件夹");
        QTest::newRow("other folder of drive C") << QStringLiteral("c:\\wexam\\24010001") << QStringLiteral("/drivec/wexam/24010001");
        QTest::newRow("drive root") << QStringLiteral("c:\\") << QStringLiteral("/drivec");
        QTest::newRow("climbing out") << QStringLiteral("c:\\wexam\\..\\..\\etc") << QString();
        QTest::newRow("other drive") << QStringLiteral("D:\\data") << QString();
        QTest::newRow("relative") << QStringLiteral("wexam") << QString();
    }
    void windowsPathsMapToLocalFolders() {
        QFETCH(QString, windows);
        QFETCH(QString, local);
        qputenv("NCRE2C_INSTALL_ROOT", "/inst");
        qputenv("NCRE2C_DRIVE_C", "/drivec");
        QCOMPARE(ui::localPathFor(windows), local);
    }

    void fileManagerGetsOneArgumentAndNoShell() {
        qputenv("NCRE2C_INSTALL_ROOT", "/inst");
        QCOMPARE(ui::fileManagerArguments(QStringLiteral("explorer /n,C:\\二级C\\答案\\模拟考试\\第1套")),
                 QStringList{QStringLiteral("file:///inst/答案/模拟考试/第1套")});
        // A folder name with shell characters stays one argument of a file URL.
        const QStringList odd = ui::fileManagerArguments(QStringLiteral("explorer /n,C:\\二级C\\a;rm -rf $HOME"));
        QCOMPARE(odd.size(), 1);
        QVERIFY(odd.first().startsWith(QStringLiteral("file:///inst/a")));
        QVERIFY(ui::fileManagerArguments(QStringLiteral("cmd /c dir")).isEmpty());
        QVERIFY(ui::fileManagerArguments(QStringLiteral("explorer /n,\\\\server\\share")).isEmpty());
    }

    // The installation folder is the content folder's "papers": the three folders of 第1套 are
    // there, and a paper without material has none.
    void installRootHoldsThePapersFolders() {
        qunsetenv("NCRE2C_INSTALL_ROOT");
        ui::DesktopPlatform p;
        for (const QString kind : {QStringLiteral("答案"), QStringLiteral("考生文件夹"), QStringLiteral("原始素材")}) {
            const QString paper = QStringLiteral("C:\\二级C\\%1\\模拟考试\\").arg(kind);
            QVERIFY2(p.folderExists(paper + QStringLiteral("第1套\\blank1")), qPrintable(paper));
            QVERIFY2(!p.folderExists(paper + QStringLiteral("第2套")), qPrintable(paper));
        }
    }

    void recordingPlatformScriptsAnswersAndRecordsCalls() {
        auto& rec = check::freshRun();
        rec.answers = {ui::MsgAnswer::No};
        QCOMPARE(ui::platform().messageBox({QStringLiteral("确定退出吗？"), ui::MsgButtons::YesNo, ui::MsgIcon::Question, QStringLiteral("提示")}),
                 ui::MsgAnswer::No);
        QCOMPARE(ui::platform().messageBox({QStringLiteral("x"), ui::MsgButtons::Ok, ui::MsgIcon::None, QString()}),
                 ui::MsgAnswer::Ok);
        QCOMPARE(rec.messages.size(), size_t(2));
        QCOMPARE(rec.messages[0].title, QStringLiteral("提示"));
        QVERIFY(!ui::platform().folderExists(QStringLiteral("c:\\wexam")));
        ui::platform().makeFolder(QStringLiteral("c:\\wexam"));
        QVERIFY(ui::platform().folderExists(QStringLiteral("C:\\WEXAM")));
        rec.randoms = {0.5};
        ui::platform().randomize();
        QCOMPARE(ui::platform().rnd(), 0.5);
        QCOMPARE(rec.randomizeCalls, 1);
    }

    void desktopRandomNumbersStayInRange() {
        ui::DesktopPlatform p;
        p.randomize();
        for (int i = 0; i < 10000; ++i) {
            const double r = p.rnd();
            QVERIFY(r >= 0 && r < 1);
        }
    }
};

NCRE_TEST_MAIN(PlatformTest)
#include "test_platform.moc"
