// The program's start on a machine without a Chinese font: one line on the error output names
// what to install, and the program goes on; with the fonts installed it says nothing of fonts.

#include "support/harness.h"

#include <QProcess>
#include <QTemporaryDir>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void aMissingChineseFontIsNamedOnce_data() {
        QTest::addColumn<bool>("fonts");
        QTest::newRow("no font at all") << false;
        QTest::newRow("the fonts installed") << true;
    }
    void aMissingChineseFontIsNamedOnce() {
        QFETCH(bool, fonts);
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("NCRE2C_EXIT_WHEN_SHOWN"), QStringLiteral("1"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
        if (!fonts) {
            // A font configuration that knows no font folder.
            QFile config(dir.filePath(QStringLiteral("fonts.conf")));
            QVERIFY(config.open(QIODevice::WriteOnly));
            config.write("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>" + QFile::encodeName(dir.path()) +
                         "/cache</cachedir></fontconfig>\n");
            config.close();
            env.insert(QStringLiteral("FONTCONFIG_FILE"), config.fileName());
        }
        QProcess program;
        program.setProcessEnvironment(env);
        program.start(QStringLiteral(NCRE2C_PROGRAM), {});
        QVERIFY(program.waitForFinished(120000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0); // it went on, to the main menu
        const QStringList notices = QString::fromLocal8Bit(program.readAllStandardError())
                                        .split(u'\n')
                                        .filter(QStringLiteral("fonts-noto-cjk"));
        QCOMPARE(notices.size(), fonts ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "test_startup.moc"
