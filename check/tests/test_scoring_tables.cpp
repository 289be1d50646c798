// The scoring tables of the 20 chapter tests: the shipped file against the chapter tests (runs,
// divisors, sizes, verdict kinds) and against the answer letters of the review records' table;
// the exact lookup per window; the form checks of the reader and the table checks.

#include "support/chapter_test.h"
#include "support/harness.h"

#include "tests/scoring/scoring_tables.h"

using namespace chaptertest;

namespace {

// The answer letters of the review records, questions 1..N of each chapter, as the review
// bank's table gives them: written down apart from the scoring tables, so that a key slipped in
// either shows.
const QList<std::pair<QString, QString>> AnswerLetters = {
    {"程序设计基本概念", "ABBDD C"},
    {"C程序设计的初步知识", "ABDCC CDBBA ABCAD BBCA"},
    {"顺序结构", "CDCDA CAACC CCCC"},
    {"选择结构", "ADAAC BACAC"},
    {"循环结构", "CDDAD AABD"},
    {"字符型数据", "AADAA BDBAB"},
    {"函数", "CBCAA"},
    {"指针", "AACBB ABCBD CA"},
    {"数组", "DAACC ABACC DDDBD DAACA C"},
    {"字符串", "BBBCC CACAC CCAA"},
    {"对函数的进一步讨论", "DBAC"},
    {"C语言中用户标识符的作用域和存储类", "DBBBA CDBAA"},
    {"编译预处理和动态存储分配", "ADBCC DD"},
    {"结构体、共用体和用户定义类型", "ADCCB BBACB C"},
    {"位运算", "CAADD ABA"},
    {"文件", "DABBC AD"},
    {"数据结构与算法", "CCABC CBACD DDCDB ADB"},
    {"程序设计基础", "CADAA"},
    {"软件工程基础", "DDCCD CABBD BDACA AAB"},
    {"数据库设计基础", "AAADB ADACB BABCD"},
};

ScoringTables tablesFrom(const QByteArray& file, QString* problem = nullptr) {
    const auto parsed = content::parseRecords(file);
    ScoringTables tables;
    const QString p = parsed.ok() ? readScoringRecords(parsed.records, tables) : parsed.error;
    if (problem) *problem = p;
    return tables;
}

const ScoringTables& shipped() { return check::shippedScoringTables(); }

} // namespace

class ScoringTablesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    // Every table: the chapter, window and N of its test; sections whose runs follow one another
    // from 1 to N with the section's size as divisor; the verdict kind of its chapter.
    void everyTableFitsItsTest() {
        const std::vector<TestChapter>& chapters = testChapters();
        QCOMPARE(shipped().tables.size(), chapters.size());
        int sections = 0;
        for (size_t i = 0; i < chapters.size(); ++i) {
            const ChapterScoringTable& t = shipped().tables[i];
            const TestChapter& c = chapters[i];
            QCOMPARE(t.chapter, c.name);
            QCOMPARE(t.window, c.window);
            QCOMPARE(t.N, c.size);
            QCOMPARE(t.kind, c.chapterIndex >= 16 ? VerdictKind::PublicBasics : VerdictKind::CChapter);
            QVERIFY2(t.sections.size() >= 2 && t.sections.size() <= 4, qPrintable(t.chapter));
            int next = 1;
            for (const ScoringSection& s : t.sections) {
                QCOMPARE(s.first, next);
                QVERIFY2(s.last >= s.first, qPrintable(s.name));
                QCOMPARE(s.divisor, s.size());
                next = s.last + 1;
                ++sections;
            }
            QCOMPARE(next, t.N + 1);
            QCOMPARE(t.keys.size(), t.N);
        }
        QCOMPARE(sections, 24 + 36); // 85 questions of Form4 in 24 sections, 138 of Form29 in 36
    }

    void everyKeyIsTheAnswerLetterOfItsReviewRecord() {
        QCOMPARE(AnswerLetters.size(), 20);
        for (const auto& [chapter, letters] : AnswerLetters) {
            const TestChapter* c = findTestChapter(chapter);
            QVERIFY2(c, qPrintable(chapter));
            const ChapterScoringTable* t = shipped().find(c->window, chapter);
            QVERIFY2(t, qPrintable(chapter));
            QCOMPARE(t->keys, QString(letters).remove(QLatin1Char(' ')));
        }
    }

    // Display names that differ from the study hub's section names stand as the tables give them.
    void sectionNamesAreTheReviewsOwn_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        QTest::newRow("C语言程序的构成和格式") << "C程序设计的初步知识" << 1 << "C语言程序的构成和格式" << 1 << 5;
        QTest::newRow("break和continue语句的作用") << "循环结构" << 3 << "break和continue语句的作用" << 7 << 9;
        QTest::newRow("通过实参向函数传递函数名") << "对函数的进一步讨论" << 2 << "通过实参向函数传递函数名" << 2 << 2;
        QTest::newRow("概述") << "C语言中用户标识符的作用域和存储类" << 1 << "概述" << 1 << 2;
        QTest::newRow("文件的输入与输出") << "文件" << 3 << "文件的输入与输出" << 4 << 6;
        QTest::newRow("文件定位函数, a fourth section") << "文件" << 4 << "文件定位函数" << 7 << 7;
        QTest::newRow("线性表、栈和队列") << "数据结构与算法" << 2 << "线性表、栈和队列" << 5 << 11;
        QTest::newRow("软件测试与程序调试") << "软件工程基础" << 3 << "软件测试与程序调试" << 12 << 18;
        QTest::newRow("字符串, the chapter's own name") << "字符串" << 1 << "字符串" << 1 << 5;
    }
    void sectionNamesAreTheReviewsOwn() {
        QFETCH(QString, chapter);
        QFETCH(int, section);
        QFETCH(QString, name);
        QFETCH(int, first);
        QFETCH(int, last);
        const ChapterScoringTable* t = shipped().find(findTestChapter(chapter)->window, chapter);
        QVERIFY(t);
        const ScoringSection& s = t->sections.at(section - 1);
        QCOMPARE(s.name, name);
        QCOMPARE(s.first, first);
        QCOMPARE(s.last, last);
    }

    void lookupIsExactAndPerWindow_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("found");
        const int four = int(TestWindowId::Form4), twentyNine = int(TestWindowId::Form29);
        QTest::newRow("指针 in Form4") << four << "指针" << true;
        QTest::newRow("指针 in Form29") << twentyNine << "指针" << false;
        QTest::newRow("数组 in Form4") << four << "数组" << false;
        QTest::newRow("数据库设计基础 in Form29") << twentyNine << "数据库设计基础" << true;
        QTest::newRow("trailing blank") << twentyNine << "数组 " << false;
        QTest::newRow("small c") << twentyNine << "c语言中用户标识符的作用域和存储类" << false;
        QTest::newRow("blanks only") << twentyNine << "   " << false;
    }
    void lookupIsExactAndPerWindow() {
        QFETCH(int, window);
        QFETCH(QString, chapter);
        QFETCH(bool, found);
        const ChapterScoringTable* t = shipped().find(TestWindowId(window), chapter);
        QCOMPARE(t != nullptr, found);
        if (t) QCOMPARE(t->chapter, chapter);
    }

    void damagedTablesAreRefusedWithTheirLine_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");
        const QByteArray head = "@window Form4\n@table \"函数\" 5 c\n";
        QTest::newRow("a gap between runs") << head + "@section \"a\" 1 2 2\n@section \"b\" 4 5 2\n@keys CBCAA\n"
                                            << "第 4 行：“b”应从第 3 题开始，却从第 4 题开始";
        QTest::newRow("overlapping runs") << head + "@section \"a\" 1 2 2\n@section \"b\" 2 5 4\n@keys CBCAA\n" << "“b”应从第 3 题开始";
        QTest::newRow("a run past N") << head + "@section \"a\" 1 6 6\n@keys CBCAA\n" << "“a”的末题须在第 1 至 5 题之间";
        QTest::newRow("runs that stop short of N") << head + "@section \"a\" 1 4 4\n@keys CBCAA\n" << "“函数”的评分章节应到第 5 题为止";
        QTest::newRow("a run backwards") << head + "@section \"a\" 1 3 3\n@section \"b\" 4 3 1\n" << "“b”的末题须在第 4 至 5 题之间";
        QTest::newRow("question 0") << head + "@section \"a\" 0 5 5\n" << "@section 需要名称、首题、末题和除数四个参数";
        QTest::newRow("five sections")
            << head + "@section \"a\" 1 1 1\n@section \"b\" 2 2 1\n@section \"c\" 3 3 1\n@section \"d\" 4 4 1\n"
                      "@section \"e\" 5 5 1\n@keys CBCAA\n"
            << "“函数”最多有四个评分章节";
        QTest::newRow("a key too few") << head + "@section \"a\" 1 5 5\n@keys CBCA\n" << "“函数”应有 5 个答案，实有 4 个";
        QTest::newRow("a small letter") << head + "@section \"a\" 1 5 5\n@keys CBCAa\n" << "答案只能是 A、B、C、D";
        QTest::newRow("no keys") << head + "@section \"a\" 1 5 5\n" << "“函数”缺少答案（@keys）";
        QTest::newRow("a section after the keys") << head + "@keys CBCAA\n@section \"a\" 1 5 5\n" << "@section 应在 @keys 之前";
        QTest::newRow("an unknown kind") << QByteArray("@window Form4\n@table \"函数\" 5 x\n") << "评语类别须为 c 或 basics";
        QTest::newRow("more than 40 questions") << QByteArray("@window Form4\n@table \"函数\" 41 c\n") << "题数（1 至 40）";
        QTest::newRow("a table before its window") << QByteArray("@table \"函数\" 5 c\n") << "@table 前没有 @window";
        QTest::newRow("an unknown directive") << head + "@verdict x\n" << "无法识别的指令 @verdict";
        QTest::newRow("a table twice") << head + "@section \"a\" 1 5 5\n@keys CBCAA\n" + head.mid(14) + "@section \"a\" 1 5 5\n@keys CBCAA\n"
                                       << "“函数”的评分表重复";
    }
    void damagedTablesAreRefusedWithTheirLine() {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        QString found;
        const ScoringTables t = tablesFrom(file, &found);
        QVERIFY2(found.contains(problem), qPrintable(found));
        QVERIFY(t.empty());
    }

    // A table lost, added or of another chapter is one problem where it stands, beside the count
    // when that changes: the tables after it are checked against their own chapter tests, not
    // each reported as out of place.
    void oneDamagedTableIsOneProblem_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("problems");
        QTest::newRow("the first one lost") << "drop" << 0 << 2;
        QTest::newRow("one lost in the middle") << "drop" << 11 << 2;
        QTest::newRow("the last one lost") << "drop" << 19 << 1;
        QTest::newRow("one added") << "add" << 6 << 2;
        QTest::newRow("one of another chapter") << "rename" << 2 << 1;
    }
    void oneDamagedTableIsOneProblem() {
        QFETCH(QString, how);
        QFETCH(int, at);
        QFETCH(int, problems);
        ScoringTables damaged = shipped();
        auto& tables = damaged.tables;
        int line = 9999; // of the table that now stands wrong
        if (how == QLatin1String("drop")) {
            tables.erase(tables.begin() + at);
            line = at < int(tables.size()) ? tables[size_t(at)].line : 0;
        } else if (how == QLatin1String("add")) {
            ChapterScoringTable extra = tables[size_t(at)];
            extra.chapter = QStringLiteral("不是一章");
            extra.line = line;
            tables.insert(tables.begin() + at, extra);
        } else {
            tables[size_t(at)].chapter = QStringLiteral("不是一章");
            line = tables[size_t(at)].line;
        }
        const QStringList found = validateScoringTables(damaged);
        QVERIFY2(found.size() == problems, qPrintable(found.join('\n')));
        for (const QString& p : found)
            if (p.startsWith(QStringLiteral("第 "))) QVERIFY2(line > 0 && p.startsWith(QStringLiteral("第 %1 行：").arg(line)), qPrintable(p));
    }

    void theTableChecksFindWhatTheReaderCannot() {
        QCOMPARE(validateScoringTables(shipped()), QStringList());
        ScoringTables divisor = shipped();
        divisor.tables[0].sections[0].divisor = 4;
        QVERIFY(validateScoringTables(divisor).value(0).contains(QStringLiteral("“程序和程序设计”的除数应为其题数 3，实为 4")));
        ScoringTables kind = shipped();
        kind.tables[8].kind = VerdictKind::CChapter;
        QVERIFY(validateScoringTables(kind).value(0).contains(QStringLiteral("“数据结构与算法”的评语类别应为 basics")));
        ScoringTables one = shipped();
        one.tables[6].sections.pop_back();
        one.tables[6].sections[0].last = 5;
        one.tables[6].sections[0].divisor = 5;
        QVERIFY(validateScoringTables(one).value(0).contains(QStringLiteral("“函数”应有两至四个评分章节")));
        ScoringTables missing = shipped();
        missing.tables.pop_back();
        QCOMPARE(validateScoringTables(missing).value(0), QStringLiteral("应有 20 张评分表，实有 19 张"));
    }
};

NCRE_TEST_MAIN(ScoringTablesTest)
#include "test_scoring_tables.moc"
