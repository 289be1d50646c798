// Platform services: where Windows paths land, the file manager's command line, and the
// recording double that tests use.

#include "support/harness.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>
#include <QTemporaryDir>
#include <QFile>

// Receives the URLs the desktop's opener would have opened.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void caught(const QUrl& url) { urls << url; }
};
#include <QAbstractButton>
#include <QMessageBox>
#include <QScreen>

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
        const QStringList args = ui::fileManagerArguments(QStringLiteral("explorer /n,C:\\二级C\\答案\\模拟考试\\第1套"));
        QCOMPARE(args.size(), 1);
        QCOMPARE(QUrl(args.first(), QUrl::StrictMode).toLocalFile(), QStringLiteral("/inst/答案/模拟考试/第1套"));
        // A folder name with shell characters stays one argument of a file URL.
        const QStringList odd = ui::fileManagerArguments(QStringLiteral("explorer /n,C:\\二级C\\a;rm -rf $HOME"));
        QCOMPARE(odd.size(), 1);
        QVERIFY(odd.first().startsWith(QStringLiteral("file:///inst/a")));
        QVERIFY(ui::fileManagerArguments(QStringLiteral("cmd /c dir")).isEmpty());
        QVERIFY(ui::fileManagerArguments(QStringLiteral("explorer /n,\\\\server\\share")).isEmpty());
    }

    // The opener gets a well-formed file URL (fully encoded: no raw blank, "#", "%" or Chinese)
    // that decodes to the very folder, whatever the installation folder's path holds.
    void fileManagerUrlsAreFullyEncoded_data() {
        QTest::addColumn<QString>("root");
        QTest::newRow("plain") << QStringLiteral("/inst");
        QTest::newRow("a blank") << QStringLiteral("/home/王 小明/ncre2c papers");
        QTest::newRow("# and %") << QStringLiteral("/tmp/a#b/c%20d/100%");
        QTest::newRow("a question mark and a colon") << QStringLiteral("/tmp/x?y=1/c:d");
        QTest::newRow("all at once") << QStringLiteral("/tmp/二级 考试 #1/50% 完成");
    }
    void fileManagerUrlsAreFullyEncoded() {
        QFETCH(QString, root);
        qputenv("NCRE2C_INSTALL_ROOT", root.toLocal8Bit());
        const QStringList args = ui::fileManagerArguments(QStringLiteral("explorer /n,C:\\二级C\\原始素材\\模拟考试\\第1套"));
        QCOMPARE(args.size(), 1);
        const QString& url = args.first();
        for (const QChar c : url) QVERIFY2(c.unicode() > 32 && c.unicode() < 127, qPrintable(url));
        QVERIFY2(!url.contains(u'#') && !url.contains(u'?'), qPrintable(url));
        const QUrl parsed(url, QUrl::StrictMode);
        QVERIFY(parsed.isValid());
        QCOMPARE(parsed.toLocalFile(), root + QStringLiteral("/原始素材/模拟考试/第1套"));
    }

    // The real opener: the desktop's xdg-open gets the URL; where none can be started, the
    // examinee gets a box that names the folder instead of silence.
    void theDesktopOpenerOrABoxThatNamesTheFolder() {
        class Desktop : public ui::DesktopPlatform {
        public:
            std::vector<ui::MessageBoxCall> boxes;
            ui::MsgAnswer messageBox(const ui::MessageBoxCall& call) override {
                boxes.push_back(call);
                return ui::MsgAnswer::Ok;
            }
        } desktop;
        QTemporaryDir bin;
        const QString root = bin.filePath(QStringLiteral("安装 #1"));
        qputenv("NCRE2C_INSTALL_ROOT", root.toLocal8Bit());
        const QByteArray path = qgetenv("PATH");
        const QString command = QStringLiteral("explorer /n,C:\\二级C\\答案\\模拟考试\\第1套");
        const QString folder = root + QStringLiteral("/答案/模拟考试/第1套");

        // No opener on the PATH.
        qputenv("PATH", bin.path().toLocal8Bit());
        desktop.startProcess(command);
        QCOMPARE(int(desktop.boxes.size()), 1);
        QVERIFY2(desktop.boxes.front().text.contains(folder), qPrintable(desktop.boxes.front().text));
        QVERIFY(desktop.boxes.front().text.startsWith(QStringLiteral("无法打开文件夹")));

        // An opener that writes down its arguments.
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write("#!/bin/sh\nPATH=/usr/bin:/bin\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n");
        opener.close();
        opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        desktop.startProcess(command);
        qputenv("PATH", path);
        QFile args(opener.fileName() + QStringLiteral(".args"));
        QTRY_VERIFY_WITH_TIMEOUT(args.exists(), 10000); // the opener is a process of its own
        QVERIFY(args.open(QIODevice::ReadOnly));
        const QStringList got = QString::fromLocal8Bit(args.readAll()).split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(got.value(0), QStringLiteral("1")); // one argument
        QCOMPARE(QUrl(got.value(1), QUrl::StrictMode).toLocalFile(), folder);
        QCOMPARE(int(desktop.boxes.size()), 1); // no box this time
    }

    // The path settings may be relative or hold "..": they are made absolute and clean, against
    // the folder the program started in, so the file manager always gets an absolute file URL.
    void pathSettingsAreMadeAbsoluteAndClean() {
        const QString start = QDir::currentPath();
        qputenv("NCRE2C_INSTALL_ROOT", "inst/../papers/./x/..");
        qputenv("NCRE2C_DRIVE_C", "/tmp/a/../drivec/");
        QCOMPARE(ui::localPathFor(QStringLiteral("C:\\二级C\\答案")), QDir::cleanPath(start + QStringLiteral("/papers/答案")));
        QCOMPARE(ui::localPathFor(QStringLiteral("c:\\wexam")), QStringLiteral("/tmp/drivec/wexam"));
        // Still the same after the program has changed its current folder.
        QVERIFY(QDir::setCurrent(QDir::tempPath()));
        const QStringList args = ui::fileManagerArguments(QStringLiteral("explorer /n,C:\\二级C\\答案"));
        QDir::setCurrent(start);
        QCOMPARE(args.size(), 1);
        QCOMPARE(QUrl(args.first(), QUrl::StrictMode).toLocalFile(), QDir::cleanPath(start + QStringLiteral("/papers/答案")));
        QVERIFY(args.first().startsWith(QStringLiteral("file:///")));
    }

    // The real desktop platform hands the opener only web and mail links. The opener is caught
    // here by URL handlers for every scheme of the table, so nothing is really opened.
    void desktopOpensOnlyWebAndMailLinks_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << QStringLiteral("https://ncre2c.example.org") << true;
        QTest::newRow("http") << QStringLiteral("http://ncre2c.example.org/download") << true;
        QTest::newRow("HTTPS upper case") << QStringLiteral("HTTPS://ncre2c.example.org") << true;
        QTest::newRow("mailto") << QStringLiteral("mailto:ncre2c@example.org") << true;
        QTest::newRow("web chat link") << QStringLiteral("https://chat.example.org/msgrd?v=1&uin=800000000") << true;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("absolute path") << QStringLiteral("/usr/bin/xterm") << false;
        QTest::newRow("windows path") << QStringLiteral("C:\\Windows\\system32\\cmd.exe") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://example.org/x") << false;
        QTest::newRow("smb") << QStringLiteral("smb://server/share") << false;
        QTest::newRow("custom scheme") << QStringLiteral("tencent://message/?uin=800000000") << false;
        QTest::newRow("http without host") << QStringLiteral("http:///etc/passwd") << false;
        QTest::newRow("empty mailto") << QStringLiteral("mailto:") << false;
        QTest::newRow("empty") << QString() << false;
    }
    void desktopOpensOnlyWebAndMailLinks() {
        QFETCH(QString, target);
        QFETCH(bool, opened);
        UrlCatcher catcher;
        const QStringList schemes{"http", "https", "mailto", "file", "javascript", "ftp", "smb", "tencent", "c"};
        for (const QString& s : schemes) QDesktopServices::setUrlHandler(s, &catcher, "caught");
        ui::DesktopPlatform().shellOpen(nullptr, target, ui::ShowCommand::Normal);
        for (const QString& s : schemes) QDesktopServices::unsetUrlHandler(s);
        QCOMPARE(ui::isOpenableLink(target), opened);
        QCOMPARE(catcher.urls.size(), opened ? 1 : 0);
        if (opened) QCOMPARE(catcher.urls.first().scheme().toLower(), QUrl(target).scheme().toLower());
    }

    // The installation folder is the content folder's "papers": the three folders of 第1套 are
    // there, and a paper without material has none.
    void installRootHoldsThePapersFolders() {
        qunsetenv("NCRE2C_INSTALL_ROOT");
        ui::DesktopPlatform p;
        for (const QString& kind : {QStringLiteral("答案"), QStringLiteral("考生文件夹"), QStringLiteral("原始素材")}) {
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

    // The dialog a message box call makes on the desktop: its buttons in order, the default one
    // (what Enter presses), plain text as given, the title and the window it opens over.
    void messageBoxDialogs_data() {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("defaultText");
        using B = ui::MsgButtons;
        using D = ui::MsgDefault;
        QTest::newRow("OK") << int(B::Ok) << int(D::First) << QStringList{"确定"} << QStringLiteral("确定");
        QTest::newRow("OK and Cancel") << int(B::OkCancel) << int(D::First) << QStringList{"确定", "取消"} << QStringLiteral("确定");
        QTest::newRow("Yes and No") << int(B::YesNo) << int(D::First) << QStringList{"是(Y)", "否(N)"} << QStringLiteral("是(Y)");
        QTest::newRow("Yes and No, No first") << int(B::YesNo) << int(D::Second) << QStringList{"是(Y)", "否(N)"}
                                              << QStringLiteral("否(N)");
        QTest::newRow("a default past the last button") << int(B::Ok) << int(D::Third) << QStringList{"确定"}
                                                        << QStringLiteral("确定");
    }
    void messageBoxDialogs() {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(QStringList, texts);
        QFETCH(QString, defaultText);
        QWidget owner;
        const QString text = QStringLiteral("准考证号：<b>1</b>&x不存在\n第二行");
        std::vector<std::pair<QAbstractButton*, ui::MsgAnswer>> answers;
        std::unique_ptr<QMessageBox> box(ui::makeMessageBox(
            {text, ui::MsgButtons(buttons), ui::MsgIcon::Exclamation, QStringLiteral("全国计算机等级考试"),
             ui::MsgDefault(defaultButton), &owner},
            &answers));
        QStringList made;
        for (auto& [button, answer] : answers) made << button->text();
        QCOMPARE(made, texts);
        QVERIFY(box->defaultButton());
        QCOMPARE(box->defaultButton()->text(), defaultText);
        QCOMPARE(box->text(), text);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->windowTitle(), QStringLiteral("全国计算机等级考试"));
        QCOMPARE(box->icon(), QMessageBox::Warning);
        QCOMPARE(box->parentWidget(), &owner);
        box.reset(); // before its owner goes
    }

    // A box whose text repeats what the examinee typed (up to 65,535 characters) keeps within
    // the screen, its buttons in reach: a text too long is shown cut in the middle with "…". A
    // text that fits is shown as it is.
    void messageBoxesKeepWithinTheScreen_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        const QString ticket = QStringLiteral("准考证号“%1”不存在，请重新输入！");
        QTest::newRow("a short text") << ticket.arg(QStringLiteral("358627415368")) << false;
        QTest::newRow("words with spaces") << ticket.arg(QStringLiteral("1234 5678 ").repeated(3000)) << true;
        QTest::newRow("digits without a break") << ticket.arg(QString(65535, u'7')) << true;
        QTest::newRow("Chinese without a break") << ticket.arg(QStringLiteral("考试").repeated(20000)) << true;
        QTest::newRow("many lines") << ticket.arg(QStringLiteral("第一行\n").repeated(3000)) << true;
    }
    void messageBoxesKeepWithinTheScreen() {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        std::vector<std::pair<QAbstractButton*, ui::MsgAnswer>> answers;
        std::unique_ptr<QMessageBox> box(ui::makeMessageBox(
            {text, ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation, QStringLiteral("全国计算机等级考试")}, &answers));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY2(screen.contains(box->frameGeometry()), qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(box->width())
                                                                     .arg(box->height()).arg(box->x()).arg(box->y())));
        for (auto& [button, answer] : answers) {
            QVERIFY(button->isVisible());
            QVERIFY(box->rect().contains(QRect(button->mapTo(box.get(), QPoint(0, 0)), button->size())));
        }
        if (!cut) {
            QCOMPARE(box->text(), text);
            return;
        }
        const QString shown = box->text();
        QVERIFY(shown.size() < text.size());
        const qsizetype mark = shown.indexOf(QChar(0x2026));
        QVERIFY(mark > 0);
        QVERIFY(text.startsWith(shown.left(mark)));
        QVERIFY(text.endsWith(shown.mid(mark + 1)));
        QVERIFY(shown.endsWith(QStringLiteral("”不存在，请重新输入！"))); // the end of the message stays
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
