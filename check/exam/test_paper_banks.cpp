// The paper choice banks: the content file's rules and what a damaged file gives, the shipped
// banks, and the bank windows' load: exactly the 280 entries of the matching paper, only on an
// exact title, only on a fresh load.

#include "support/harness.h"

#include "exam/choice/bank_windows.h"
#include "exam/choice/paper_bank.h"
#include "exam/entry/set_chooser.h"
#include "shell/state.h"

#include <QTemporaryDir>

using namespace exam;
using ui::form;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A sound bank file holding `papers`, every question with a stem of two lines, options with the
// paper's prefixes, a key and an analysis; texts name their paper and question.
QString bankFile(const QStringList& papers) {
    QString out = QStringLiteral("# test bank\n");
    for (int p = 0; p < papers.size(); ++p) {
        out += QStringLiteral("@paper \"%1\"\n").arg(papers[p]);
        for (int k = 1; k <= PaperQuestions; ++k) {
            out += QStringLiteral("@q %1\n@stem\n|卷%2题%3 有以下程序 \n|  x = a & b;\n").arg(k).arg(p).arg(k);
            for (const char* letter : {"A", "B", "C", "D"})
                out += QStringLiteral("@%1\n|（%1）卷%2选项%3\n").arg(QLatin1String(letter)).arg(p).arg(k);
            out += QStringLiteral("@key %1\n@analysis\n|分析%2-%3\n\n").arg(QChar(u'A' + k % 4)).arg(p).arg(k);
        }
    }
    return out;
}

PaperBank build(const QString& file, const QStringList& papers, QStringList* problems) {
    const content::ParseResult parsed = content::parseRecords(file.toUtf8());
    if (!parsed.ok()) {
        *problems << parsed.error;
        return {};
    }
    return buildPaperBank(parsed.records, papers, problems);
}

// Sentinels in every entry of the exam item table, so that any write shows.
void fillTable(const QString& mark) {
    auto& s = shell::Module1();
    for (shell::ExamTable* t : {&s.ExamStem, &s.ExamOptionA, &s.ExamOptionB, &s.ExamOptionC, &s.ExamOptionD,
                                &s.ExamAnswerKey, &s.ExamAnalysis})
        for (size_t i = 0; i < t->size(); ++i) (*t)[i] = QStringLiteral("%1%2").arg(mark).arg(i);
}

// Entries 1..40 of all seven tables hold `paper`; when `others` is given, every other entry
// still holds its sentinel.
void checkTable(const Paper& paper, const QString& others = QString()) {
    const auto& s = shell::Module1();
    for (int k = 1; k <= PaperQuestions; ++k) {
        const PaperQuestion& q = paper.questions[size_t(k - 1)];
        QCOMPARE(s.ExamStem[k], q.stem);
        QCOMPARE(s.ExamOptionA[k], q.options[0]);
        QCOMPARE(s.ExamOptionB[k], q.options[1]);
        QCOMPARE(s.ExamOptionC[k], q.options[2]);
        QCOMPARE(s.ExamOptionD[k], q.options[3]);
        QCOMPARE(s.ExamAnswerKey[k], q.key);
        QCOMPARE(s.ExamAnalysis[k], q.analysis);
    }
    if (others.isEmpty()) return;
    for (const shell::ExamTable* t : {&s.ExamStem, &s.ExamOptionA, &s.ExamOptionB, &s.ExamOptionC, &s.ExamOptionD,
                                      &s.ExamAnswerKey, &s.ExamAnalysis})
        for (int i : {0, 41, 42, 43, 44, 50}) QCOMPARE((*t)[size_t(i)], QStringLiteral("%1%2").arg(others).arg(i));
}

// A bank window whose bank is damaged (empty) but whose papers are Form11's.
class DamagedBank : public ExamChoiceBank {
public:
    DamagedBank() : ExamChoiceBank(QStringLiteral("DamagedBank")) {}
    QStringList paperNames() const override { return form11Papers(); }
    const PaperBank& bank() const override {
        static const PaperBank empty;
        return empty;
    }

protected:
    void build(ui::Design& d) override { d.window(QStringLiteral("提示"), {0, 0, 8460, 3240}, ui::Border::FixedSingle); }
};

void setPaper(const QString& title) { form<Form10>().Combo1().setText(title); }

} // namespace

class PaperBanksTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }
    void cleanup() { check::settle(); }

    void aSoundFileGivesEveryTextAsWritten() {
        const QStringList papers{QStringLiteral("甲卷"), QStringLiteral("乙卷")};
        QStringList problems;
        const PaperBank bank = build(bankFile(papers), papers, &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(int(bank.papers.size()), 2);
        const Paper* second = bank.find(QStringLiteral("乙卷"));
        QVERIFY(second);
        const PaperQuestion& q = second->questions[6];
        // Lines joined by CR LF, blanks and "&" kept, nothing before the first line or after the last.
        QCOMPARE(q.stem, QStringLiteral("卷1题7 有以下程序 ") + CrLf + QStringLiteral("  x = a & b;"));
        QCOMPARE(q.options[3], QStringLiteral("（D）卷1选项7"));
        QCOMPARE(q.key, QStringLiteral("D"));
        QCOMPARE(q.analysis, QStringLiteral("分析1-7"));
        QVERIFY(!bank.find(QStringLiteral("乙卷 ")));
        QVERIFY(!bank.find(QStringLiteral("丙卷")));
    }

    // The file holds exactly the bank's papers.
    void missingAndExtraPapers() {
        QStringList problems;
        QVERIFY(build(bankFile({QStringLiteral("甲卷")}), {QStringLiteral("甲卷"), QStringLiteral("乙卷")}, &problems).empty());
        QCOMPARE(problems, QStringList{QStringLiteral("文件结尾：缺少试卷“乙卷”")});
        problems.clear();
        QVERIFY(build(bankFile({QStringLiteral("甲卷"), QStringLiteral("乙卷")}), {QStringLiteral("甲卷")}, &problems).empty());
        QVERIFY2(problems.value(0).contains(QStringLiteral("多出的试卷“乙卷”")), qPrintable(problems.join('\n')));
    }

    // Each broken rule gives an empty bank and a problem that says what and where.
    void brokenRules_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("problem");
        QTest::newRow("papers out of order") << QStringLiteral("@paper \"甲卷\"") << QStringLiteral("@paper \"丙卷\"")
                                             << QStringLiteral("试卷应为“甲卷”，却是“丙卷”");
        QTest::newRow("39 questions") << QStringLiteral("@q 40\n") << QStringLiteral("@q 39\n") << QStringLiteral("题号应为 40，却是 39");
        QTest::newRow("a number skipped") << QStringLiteral("@q 2\n") << QStringLiteral("@q 3\n") << QStringLiteral("题号应为 2，却是 3");
        QTest::newRow("a key missing") << QStringLiteral("@key B\n") << QString() << QStringLiteral("缺少 @key");
        QTest::newRow("a lower-case key") << QStringLiteral("@key B\n") << QStringLiteral("@key b\n") << QStringLiteral("@key 的答案须为");
        QTest::newRow("an empty text") << QStringLiteral("|分析0-5\n") << QStringLiteral("|\n") << QStringLiteral("有空文本或空行");
        QTest::newRow("a trailing empty line") << QStringLiteral("|分析0-5\n") << QStringLiteral("|分析0-5\n|\n")
                                               << QStringLiteral("有空文本或空行");
        QTest::newRow("a leading empty line") << QStringLiteral("@stem\n|卷0题9") << QStringLiteral("@stem\n|\n|卷0题9")
                                              << QStringLiteral("有空文本或空行");
        QTest::newRow("an option without its prefix") << QStringLiteral("|（C）卷0选项3") << QStringLiteral("|(B)卷0选项3")
                                                      << QStringLiteral("选项 C 不以");
        QTest::newRow("an option twice") << QStringLiteral("@B\n|（B）卷0选项4\n")
                                         << QStringLiteral("@B\n|（B）卷0选项4\n@B\n|（B）又一个\n") << QStringLiteral("@B 重复");
        QTest::newRow("an unknown directive") << QStringLiteral("@key C\n") << QStringLiteral("@key C\n@note x\n")
                                              << QStringLiteral("无法识别的指令 @note");
        QTest::newRow("a text before any question") << QStringLiteral("@paper \"甲卷\"\n")
                                                    << QStringLiteral("@stem\n|无题\n@paper \"甲卷\"\n") << QStringLiteral("@stem 前没有 @q");
        QTest::newRow("a question before any paper") << QStringLiteral("@paper \"甲卷\"\n")
                                                     << QStringLiteral("@q 1\n@paper \"甲卷\"\n") << QStringLiteral("@q 前没有 @paper");
        QTest::newRow("a key with a text") << QStringLiteral("@key D\n") << QStringLiteral("@key D\n|D\n")
                                           << QStringLiteral("@key 的答案须为");
    }
    void brokenRules() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, problem);
        const QStringList papers{QStringLiteral("甲卷"), QStringLiteral("乙卷")};
        QString file = bankFile(papers);
        QVERIFY2(file.contains(from), qPrintable(from));
        file.replace(file.indexOf(from), from.size(), to);
        QStringList problems;
        const PaperBank bank = build(file, papers, &problems);
        QVERIFY(bank.empty());
        QVERIFY(!problems.isEmpty());
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
        QVERIFY2(problems.first().startsWith(QStringLiteral("第 ")) || problems.first().startsWith(QStringLiteral("文件结尾")),
                 qPrintable(problems.first()));
    }

    // A file that cannot be read is one problem naming it, and an empty bank.
    void anUnreadableFileIsReportedOnce() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("exam")));
        QFile broken(dir.filePath(QStringLiteral("exam/form11.txt")));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(bankFile(form11Papers()).left(5000).toUtf8()); // cut short
        broken.close();
        const QByteArray before = qgetenv("NCRE2C_CONTENT_DIR");
        qputenv("NCRE2C_CONTENT_DIR", QFile::encodeName(dir.path()));
        const int reported = int(content::contentProblems().size());
        QStringList problems;
        const PaperBank cut = loadPaperBank(Form11File, form11Papers(), &problems);
        const PaperBank missing = loadPaperBank(Form25File, form25Papers());
        qputenv("NCRE2C_CONTENT_DIR", before);
        QVERIFY(cut.empty());
        QVERIFY(missing.empty());
        QVERIFY(problems.size() >= 1);
        const QStringList now = content::contentProblems().mid(reported);
        QCOMPARE(now.size(), 2);
        QVERIFY2(now[0].startsWith(Form11File + QStringLiteral("：")), qPrintable(now[0]));
        QVERIFY2(now[1].startsWith(Form25File + QStringLiteral("：文件缺失")), qPrintable(now[1]));
    }

    void theShippedBanksHoldTheirPapers() {
        QCOMPARE(form11Papers(), (QStringList{"第1套", "第2套", "第3套"}));
        QCOMPARE(form25Papers(), (QStringList{"全真模拟试题（第1套）", "全真模拟试题（第14套）"}));
        for (const auto& [bank, names] : {std::pair{&form11Bank(), form11Papers()}, std::pair{&form25Bank(), form25Papers()}}) {
            QCOMPARE(int(bank->papers.size()), int(names.size()));
            for (const QString& name : names) {
                const Paper* p = bank->find(name);
                QVERIFY2(p, qPrintable(name));
                for (const PaperQuestion& q : p->questions) {
                    QVERIFY(QStringList({"A", "B", "C", "D"}).contains(q.key));
                    for (const QString& t : {q.stem, q.options[0], q.options[1], q.options[2], q.options[3], q.analysis})
                        QVERIFY(!t.isEmpty() && !t.startsWith(CrLf) && !t.endsWith(CrLf) && !t.contains(QLatin1Char('\t')));
                }
            }
        }
        // 第1套: question 24's options arrive as three lines each, question 23's analysis as four.
        const Paper& first = *form11Bank().find(QStringLiteral("第1套"));
        for (const QString& o : first.questions[23].options) QCOMPARE(o.split(CrLf).size(), 3);
        QCOMPARE(first.questions[22].analysis.split(CrLf).size(), 4);
        QCOMPARE(first.questions[0].options[0].left(3), QStringLiteral("(A)"));
        QCOMPARE(first.questions[10].options[0].left(3), QStringLiteral("（A）"));
    }

    // The bank window's load writes exactly the 280 entries of the current paper.
    void aLoadWritesExactlyThePaper() {
        fillTable(QStringLiteral("旧"));
        setPaper(QStringLiteral("第2套"));
        form<Form11>().Load();
        checkTable(*form11Bank().find(QStringLiteral("第2套")), QStringLiteral("旧"));
        QVERIFY(!form<Form11>().visible());

        // Another paper after a new load replaces all 280 entries.
        form<Form11>().Unload();
        setPaper(QStringLiteral("第3套"));
        form<Form11>().Load();
        form<Form11>().Unload();
        setPaper(QStringLiteral("第1套"));
        form<Form11>().Load();
        checkTable(*form11Bank().find(QStringLiteral("第1套")), QStringLiteral("旧"));
    }

    void aLoadedBankIsNotFilledAgain() {
        setPaper(QStringLiteral("第2套"));
        form<Form11>().Load();
        shell::Module1().ExamStem[5] = QStringLiteral("改过");
        setPaper(QStringLiteral("第3套"));
        form<Form11>().Load();
        form<Form11>().Show();
        form<Form11>().Hide();
        QCOMPARE(shell::Module1().ExamStem[5], QStringLiteral("改过"));
        QCOMPARE(shell::Module1().ExamStem[6], form11Bank().find(QStringLiteral("第2套"))->questions[5].stem);
    }

    // Only the exact title writes: no trimming, widths and zeros count.
    void onlyAnExactTitleWrites_data() {
        QTest::addColumn<QString>("title");
        for (const char* t : {" 第1套", "第1套 ", "第01套", "第１套", "第4套", "1", "", "全真模拟试题（第1套）"})
            QTest::newRow(t[0] ? t : "empty") << QString::fromUtf8(t);
    }
    void onlyAnExactTitleWrites() {
        QFETCH(QString, title);
        fillTable(QStringLiteral("旧"));
        setPaper(title);
        form<Form11>().Load();
        QCOMPARE(shell::Module1().ExamStem[1], QStringLiteral("旧1"));
        QCOMPARE(shell::Module1().ExamAnswerKey[40], QStringLiteral("旧40"));
    }

    // Form25 holds papers no title of the set chooser names: the titles that lead to it write
    // nothing; its own keys, typed, would.
    void form25WritesOnlyForItsOwnKeys() {
        fillTable(QStringLiteral("旧"));
        for (const char* t : {"第19套", "第20套", "第113套", "第114套"}) {
            setPaper(QString::fromUtf8(t));
            form<Form25>().Load();
            form<Form25>().Unload();
        }
        QCOMPARE(shell::Module1().ExamStem[1], QStringLiteral("旧1"));
        setPaper(QStringLiteral("全真模拟试题（第14套）"));
        form<Form25>().Load();
        checkTable(*form25Bank().find(QStringLiteral("全真模拟试题（第14套）")), QStringLiteral("旧"));
        QCOMPARE(form<Form25>().Caption(), QStringLiteral("NCRE无纸化_二级C考试系统_[选择题]姓名：模拟1，准考证号：358627415368"));
        QCOMPARE(form<Form11>().Caption(), QStringLiteral("提示"));
    }

    void aDamagedBankWritesNothing() {
        fillTable(QStringLiteral("旧"));
        setPaper(QStringLiteral("第1套"));
        form<DamagedBank>().Load();
        QCOMPARE(shell::Module1().ExamStem[1], QStringLiteral("旧1"));
        QCOMPARE(shell::Module1().ExamAnalysis[40], QStringLiteral("旧40"));
    }
};

NCRE_TEST_MAIN(PaperBanksTest)
#include "test_paper_banks.moc"
