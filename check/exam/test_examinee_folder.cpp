// The examinee folder: the exact folder calls from each starting state, a file or a missing root
// where a folder would be made, and the real folders on disk in the per-user drive C.

#include "support/harness.h"

#include "exam/entry/examinee_folder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace exam;
using ui::form;

namespace {

// Runs the real desktop platform with drive C in a folder of its own, and puts the current folder
// and the recording platform back afterwards.
class RealDriveC {
public:
    explicit RealDriveC(const QString& driveC) : cwd_(QDir::currentPath()) {
        qputenv("NCRE2C_DRIVE_C", driveC.toLocal8Bit());
        previous_ = ui::setPlatform(std::make_unique<ui::DesktopPlatform>());
    }
    ~RealDriveC() {
        ui::setPlatform(std::move(previous_));
        qunsetenv("NCRE2C_DRIVE_C");
        QDir::setCurrent(cwd_);
    }
    RealDriveC(const RealDriveC&) = delete;
    RealDriveC& operator=(const RealDriveC&) = delete;

private:
    QString cwd_;
    std::unique_ptr<ui::Platform> previous_;
};

} // namespace

class ExamineeFolderTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void callsFromEachStartingState_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("the examinee folder exists")
            << QStringList{"c:\\", "c:\\wexam", "c:\\wexam\\24010001"} << QStringList{}
            << QStringList{"exists c:\\wexam\\24010001", "cd c:\\wexam\\24010001"};
        QTest::newRow("only c:\\wexam exists")
            << QStringList{"c:\\", "c:\\wexam"} << QStringList{}
            << QStringList{"exists c:\\wexam\\24010001", "exists c:\\wexam", "cd c:\\wexam",
                           "make c:\\wexam\\24010001", "cd c:\\wexam\\24010001"};
        QTest::newRow("neither exists")
            << QStringList{"c:\\"} << QStringList{}
            << QStringList{"exists c:\\wexam\\24010001", "exists c:\\wexam", "cd c:\\",          "make c:\\wexam",
                           "cd c:\\wexam",              "make c:\\wexam\\24010001", "cd c:\\wexam\\24010001"};
        QTest::newRow("a file named wexam: nothing more after the failed make")
            << QStringList{"c:\\"} << QStringList{"c:\\wexam"}
            << QStringList{"exists c:\\wexam\\24010001", "exists c:\\wexam", "cd c:\\", "make c:\\wexam"};
        QTest::newRow("a file named 24010001: never entered")
            << QStringList{"c:\\", "c:\\wexam"} << QStringList{"c:\\wexam\\24010001"}
            << QStringList{"exists c:\\wexam\\24010001", "exists c:\\wexam", "cd c:\\wexam",
                           "make c:\\wexam\\24010001"};
    }
    void callsFromEachStartingState() {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, files);
        QFETCH(QStringList, calls);
        auto& rec = check::freshRun();
        rec.folders = folders;
        rec.files = files;
        // The time-out's way: hiding the never-shown Form16 loads it, and the load prepares.
        form<Form16>().Hide();
        form<Form16>().Unload();
        QCOMPARE(rec.folderCalls, calls);
        QVERIFY(!form<Form16>().loaded());
        // A second run starts again from the tests.
        rec.folderCalls.clear();
        PrepareExamineeFolder();
        QCOMPARE(rec.folderCalls.first(), QStringLiteral("exists c:\\wexam\\24010001"));
        QVERIFY(check::visibleNames().isEmpty());
        check::settle();
    }

    void realFoldersAreMadeInTheUsersDriveCAndEntered_data() {
        QTest::addColumn<QString>("before"); // a folder made before the run, or none
        QTest::newRow("first run: not even the folder of drive C") << "";
        QTest::newRow("wexam holds other folders") << "c/wexam/other";
    }
    void realFoldersAreMadeInTheUsersDriveCAndEntered() {
        QFETCH(QString, before);
        QTemporaryDir drive;
        QVERIFY(drive.isValid());
        const QString c = drive.path() + QStringLiteral("/c");
        RealDriveC real(c);
        if (!before.isEmpty()) QVERIFY(QDir().mkpath(drive.filePath(before)));
        PrepareExamineeFolder();
        const QString examinee = c + QStringLiteral("/wexam/24010001");
        QVERIFY(QDir(examinee).exists());
        QVERIFY(QDir(examinee).isEmpty());
        if (!before.isEmpty()) QVERIFY(QDir(drive.filePath(before)).exists()); // the rest left as it was
        QCOMPARE(QDir::currentPath(), QDir(examinee).canonicalPath());

        // Removed while the program runs: made again at the next run.
        QDir::setCurrent(drive.path());
        QVERIFY(QDir(examinee).removeRecursively());
        PrepareExamineeFolder();
        QVERIFY(QDir(examinee).exists());
    }

    void realFoldersThatCannotBeMadeAreSkipped_data() {
        QTest::addColumn<QString>("fileAt"); // relative to the temporary folder
        QTest::addColumn<QString>("driveC");
        QTest::newRow("a file in the place of wexam") << "c/wexam" << "c";
        QTest::newRow("a file in the place of 24010001") << "c/wexam/24010001" << "c";
        QTest::newRow("drive C is a file") << "c" << "c";
        QTest::newRow("no such drive root") << "blocker" << "blocker/c";
    }
    void realFoldersThatCannotBeMadeAreSkipped() {
        QFETCH(QString, fileAt);
        QFETCH(QString, driveC);
        QTemporaryDir drive;
        QVERIFY(drive.isValid());
        const QString file = drive.filePath(fileAt);
        QVERIFY(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        {
            RealDriveC real(drive.filePath(driveC));
            PrepareExamineeFolder(); // no crash, no message
            // At most a folder on the way was entered, never the examinee folder.
            QVERIFY(!QDir::currentPath().endsWith(QStringLiteral("24010001")));
        }
        QVERIFY(QFileInfo(file).isFile()); // the file untouched
        QVERIFY(!QFileInfo::exists(drive.filePath(driveC) + QStringLiteral("/wexam/24010001")) ||
                QFileInfo(drive.filePath(driveC) + QStringLiteral("/wexam/24010001")).isFile());
    }
};

NCRE_TEST_MAIN(ExamineeFolderTest)
#include "test_examinee_folder.moc"
