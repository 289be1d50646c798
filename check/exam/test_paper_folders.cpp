// The paper folders: the command line built from the list's own title only, for "第1套" ..
// "第120套" exactly; the box of a paper without its folders; and the folder hot spots of the exam
// main window, which mark their question answered first, also when nothing opens.

#include "support/harness.h"

#include "shell/mode_choice.h"

#include "exam/entry/handin_sheet.h"
#include "exam/entry/run_windows.h"
#include "exam/entry/set_chooser.h"
#include "exam/operation/main_window.h"
#include "exam/operation/paper_folders.h"

using namespace exam;
using ui::form;

namespace {

const QString Kinds[3] = {AnswerFolder, MaterialFolder, OriginalFolder};

// The folders of the first paper, as the installation ships them.
void firstPaperFolders(ui::RecordingPlatform& rec) {
    for (const QString& kind : Kinds) rec.folders << (QStringLiteral("c:\\二级c\\") + kind + QStringLiteral("\\模拟考试\\第1套"));
}

bool answered(int n) {
    Form15& sheet = form<Form15>();
    return sheet.Label3(n).BackColor() == AnsweredBackColor;
}

// A platform whose folders are the real installation's; it starts nothing.
class InstalledFolders : public ui::DesktopPlatform {
public:
    QStringList processes;
    std::vector<ui::MessageBoxCall> messages;
    void startProcess(const QString& commandLine) override { processes << commandLine; }
    ui::MsgAnswer messageBox(const ui::MessageBoxCall& call) override {
        messages.push_back(call);
        return ui::MsgAnswer::Ok;
    }
};

} // namespace

class PaperFoldersTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    // Every kind with every title: the exact command line, or nothing.
    void commandLines_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("folder"); // the last segment of the path; "" when nothing opens
        QTest::newRow("第1套") << "第1套" << "第1套";
        QTest::newRow("第2套") << "第2套" << "第2套";
        QTest::newRow("第57套") << "第57套" << "第57套";
        QTest::newRow("第120套") << "第120套" << "第120套";
        QTest::newRow("第121套") << "第121套" << "";
        QTest::newRow("第0套") << "第0套" << "";
        QTest::newRow("第01套") << "第01套" << "";
        QTest::newRow("a trailing blank") << "第5套 " << "";
        QTest::newRow("a leading blank") << " 第5套" << "";
        QTest::newRow("a full-width digit") << "第１套" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("climbing out") << "第1套\\..\\.." << "";
        QTest::newRow("a second command") << "第1套 & x" << "";
        QTest::newRow("a separator") << "第1套;x" << "";
        QTest::newRow("a line break") << "第1套\nx" << "";
        QTest::newRow("an older record's title") << "全真模拟试题（第2套）" << "";
    }
    void commandLines() {
        QFETCH(QString, title);
        QFETCH(QString, folder);
        for (const QString& kind : Kinds) {
            const std::optional<QString> line = paperFolderCommandLine(kind, title);
            if (folder.isEmpty()) {
                QVERIFY2(!line, qPrintable(kind));
                continue;
            }
            QVERIFY(line);
            QCOMPARE(*line, QStringLiteral("explorer /n,C:\\二级C\\") + kind + QStringLiteral("\\模拟考试\\") + folder);
        }
    }

    // The current title decides: a folder that is there opens, one that is not gets the box, a
    // text that is no title does nothing at all.
    void openingTheCurrentPapersFolder_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("processes");
        QTest::addColumn<QString>("box");
        QTest::newRow("第1套, 原始素材") << "第1套" << OriginalFolder << QStringList{"explorer /n,C:\\二级C\\原始素材\\模拟考试\\第1套"}
                                       << "";
        QTest::newRow("第1套, 答案") << "第1套" << AnswerFolder << QStringList{"explorer /n,C:\\二级C\\答案\\模拟考试\\第1套"} << "";
        QTest::newRow("第57套, 考生文件夹: no folder")
            << "第57套" << MaterialFolder << QStringList{}
            << "“第57套”没有配套的“考生文件夹”文件夹：只有“第1套”附带考生文件夹、原始素材和答案。\n\n"
               "请在自己的C语言开发环境中按题目要求编写程序；参考答案可在“试题分析”和成绩单中查看。";
        QTest::newRow("第120套, 答案: no folder")
            << "第120套" << AnswerFolder << QStringList{}
            << "“第120套”没有配套的“答案”文件夹：只有“第1套”附带考生文件夹、原始素材和答案。\n\n"
               "请在自己的C语言开发环境中按题目要求编写程序；参考答案可在“试题分析”和成绩单中查看。";
        QTest::newRow("a typed text") << "第1套 " << AnswerFolder << QStringList{} << "";
        // In the exam the 试题分析 buttons are hidden: the box names only the report.
        QTest::newRow("第57套, 考生文件夹, in the exam")
            << "第57套" << MaterialFolder << QStringList{}
            << "“第57套”没有配套的“考生文件夹”文件夹：只有“第1套”附带考生文件夹、原始素材和答案。\n\n"
               "请在自己的C语言开发环境中按题目要求编写程序；参考答案可在成绩单中查看。";
    }
    void openingTheCurrentPapersFolder() {
        QFETCH(QString, title);
        QFETCH(QString, kind);
        QFETCH(QStringList, processes);
        QFETCH(QString, box);
        auto& rec = check::freshRun();
        if (QByteArray(QTest::currentDataTag()).endsWith("in the exam")) form<shell::Form33>().Option1(1).setValue(true);
        firstPaperFolders(rec);
        form<Form10>().Combo1().setText(title);
        rec.folderCalls.clear();
        OpenPaperFolder(kind);
        QCOMPARE(rec.processes, processes);
        if (box.isEmpty()) {
            QVERIFY(rec.messages.empty());
        } else {
            QCOMPARE(int(rec.messages.size()), 1);
            const ui::MessageBoxCall& m = rec.messages.front();
            QCOMPARE(m.text, box);
            QCOMPARE(int(m.buttons), int(ui::MsgButtons::Ok));
            QCOMPARE(int(m.icon), int(ui::MsgIcon::Information));
            QCOMPARE(m.title, QString()); // the program's own title
        }
        if (!paperNumberOf(title)) QVERIFY(rec.folderCalls.isEmpty()); // not even looked for
    }

    // With the folders that ship: the first paper's open, another paper's get the box.
    void theInstalledFolders() {
        auto p = std::make_unique<InstalledFolders>();
        InstalledFolders& installed = *p;
        ui::setPlatform(std::move(p));
        for (const QString& kind : Kinds) {
            form<Form10>().Combo1().setText(QStringLiteral("第1套"));
            OpenPaperFolder(kind);
            form<Form10>().Combo1().setText(QStringLiteral("第2套"));
            OpenPaperFolder(kind);
        }
        QCOMPARE(installed.processes.size(), 3);
        QCOMPARE(int(installed.messages.size()), 3);
        for (const QString& line : installed.processes) QVERIFY(line.endsWith(QStringLiteral("\\第1套")));
        for (const auto& m : installed.messages) QVERIFY(m.text.startsWith(QStringLiteral("“第2套”")));
    }

    // Each folder hot spot marks its page's question answered, then opens its kind of folder.
    void folderHotSpotsMarkTheirQuestion_data() {
        QTest::addColumn<bool>("material"); // Image5 (考生文件夹), else Image6 (查看原始素材)
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("question");
        QTest::newRow("考生文件夹 on 程序填空题, Image5(0)") << true << 0 << 41;
        QTest::newRow("考生文件夹 on 程序修改题, Image5(1)") << true << 1 << 42;
        QTest::newRow("考生文件夹 on 程序设计题, Image5(2)") << true << 2 << 43;
        QTest::newRow("查看原始素材 on 程序填空题, Image6(1)") << false << 1 << 41;
        QTest::newRow("查看原始素材 on 程序修改题, Image6(2)") << false << 2 << 42;
        QTest::newRow("查看原始素材 on 程序设计题, Image6(0)") << false << 0 << 43;
    }
    void folderHotSpotsMarkTheirQuestion() {
        QFETCH(bool, material);
        QFETCH(int, index);
        QFETCH(int, question);
        for (const QString& title : {QStringLiteral("第1套"), QStringLiteral("第1套 ")}) {
            auto& rec = check::freshRun();
            firstPaperFolders(rec);
            form<Form10>().Combo1().setText(title);
            Form43& w = form<Form43>();
            w.Show();
            switch (question) { // the page of the hot spot
            case 41: w.Image13_Click(0); break;
            case 42: w.Image14_Click(0); break;
            default: w.Image15_Click(0); break;
            }
            ui::Image& spot = material ? w.Image5(index) : w.Image6(index);
            QVERIFY(spot.isVisibleTo(w.window()));
            check::click(&spot);
            for (int n = 1; n <= 43; ++n) QCOMPARE(answered(n), n == question);
            Form15& sheet = form<Form15>();
            QCOMPARE(sheet.Label3(question).ForeColor(), ui::VbColor(0x000000FF));
            QCOMPARE(sheet.Shape2(question).FillStyle(), 0);
            QCOMPARE(sheet.Shape2(question).FillColor(), ui::VbColor(0x0000FF00));
            QVERIFY(!sheet.visible());
            const QString kind = material ? MaterialFolder : OriginalFolder;
            const QStringList opened = title == QStringLiteral("第1套")
                                           ? QStringList{QStringLiteral("explorer /n,C:\\二级C\\") + kind + QStringLiteral("\\模拟考试\\第1套")}
                                           : QStringList{};
            QCOMPARE(rec.processes, opened); // the mark stays whether or not anything opens
            QVERIFY(rec.messages.empty());
            // A second click starts the file manager again and changes no mark.
            check::click(&spot);
            QCOMPARE(rec.processes.size(), opened.size() * 2);
            for (int n = 41; n <= 43; ++n) QCOMPARE(answered(n), n == question);
        }
    }

    // The box of a paper without folders opens over the exam main window; the mark is made.
    void theBoxOfAPaperWithoutFoldersOpensOverTheWindow() {
        auto& rec = check::freshRun();
        form<Form10>().Combo1().setText(QStringLiteral("第33套"));
        Form43& w = form<Form43>();
        w.Show();
        w.Image15_Click(0);
        check::click(&w.Image6(0));
        QVERIFY(answered(43));
        QCOMPARE(int(rec.messages.size()), 1);
        QCOMPARE(rec.messages.front().owner, w.window());
        QVERIFY(rec.messages.front().text.startsWith(QStringLiteral("“第33套”没有配套的“原始素材”文件夹")));
        QVERIFY(rec.processes.isEmpty());
    }
};

NCRE_TEST_MAIN(PaperFoldersTest)
#include "test_paper_folders.moc"
