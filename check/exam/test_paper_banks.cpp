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

// Question k of the p-th paper of bankFile(): a stem of two lines, options with the paper's
// prefixes, a key and an analysis; texts name their paper and question.
QString questionText(int p, int k) {
    QString out = QStringLiteral("@q %1\n@stem\n|卷%2题%3 有以下程序 \n|  x = a & b;\n").arg(k).arg(p).arg(k);
    for (const char* letter : {"A", "B", "C", "D"})
        out += QStringLiteral("@%1\n|（%1）卷%2选项%3\n").arg(QLatin1String(letter)).arg(p).arg(k);
    out += QStringLiteral("@key %1\n@analysis\n|分析%2-%3\n\n").arg(QChar(u'A' + k % 4)).arg(p).arg(k);
    return out;
}

// A sound bank file holding `papers`, each with its 40 questions.
QString bankFile(const QStringList& papers) {
    QString out = QStringLiteral("# test bank\n");
    for (int p = 0; p < papers.size(); ++p) {
        out += QStringLiteral("@paper \"%1\"\n").arg(papers[p]);
        for (int k = 1; k <= PaperQuestions; ++k) out += questionText(p, k);
    }
    return out;
}

// The number of the line where `snippet` (one or more whole lines) first begins in `file`;
// 0 when it is not there.
int lineOf(const QString& file, const QString& snippet) {
    const qsizetype at = ("\n" + file).indexOf("\n" + snippet);
    return at < 0 ? 0 : int(file.left(at).count(QLatin1Char('\n'))) + 1;
}

// `bytes` with line `line` (from 1) replaced by `with` ("" drops the line; "\n" inside adds lines).
QByteArray withLine(const QByteArray& bytes, int line, const QByteArray& with) {
    QList<QByteArray> lines = bytes.split('\n');
    if (with.isEmpty()) lines.removeAt(line - 1);
    else lines[line - 1] = with;
    return lines.join('\n');
}

// The number of the first line of `bytes` that reads `text` exactly; 0 when there is none.
int firstLine(const QByteArray& bytes, const QByteArray& text) {
    const QList<QByteArray> lines = bytes.split('\n');
    const qsizetype at = lines.indexOf(text);
    return at < 0 ? 0 : int(at) + 1;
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

    // One damaged record is one problem, named at its line (a part missing from a question at the
    // question's @q): the questions and papers after it are read as the sound ones they are, not
    // reported as misnumbered, and a question already reported is not reported again as lacking
    // the part that was damaged.
    void oneDamageIsOneProblem_data() {
        QTest::addColumn<QString>("from"); // its first occurrence is replaced ...
        QTest::addColumn<QString>("to");   // ... by this
        QTest::addColumn<QString>("named"); // where the named line begins in the damaged file
        QTest::addColumn<QString>("problem");
        QTest::newRow("a key that is no letter") << "|（D）卷0选项5\n@key B\n" << "|（D）卷0选项5\n@key 2\n" << "@key 2"
                                                 << "@key 的答案须为 A、B、C、D 之一";
        QTest::newRow("a key with a text") << "@key C\n" << "@key C\n|C\n" << "@key C\n|C" << "@key 的答案须为";
        QTest::newRow("an option missing") << "@C\n|（C）卷0选项7\n" << "" << "@q 7\n" << "第 7 题缺少 @C";
        QTest::newRow("the analysis missing") << "@analysis\n|分析0-9\n" << "" << "@q 9\n" << "第 9 题缺少 @analysis";
        QTest::newRow("an option without its prefix") << "|（C）卷0选项3" << "|C卷0选项3" << "@C\n|C卷0选项3" << "选项 C 不以";
        QTest::newRow("an option twice") << "@B\n|（B）卷0选项4\n" << "@B\n|（B）卷0选项4\n@B\n|（B）又一个\n"
                                         << "@B\n|（B）又一个" << "第 4 题的 @B 重复";
        QTest::newRow("a stem without its text") << "@stem\n|卷0题6 有以下程序 \n|  x = a & b;\n" << "@stem\n"
                                                 << "@stem\n@A\n|（A）卷0选项6" << "@stem 不带参数";
        QTest::newRow("an empty line in a text") << "|分析0-11\n" << "|分析0-11\n|\n" << "@analysis\n|分析0-11"
                                                 << "第 11 题的 @analysis 有空文本或空行";
        QTest::newRow("an unknown directive") << "@key C\n" << "@key C\n@note x\n" << "@note x" << "无法识别的指令 @note";
        QTest::newRow("a misspelt directive") << "@analysis\n|分析0-12\n" << "@analysys\n|分析0-12\n" << "@analysys"
                                              << "无法识别的指令 @analysys";
        QTest::newRow("a question misnumbered") << "@q 13\n" << "@q 14\n" << "@q 14\n@stem\n|卷0题13" << "题号应为 13，却是 14";
        QTest::newRow("a number that is no number") << "@q 13\n" << "@q x\n" << "@q x" << "@q 需要一个题号";
        QTest::newRow("a question missing") << questionText(0, 15) << "" << "@q 16\n" << "题号应为 15，却是 16";
        QTest::newRow("a question twice") << questionText(0, 15)
                                          << questionText(0, 15) + QString(questionText(0, 15)).replace("卷0题15", "又一题")
                                          << "@q 15\n@stem\n|又一题" << "题号应为 16，却是 15";
        QTest::newRow("an @q line missing") << "@q 17\n" << "" << "@stem\n|卷0题17" << "第 16 题的 @stem 重复";
        QTest::newRow("the first @q line missing") << "@q 1\n" << "" << "@stem\n|卷0题1" << "@stem 前没有 @q";
        QTest::newRow("a paper misnamed") << "@paper \"甲卷\"" << "@paper \"丙卷\"" << "@paper \"丙卷\""
                                          << "试卷应为“甲卷”，却是“丙卷”";
        QTest::newRow("a paper without its name") << "@paper \"乙卷\"" << "@paper" << "@paper\n" << "@paper 需要一个试卷名";
        QTest::newRow("a paper's last question missing") << questionText(0, 40) << "" << "@paper \"乙卷\""
                                                         << "试卷“甲卷”只有 39 道题，应为 40 道";
        QTest::newRow("the file's last question missing") << questionText(1, 40) << "" << "@analysis\n|分析1-39"
                                                          << "试卷“乙卷”只有 39 道题，应为 40 道";
    }
    void oneDamageIsOneProblem() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, named);
        QFETCH(QString, problem);
        const QStringList papers{QStringLiteral("甲卷"), QStringLiteral("乙卷")};
        QString file = bankFile(papers);
        const qsizetype at = file.indexOf(from);
        QVERIFY2(at >= 0, qPrintable(from));
        file.replace(at, from.size(), to);
        QStringList problems;
        QVERIFY(build(file, papers, &problems).empty());
        QVERIFY2(problems.size() == 1, qPrintable(QStringLiteral("%1 problems:\n").arg(problems.size()) + problems.join('\n')));
        const int line = lineOf(file, named);
        QVERIFY2(line > 0, qPrintable(named));
        const QString where = QStringLiteral("第 %1 行：").arg(line);
        QVERIFY2(problems.first().startsWith(where), qPrintable(where + " / " + problems.first()));
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
    }

    // The same on copies of the shipped files with one line changed: the report names the file and
    // the line, and counts no further problems.
    void oneDamagedLineOfAShippedFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("line"); // the first line that reads so ...
        QTest::addColumn<QByteArray>("with"); // ... is replaced by this ("" drops it)
        QTest::addColumn<QString>("problem");
        QTest::newRow("form11: a key in lower case") << Form11File << QByteArray("@key B") << QByteArray("@key b")
                                                     << "@key 的答案须为 A、B、C、D 之一";
        QTest::newRow("form11: a question misnumbered") << Form11File << QByteArray("@q 20") << QByteArray("@q 21")
                                                        << "题号应为 20，却是 21";
        QTest::newRow("form11: an @q line dropped") << Form11File << QByteArray("@q 30") << QByteArray() << "第 29 题的 @stem 重复";
        QTest::newRow("form11: a misspelt option") << Form11File << QByteArray("@C") << QByteArray("@c") << "无法识别的指令 @c";
        QTest::newRow("form25: a key in lower case") << Form25File << QByteArray("@key A") << QByteArray("@key a")
                                                     << "@key 的答案须为 A、B、C、D 之一";
        QTest::newRow("form25: an analysis without its text") << Form25File << QByteArray("@analysis")
                                                              << QByteArray("@analysis x") << "@analysis 不带参数";
    }
    void oneDamagedLineOfAShippedFile() {
        QFETCH(QString, file);
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, with);
        QFETCH(QString, problem);
        QFile shipped(content::contentDir() + QLatin1Char('/') + file);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray bytes = shipped.readAll();
        const int at = firstLine(bytes, line);
        QVERIFY2(at > 0, line.constData());
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("exam")));
        QFile damaged(dir.filePath(file));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(withLine(bytes, at, with));
        damaged.close();
        const QByteArray before = qgetenv("NCRE2C_CONTENT_DIR");
        qputenv("NCRE2C_CONTENT_DIR", QFile::encodeName(dir.path()));
        const qsizetype reported = content::contentProblems().size();
        const PaperBank bank = loadPaperBank(file, file == Form11File ? form11Papers() : form25Papers());
        qputenv("NCRE2C_CONTENT_DIR", before);
        QVERIFY(bank.empty());
        const QStringList now = content::contentProblems().mid(reported);
        QCOMPARE(now.size(), 1);
        // A dropped line leaves the next one in its place, so the damage is at that number either way.
        const QString where = QStringLiteral("%1：第 %2 行：").arg(file).arg(at);
        QVERIFY2(now[0].startsWith(where), qPrintable(now[0]));
        QVERIFY2(now[0].contains(problem), qPrintable(now[0]));
        QVERIFY2(!now[0].contains(QStringLiteral("另有")), qPrintable(now[0]));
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
