// The operation questions and their loader Form34: the shipped bank and its checks, the two
// build forms, what a load writes (and what it leaves alone), no doubling on a second load, no
// record keeps the earlier texts, and a loader still loaded loads nothing.

#include "support/harness.h"

#include "exam/entry/run_start.h"
#include "exam/entry/set_chooser.h"
#include "exam/operation/analysis.h"
#include "exam/operation/operation_bank.h"
#include "shell/state.h"

#include <algorithm>
#include <functional>

using namespace exam;
using ui::form;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// A start's load of the operation questions with `title` as the current paper.
void startWith(const QString& title) {
    form<Form10>().Combo1().setText(title);
    runStart().loadOperationQuestions();
}

// The six entries 41..43 of ExamStem and ExamAnswerKey.
QStringList operationEntries() {
    const auto& s = shell::Module1();
    QStringList out;
    for (int n = 41; n <= 43; ++n) out << s.ExamStem[size_t(n)] << s.ExamAnswerKey[size_t(n)];
    return out;
}

OperationBank shippedBank() {
    QStringList problems;
    OperationBank bank = loadOperationBank(&problems);
    Q_ASSERT(problems.isEmpty());
    return bank;
}

QString readProblem(const QByteArray& file) {
    const content::ParseResult parsed = content::parseRecords(file);
    if (!parsed.ok()) return parsed.error;
    OperationBank bank;
    return readOperationRecords(parsed.records, bank);
}

} // namespace

class OperationBankTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void theShippedBankHoldsTheTwentyPapersInCompareOrder() {
        QStringList problems;
        const OperationBank bank = loadOperationBank(&problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(int(bank.records.size()), OperationRecordCount);
        QCOMPARE(bank.records[0].key, QStringLiteral("第1套"));
        for (int n = 2; n <= 20; ++n) QCOMPARE(bank.records[size_t(n - 1)].key, QStringLiteral("全真模拟试题（第%1套）").arg(n));
    }

    // The line-by-line form puts CR LF before each item; the whole form joins them. Empty items
    // and items of blanks are items like any other.
    void theTwoBuildForms_data() {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("text");
        const int lines = int(BuildForm::Lines), whole = int(BuildForm::Whole);
        QTest::newRow("lines: a, b, c") << lines << QStringList{"a", "b", "c"} << "\r\na\r\nb\r\nc";
        QTest::newRow("lines: an empty item between") << lines << QStringList{"a", "", "c"} << "\r\na\r\n\r\nc";
        QTest::newRow("lines: a line of blanks") << lines << QStringList{"a", "   "} << "\r\na\r\n   ";
        QTest::newRow("lines: one item") << lines << QStringList{"a"} << "\r\na";
        QTest::newRow("whole: a, b, c") << whole << QStringList{"a", "b", "c"} << "a\r\nb\r\nc";
        QTest::newRow("whole: one item") << whole << QStringList{"a"} << "a";
    }
    void theTwoBuildForms() {
        QFETCH(int, form);
        QFETCH(QStringList, lines);
        QFETCH(QString, text);
        QCOMPARE((OperationEntry{BuildForm(form), lines}.text()), text);
    }

    // The first paper at the first start of a run, as the examinee meets it.
    void firstPaperAtTheFirstStart() {
        startWith(QStringLiteral("第1套"));
        const auto& s = shell::Module1();
        const QString& answer41 = s.ExamAnswerKey[41];
        QVERIFY(answer41.startsWith(CrLf + QStringLiteral("【参考答案】") + CrLf + QStringLiteral("第1处填空：x") + CrLf +
                                    QStringLiteral("第2处填空：p")));
        QVERIFY(!answer41.endsWith(CrLf));
        QCOMPARE(answer41.count(CrLf), 9);
        const QStringList stem41 = s.ExamStem[41].split(CrLf);
        QCOMPARE(stem41.size(), 6); // the leading empty line and five items
        QCOMPARE(stem41.count(QString()), 3);
        QVERIFY(s.ExamStem[43].contains(QStringLiteral("proj1.c")));
        QVERIFY(s.ExamAnswerKey[43].contains(QStringLiteral("float fun(float *a,int n)")));
        QVERIFY(form<Form34>().loaded());
        QVERIFY(!form<Form34>().visible());
        QCOMPARE(form<Form34>().Caption(), QStringLiteral("Form34"));
    }

    // An older paper, typed on the training road: answer 43 built whole, no headings.
    void olderPaperTyped() {
        startWith(QStringLiteral("全真模拟试题（第2套）"));
        const auto& s = shell::Module1();
        QVERIFY(s.ExamAnswerKey[43].startsWith(QStringLiteral("完整的fun()函数如下：") + CrLf));
        QCOMPARE(s.ExamAnswerKey[41], CrLf + QStringLiteral("第1处填空：0") + CrLf + QStringLiteral("第2处填空：i<x"));
        QVERIFY(!s.ExamAnswerKey[42].contains(QStringLiteral("【")));
        QCOMPARE(s.ExamStem[43].split(CrLf).size(), 13);
        QVERIFY(s.ExamStem[43].contains(CrLf + QStringLiteral("   2   7   4") + CrLf));
    }

    // The loader writes entries 41..43 of ExamStem and ExamAnswerKey and nothing else: the
    // choice questions' entries (ExamOptionB above all) keep what they hold.
    void aLoadTouchesNothingButTheOperationEntries() {
        auto& s = shell::Module1();
        std::vector<shell::ExamTable*> tables = {&s.ExamStem,    &s.ExamOptionA,   &s.ExamOptionB, &s.ExamOptionC,
                                                 &s.ExamOptionD, &s.ExamAnswerKey, &s.ExamAnalysis};
        for (shell::ExamTable* t : tables)
            for (int i = 0; i <= 50; ++i) (*t)[size_t(i)] = QStringLiteral("choice %1").arg(i);
        const std::vector<shell::ExamTable> before = [&] {
            std::vector<shell::ExamTable> out;
            for (shell::ExamTable* t : tables) out.push_back(*t);
            return out;
        }();
        startWith(QStringLiteral("第1套"));
        for (size_t k = 0; k < tables.size(); ++k)
            for (int i = 0; i <= 50; ++i) {
                const bool written = (k == 0 || k == 5) && i >= 41 && i <= 43;
                if (!written) QCOMPARE((*tables[k])[size_t(i)], before[k][size_t(i)]);
            }
        QCOMPARE(s.ExamOptionB[1], QStringLiteral("choice 1"));
        QCOMPARE(s.ExamOptionB[11], QStringLiteral("choice 11"));
    }

    // Starts in one run of the program: the loader loads when it is not loaded; a paper without
    // a record keeps what the last matching load wrote.
    void loadsAcrossTheStartsOfARun_data() {
        QTest::addColumn<QStringList>("papers"); // one start each; "|" unloads the loader first
        QTest::addColumn<QString>("texts");      // the paper whose texts the entries hold; "" none
        QTest::newRow("第2套 at the first start") << QStringList{"第2套"} << "";
        QTest::newRow("第1套 twice, the loader unloaded between") << QStringList{"第1套", "|", "第1套"} << "第1套";
        QTest::newRow("第2套 after 第1套") << QStringList{"第1套", "|", "第2套"} << "第1套";
        QTest::newRow("a record after a paper without one")
            << QStringList{"第5套", "|", "全真模拟试题（第3套）"} << "全真模拟试题（第3套）";
        QTest::newRow("a second start while the loader stays loaded")
            << QStringList{"第1套", "全真模拟试题（第4套）"} << "第1套";
        QTest::newRow("typed: a trailing blank") << QStringList{"第1套 "} << "";
        QTest::newRow("typed: a full-width digit") << QStringList{"第１套"} << "";
        QTest::newRow("typed: ASCII brackets") << QStringList{"全真模拟试题(第2套)"} << "";
        QTest::newRow("typed: the bare title of an older record") << QStringList{"第2套"} << "";
    }
    void loadsAcrossTheStartsOfARun() {
        QFETCH(QStringList, papers);
        QFETCH(QString, texts);
        for (const QString& p : papers) {
            if (p == QLatin1String("|")) form<Form34>().Unload();
            else startWith(p);
        }
        QStringList expected(6, QString());
        if (!texts.isEmpty()) {
            const OperationRecord* r = operationBank().find(texts);
            QVERIFY(r);
            expected.clear();
            for (int q = 0; q < 3; ++q) expected << r->task[size_t(q)].text() << r->answer[size_t(q)].text();
        }
        QCOMPARE(operationEntries(), expected);
    }

    // Every record's three answers lead the steps window to their own question.
    void everyRecordsAnswersTellTheirQuestion() {
        for (const OperationRecord& r : operationBank().records) {
            applyOperationRecord(r, shell::Module1());
            for (int q = 0; q < 3; ++q)
                QVERIFY2(questionOfAnswer(r.answer[size_t(q)].text()) == 41 + q, qPrintable(r.key));
        }
    }

    // The reader names the line and what is wrong.
    void readerProblems_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");
        const QByteArray record = "@record \"第1套\"\n";
        const QByteArray six = "@task 41 lines\n|t\n@answer 41 lines\n|a\n@task 42 lines\n|t\n"
                               "@answer 42 lines\n|b\n@task 43 lines\n|t\n@answer 43 lines\n|c\n";
        QTest::newRow("sound") << record + six << QString();
        QTest::newRow("unknown directive") << record + "@key 41\n" << "第 2 行：未知的指令 @key";
        QTest::newRow("entry before a record") << six << "第 1 行：@task 前没有 @record";
        QTest::newRow("entries out of order") << record + "@answer 41 lines\n|a\n" << "第 2 行：这里应是 @task 41";
        QTest::newRow("entry missing at the end") << record + six.left(six.indexOf("@answer 43")) << "第 1 行：“第1套”缺少 @answer 43";
        QTest::newRow("entry missing before the next record")
            << record + "@task 41 lines\n|t\n" + record << "第 1 行：“第1套”缺少 @answer 41";
        QTest::newRow("a seventh entry") << record + six + "@task 41 lines\n|t\n" << "第 14 行：“第1套”已有六项";
        QTest::newRow("unknown build form") << record + "@task 41 joined\n|t\n" << "第 2 行：组成方式应是 lines 或 whole";
        QTest::newRow("no text") << record + "@task 41 lines\n" << "第 2 行：@task 41 后缺少文本行";
        QTest::newRow("record without a title") << QByteArray("@record\n") << "第 1 行：@record 需要一个试卷标题";
        QTest::newRow("text after a record") << QByteArray("@record \"第1套\"\n|x\n") << "第 1 行：@record 后不能有文本行";
    }
    void readerProblems() {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        const QString got = readProblem(file);
        if (problem.isEmpty()) QCOMPARE(got, QString());
        else QVERIFY2(got.startsWith(problem), qPrintable(got));
    }

    // The checks against the table of the twenty papers, each on the shipped bank with one fault.
    void bankChecks_data() {
        QTest::addColumn<std::function<void(OperationBank&)>>("fault");
        QTest::addColumn<QString>("problem");
        using Fault = std::function<void(OperationBank&)>;
        QTest::newRow("a record missing") << Fault([](OperationBank& b) { b.records.pop_back(); })
                                          << "应有 20 套试卷的操作题，实有 19 套";
        QTest::newRow("two records swapped")
            << Fault([](OperationBank& b) { std::swap(b.records[1], b.records[2]); }) << "第 2 条记录应是“全真模拟试题（第2套）”";
        QTest::newRow("answer 43 of an older record built by lines")
            << Fault([](OperationBank& b) { b.records[4].answer[2].form = BuildForm::Lines; }) << "@answer 43 应按整段（whole）组成";
        QTest::newRow("a task of 第1套 built whole")
            << Fault([](OperationBank& b) { b.records[0].task[1].form = BuildForm::Whole; }) << "@task 42 应按逐行（lines）组成";
        QTest::newRow("a line dropped")
            << Fault([](OperationBank& b) { b.records[6].task[2].lines.removeLast(); }) << "@task 43 应有 5 行，实有 4 行";
        QTest::newRow("two equal answers")
            << Fault([](OperationBank& b) { b.records[3].answer[1] = b.records[3].answer[0]; }) << "有两道题的参考答案相同";
    }
    void bankChecks() {
        QFETCH(std::function<void(OperationBank&)>, fault);
        QFETCH(QString, problem);
        OperationBank bank = shippedBank();
        QVERIFY(validateOperationBank(bank).isEmpty());
        fault(bank);
        const QStringList problems = validateOperationBank(bank);
        const bool named = std::any_of(problems.begin(), problems.end(), [&](const QString& p) { return p.contains(problem); });
        QVERIFY2(named, qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // A record lost, added or of another title is one problem where it stands, beside the count
    // when that changes: the records after it are checked against their own papers, not each
    // reported as out of place.
    void oneDamagedRecordIsOneProblem_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("problems");
        QTest::newRow("the first one lost") << "drop" << 0 << 2;
        QTest::newRow("one lost in the middle") << "drop" << 9 << 2;
        QTest::newRow("the last one lost") << "drop" << 19 << 1;
        QTest::newRow("one added") << "add" << 3 << 2;
        QTest::newRow("one of another title") << "rename" << 12 << 1;
    }
    void oneDamagedRecordIsOneProblem() {
        QFETCH(QString, how);
        QFETCH(int, at);
        QFETCH(int, problems);
        OperationBank bank = shippedBank();
        auto& records = bank.records;
        int line = 9999; // of the record that now stands wrong
        if (how == QLatin1String("drop")) {
            records.erase(records.begin() + at);
            line = at < int(records.size()) ? records[size_t(at)].line : 0;
        } else if (how == QLatin1String("add")) {
            OperationRecord extra = records[size_t(at)];
            extra.key = QStringLiteral("全真模拟试题（第99套）");
            extra.line = line;
            records.insert(records.begin() + at, extra);
        } else {
            records[size_t(at)].key = QStringLiteral("全真模拟试题（第99套）");
            line = records[size_t(at)].line;
        }
        const QStringList found = validateOperationBank(bank);
        QVERIFY2(found.size() == problems, qPrintable(found.join(QLatin1Char('\n'))));
        for (const QString& p : found)
            if (p.startsWith(QStringLiteral("第 "))) QVERIFY2(line > 0 && p.startsWith(QStringLiteral("第 %1 行：").arg(line)), qPrintable(p));
    }
};

NCRE_TEST_MAIN(OperationBankTest)
#include "test_operation_bank.moc"
