// The review bank: exact lookups by (chapter, number), texts joined by CR LF with nothing after
// the answer letter; the form checks of the reader; the table checks and the irregular records;
// the lookups of the review display over the bank of the run.

#include "support/harness.h"

#include "tests/review/review_bank.h"
#include "tests/window/chapters.h"

#include "shell/syllabus_tree.h"

using namespace chaptertest;

namespace {

const QString CrLf = QStringLiteral("\r\n");

ReviewBank bankFrom(const QByteArray& file, QString* problem = nullptr) {
    const auto parsed = content::parseRecords(file);
    ReviewBank bank;
    const QString p = parsed.ok() ? readReviewRecords(parsed.records, bank) : parsed.error;
    if (problem) *problem = p;
    return bank;
}

const QByteArray Fixture = "@record \"函数\" 1\n"
                           "|1.有以下程序  \n"
                           "|main()\n"
                           "|{ printf(″%d\\n″, f(2)); }\n"
                           "|(A)1    (B)2\n"
                           "|(C)3　　(D)4 \n"
                           "|正确答案：C\n"
                           "@record \"函数\" 2\n"
                           "|2.以下正确的是（）。\n"
                           "|(A)甲\n|(B)乙\n|(C)丙\n|(D)丁\n"
                           "|正确答案：A\n";

// A record of the given lines under (chapter, k).
QByteArray record(const QString& chapter, int k, const QStringList& lines) {
    QByteArray out = "@record \"" + chapter.toUtf8() + "\" " + QByteArray::number(k) + "\n";
    for (const QString& l : lines) out += "|" + l.toUtf8() + "\n";
    return out;
}

} // namespace

class ReviewBankTest : public QObject {
    Q_OBJECT

private slots:

    void lookupsAreExactAndTextsAsStored() {
        QString problem;
        const ReviewBank bank = bankFrom(Fixture, &problem);
        QCOMPARE(problem, QString());
        QCOMPARE(*bank.lookup(QStringLiteral("函数"), 1), QStringLiteral("1.有以下程序  ") + CrLf + QStringLiteral("main()") + CrLf +
                                                              QStringLiteral("{ printf(″%d\\n″, f(2)); }") + CrLf +
                                                              QStringLiteral("(A)1    (B)2") + CrLf + QStringLiteral("(C)3　　(D)4 ") +
                                                              CrLf + QStringLiteral("正确答案：C"));
        QVERIFY(bank.lookup(QStringLiteral("函数"), 2)->endsWith(QStringLiteral("正确答案：A")));
        QCOMPARE(bank.find(QStringLiteral("函数"), 2)->answer(), QStringLiteral("A"));
        for (const auto& [chapter, n] : std::initializer_list<std::pair<const char*, int>>{
                 {"函数", 0}, {"函数", 3}, {"函数 ", 1}, {" 函数", 1}, {"", 1}, {"函", 1}, {"函数函数", 1}})
            QVERIFY2(!bank.lookup(QString::fromUtf8(chapter), n), chapter);
    }

    void damagedRecordsAreRefused_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");
        const QStringList ok = {"1.题", "(A)a (B)b", "(C)c (D)d", "正确答案：A"};
        QTest::newRow("unknown directive") << QByteArray("@review \"函数\" 1\n|x\n") << "第 1 行：无法识别的指令 @review";
        QTest::newRow("number missing") << QByteArray("@record \"函数\"\n|1.题\n") << "@record 需要章名和题号";
        QTest::newRow("number 0") << record("函数", 0, ok) << "@record 需要章名和题号";
        QTest::newRow("no text") << QByteArray("@record \"函数\" 1\n") << "“函数”第 1 题缺少文本行";
        QTest::newRow("three lines") << record("函数", 1, {"1.题", "(A)a (B)b", "正确答案：A"}) << "应有 4 至 19 行，实有 3 行";
        QTest::newRow("twenty lines") << record("函数", 1, QStringList(19, QStringLiteral("x")) << "正确答案：A") << "实有 20 行";
        QTest::newRow("an empty line") << record("函数", 1, {"1.题", "", "(C)c (D)d", "正确答案：A"}) << "第 2 行是空行";
        QTest::newRow("86 characters") << record("函数", 1, {"1." + QString(84, QChar(u'题')), "(A)a (B)b", "(C)c (D)d", "正确答案：A"})
                                       << "第 1 行有 86 个字符，超过 85 个";
        QTest::newRow("no answer line last") << record("函数", 1, {"1.题", "(A)a (B)b", "(C)c (D)d", "正确答案：E"})
                                             << "最后一行应是“正确答案：”和答案字母";
        QTest::newRow("something after the letter") << record("函数", 1, {"1.题", "(A)a (B)b", "(C)c (D)d", "正确答案：A "})
                                                    << "最后一行应是";
        QTest::newRow("a record twice") << record("函数", 1, ok) + record("函数", 1, ok) << "“函数”第 1 题重复";
    }
    void damagedRecordsAreRefused() {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        QString found;
        const ReviewBank bank = bankFrom(file, &found);
        QVERIFY2(found.contains(problem), qPrintable(found));
        QVERIFY(bank.empty());
    }

    // Tabs and line breaks inside a line never come from a content file (its reader refuses control
    // characters), but the bank refuses them wherever its records come from.
    void tabsAndBreaksInsideALineAreRefused() {
        for (const QString& line : {QStringLiteral("\tx"), QStringLiteral("x\ry")}) {
            auto parsed = content::parseRecords(record("函数", 1, {"1.题", "x", "(C)c (D)d", "正确答案：A"}));
            QVERIFY(parsed.ok());
            parsed.records[0].text = QStringLiteral("1.题\r\n") + line + QStringLiteral("\r\n(C)c (D)d\r\n正确答案：A");
            ReviewBank bank;
            const QString problem = readReviewRecords(parsed.records, bank);
            QVERIFY2(problem.contains(QStringLiteral("第 2 行含有制表符或换行符")), qPrintable(problem));
            QVERIFY(bank.empty());
        }
    }

    // The table: every chapter in syllabus order with its records 1..N, the stem line, the option
    // lines and the irregular records.
    void theTableAndTheIrregularRecordsAreChecked() {
        QStringList problems;
        const ReviewBank sound = loadReviewBank(&problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(sound.records.size(), size_t(223));
        QCOMPARE(validateReviewBank(sound), QStringList());
        QCOMPARE(validateReviewBank(bankFrom(Fixture)).value(0), QStringLiteral("应有 223 条评析，实有 2 条"));

        auto damaged = [&](const QString& chapter, int n, const std::function<void(QStringList&)>& change) {
            ReviewBank b = sound;
            for (ReviewRecord& r : b.records)
                if (r.chapter == chapter && r.number == n) change(r.lines);
            return validateReviewBank(b).value(0);
        };
        QVERIFY(damaged("程序设计基本概念", 2, [](QStringList& l) { l[0].replace(0, 2, QStringLiteral("3.")); })
                    .contains(QStringLiteral("的第 1 行应以“2.”开头")));
        QVERIFY(damaged("指针", 6, [](QStringList& l) { l.removeFirst(); }).contains(QStringLiteral("“指针”第 6 题的第 6 行应以“6.”开头")));
        QVERIFY(damaged("函数", 1, [](QStringList& l) { l.removeAt(l.size() - 2); }).contains(QStringLiteral("答案行之前应是两行")));
        QVERIFY(damaged("对函数的进一步讨论", 4, [](QStringList& l) { l.insert(l.size() - 1, QStringLiteral("(A)x (B)y")); })
                    .contains(QStringLiteral("这道题不应有选项行")));
        // An option line that begins with a blank: only the "(B)" line of 数据库设计基础 14 may.
        QVERIFY(damaged("数组", 1, [](QStringList& l) { l[l.size() - 3].prepend(u' '); }).contains(QStringLiteral("答案行之前应是")));
        ReviewBank swapped = sound;
        std::swap(swapped.records[0], swapped.records[1]);
        QVERIFY(validateReviewBank(swapped).value(0).contains(QStringLiteral("第 1 条评析应是“程序设计基本概念”第 1 题，实为“程序设计基本概念”第 2 题")));
    }

    // What the review display asks of the bank of the run.
    void theBankOfTheRunAnswersTheDisplay() {
        const ReviewBank& bank = reviewBank();
        for (int index = 0; index < shell::ChapterCount; ++index) {
            const QString chapter = shell::chapterName(index);
            const int N = findTestChapter(chapter)->size;
            for (int n = 1; n <= N; ++n) {
                const std::optional<QString> text = bank.lookup(chapter, n);
                QVERIFY2(text, qPrintable(chapter));
                const int stemAt = index == 7 && n >= 6 && n <= 8 ? 5 : 0;
                QVERIFY(text->split(CrLf).at(stemAt).startsWith(QString::number(n) + QLatin1Char('.')));
                QVERIFY(!text->endsWith(CrLf));
            }
            for (int n : {0, N + 1, 22, 40}) QVERIFY(!bank.lookup(chapter, n));
        }
        QVERIFY(!bank.lookup(QStringLiteral("c程序设计的初步知识"), 1));
        QVERIFY(!bank.lookup(QStringLiteral("文件 "), 1));
        QCOMPARE(bank.find(QStringLiteral("对函数的进一步讨论"), 4)->lines.size(), 9);
        QCOMPARE(bank.find(QStringLiteral("指针"), 6)->lines.size(), 11);
    }
};

NCRE_TEST_MAIN(ReviewBankTest)
#include "test_review_bank.moc"
