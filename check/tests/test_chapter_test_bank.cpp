// The chapter-test bank: lookups by window, exact chapter name and number on a small fixture;
// texts returned character for character; the form checks of the reader on damaged records; the
// table checks; and the lookups the test windows rely on over the bank of the run.

#include "support/harness.h"

#include "tests/window/test_bank.h"

#include <QTemporaryDir>

using namespace chaptertest;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Two chapters of Form4 and one of Form29. 指针 2 begins with a text figure and holds program
// lines with indentation, a backslash escape and trailing blanks; its option B ends in blanks.
const QByteArray Fixture = "@window Form4\n"
                           "@chapter \"指针\" 2\n"
                           "@q 1\n"
                           "@stem\n"
                           "|1.以下叙述中正确的是（）。\n"
                           "@A\n|(A) 甲\n@B\n|(B) 乙\n@C\n|(C)丙\n@D\n|(D)丁\n"
                           "@q 2\n"
                           "@stem\n"
                           "|  ┌──┐\n"
                           "|  │ 1│\n"
                           "|2. 有以下程序  \n"
                           "|main()\n"
                           "|{   printf(″%d\\n″, a); }\n"
                           "@A\n|(A)1\n@B\n|(B)2  \n@C\n|(C)  <CR>\n@D\n|(D)〈CR〉\n"
                           "@chapter \"函数\" 1\n"
                           "@q 1\n@stem\n|1.题\n@A\n|(A)a\n@B\n|(B)b\n@C\n|(C)c\n@D\n|(D)d\n"
                           "@window Form29\n"
                           "@chapter \"文件\" 1\n"
                           "@q 1\n@stem\n|1.文件题\n@A\n|(A)a\n@B\n|(B)b\n@C\n|(C)c\n@D\n|(D)d\n";

ChapterTestBank bankFrom(const QByteArray& file, QString* problem = nullptr) {
    const auto parsed = content::parseRecords(file);
    ChapterTestBank bank;
    const QString p = parsed.ok() ? readChapterTestRecords(parsed.records, bank) : parsed.error;
    if (problem) *problem = p;
    return bank;
}

// One question of a chapter "指针" of Form4 with the given stem and option lines.
QByteArray oneQuestion(const QByteArray& question, const QByteArray& chapterLine = "@chapter \"指针\" 1\n") {
    return "@window Form4\n" + chapterLine + question;
}

const QByteArray Options = "@A\n|(A)a\n@B\n|(B)b\n@C\n|(C)c\n@D\n|(D)d\n";

} // namespace

class ChapterTestBankTest : public QObject {
    Q_OBJECT

private slots:

    void lookupsAreExactAndPerWindow_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("stemStart"); // empty: no record
        QTest::addColumn<int>("size");          // -1: no such chapter
        const int four = int(TestWindowId::Form4), twentyNine = int(TestWindowId::Form29);
        QTest::newRow("指针 0") << four << "指针" << 0 << "" << 2;
        QTest::newRow("指针 1") << four << "指针" << 1 << "1.以下" << 2;
        QTest::newRow("指针 2, the last") << four << "指针" << 2 << "  ┌──┐" << 2;
        QTest::newRow("指针 3, past the end") << four << "指针" << 3 << "" << 2;
        QTest::newRow("指针 -1") << four << "指针" << -1 << "" << 2;
        QTest::newRow("函数 1") << four << "函数" << 1 << "1.题" << 1;
        QTest::newRow("文件 in Form29") << twentyNine << "文件" << 1 << "1.文件题" << 1;
        QTest::newRow("文件 is not Form4's") << four << "文件" << 1 << "" << -1;
        QTest::newRow("指针 is not Form29's") << twentyNine << "指针" << 1 << "" << -1;
        QTest::newRow("trailing blank") << twentyNine << "文件 " << 1 << "" << -1;
        QTest::newRow("leading blank") << four << " 指针" << 1 << "" << -1;
        QTest::newRow("empty text") << four << "" << 1 << "" << -1;
    }
    void lookupsAreExactAndPerWindow() {
        QFETCH(int, window);
        QFETCH(QString, chapter);
        QFETCH(int, n);
        QFETCH(QString, stemStart);
        QFETCH(int, size);
        QString problem;
        const ChapterTestBank bank = bankFrom(Fixture, &problem);
        QCOMPARE(problem, QString());
        const auto w = TestWindowId(window);
        QCOMPARE(bank.size(w, chapter).value_or(-1), size);
        const TestQuestion* q = bank.record(w, chapter, n);
        QCOMPARE(q != nullptr, !stemStart.isEmpty());
        if (q) {
            QVERIFY2(q->stem.startsWith(stemStart), qPrintable(q->stem));
            QCOMPARE(q->number, n);
        }
    }

    void textsComeBackAsWritten() {
        const ChapterTestBank bank = bankFrom(Fixture);
        const TestQuestion* q = bank.record(TestWindowId::Form4, QStringLiteral("指针"), 2);
        QVERIFY(q);
        QCOMPARE(q->stem, QStringLiteral("  ┌──┐") + CrLf + QStringLiteral("  │ 1│") + CrLf + QStringLiteral("2. 有以下程序  ") + CrLf +
                              QStringLiteral("main()") + CrLf + QStringLiteral("{   printf(″%d\\n″, a); }"));
        QCOMPARE(q->options[1], QStringLiteral("(B)2  "));
        QCOMPARE(q->options[2], QStringLiteral("(C)  <CR>"));
        QCOMPARE(q->options[3], QStringLiteral("(D)〈CR〉"));
        QCOMPARE(bank.record(TestWindowId::Form4, QStringLiteral("指针"), 1)->options[0], QStringLiteral("(A) 甲"));
        QCOMPARE(bank.questionCount(), 4);
    }

    void damagedRecordsAreRefusedWithTheirLine_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("problem");
        const QByteArray q1 = "@q 1\n@stem\n|1.题\n";
        QTest::newRow("unknown directive") << oneQuestion(q1 + Options + "@key A\n") << "第 14 行：无法识别的指令 @key";
        QTest::newRow("chapter before window") << QByteArray("@chapter \"指针\" 1\n") << "第 1 行：@chapter 前没有 @window";
        QTest::newRow("unknown window") << QByteArray("@window Form6\n") << "第 1 行：@window 的参数须为 Form4 或 Form29";
        QTest::newRow("size not a number") << oneQuestion(q1 + Options, "@chapter \"指针\" N\n") << "第 2 行：@chapter 需要章名和题数";
        QTest::newRow("question before chapter") << QByteArray("@window Form4\n@q 1\n") << "第 2 行：@q 前没有 @chapter";
        QTest::newRow("numbers start at 2") << oneQuestion("@q 2\n@stem\n|2.题\n" + Options) << "题号应为 1，却是 2";
        QTest::newRow("fewer than declared") << oneQuestion(q1 + Options, "@chapter \"指针\" 2\n") << "“指针”声明 2 题，实有 1 题";
        QTest::newRow("more than declared")
            << oneQuestion(q1 + Options + "@q 2\n@stem\n|2.题\n" + Options) << "“指针”声明 1 题，实有 2 题";
        QTest::newRow("no stem") << oneQuestion("@q 1\n" + Options) << "第 1 题缺少题干";
        QTest::newRow("option D missing") << oneQuestion(q1 + "@A\n|(A)a\n@B\n|(B)b\n@C\n|(C)c\n") << "第 1 题缺少选项 D";
        QTest::newRow("option without its prefix") << oneQuestion(q1 + "@A\n|（A）a\n@B\n|(B)b\n@C\n|(C)c\n@D\n|(D)d\n")
                                                 << "第 1 题的选项 A 不以“(A)”开头";
        QTest::newRow("option under another letter") << oneQuestion(q1 + "@A\n|(B)a\n@B\n|(B)b\n@C\n|(C)c\n@D\n|(D)d\n")
                                                   << "第 1 题的选项 A 不以“(A)”开头";
        QTest::newRow("option empty after its prefix") << oneQuestion(q1 + "@A\n|(A)  \n@B\n|(B)b\n@C\n|(C)c\n@D\n|(D)d\n")
                                                     << "第 1 题的选项 A 在“(A)”之后没有内容";
        QTest::newRow("option of two lines") << oneQuestion(q1 + "@A\n|(A)a\n|b\n@B\n|(B)b\n@C\n|(C)c\n@D\n|(D)d\n")
                                           << "第 1 题的选项 A 只能有一行";
        QTest::newRow("option twice") << oneQuestion(q1 + Options + "@D\n|(D)e\n") << "第 1 题的选项 D 重复";
        QTest::newRow("stem without a numbered line") << oneQuestion("@q 1\n@stem\n|题\n" + Options) << "实有 0 行";
        QTest::newRow("stem with two numbered lines") << oneQuestion("@q 1\n@stem\n|1.题\n|2.又一题\n" + Options) << "实有 2 行";
        QTest::newRow("stem numbered 11") << oneQuestion("@q 1\n@stem\n|11.题\n" + Options) << "第 1 题的题干以题号 11 开头";
        QTest::newRow("stem with a leading empty line") << oneQuestion("@q 1\n@stem\n|\n|1.题\n" + Options) << "以空行开头";
        QTest::newRow("empty stem") << oneQuestion("@q 1\n@stem\n|\n" + Options) << "题干为空";
        QTest::newRow("chapter twice") << oneQuestion(q1 + Options) + "@chapter \"指针\" 1\n" + q1 + Options << "“指针”一章重复出现";
    }
    void damagedRecordsAreRefusedWithTheirLine() {
        QFETCH(QByteArray, file);
        QFETCH(QString, problem);
        QString found;
        const ChapterTestBank bank = bankFrom(file, &found);
        QVERIFY2(found.contains(problem), qPrintable(found));
        QVERIFY(bank.empty());
    }

    // A line break inside a stem line never comes from a content file (the file's reader refuses
    // control characters), but the bank refuses it wherever its records come from.
    void aLoneLineBreakInAStemIsRefused() {
        for (const QString& stem : {QStringLiteral("1.题\ra"), QStringLiteral("1.题\na"), QStringLiteral("1.题\r\n\r")}) {
            auto parsed = content::parseRecords(oneQuestion("@q 1\n@stem\n|1.题\n" + Options));
            QVERIFY(parsed.ok());
            for (content::Record& r : parsed.records)
                if (r.tag == QLatin1String("stem")) r.text = stem;
            ChapterTestBank bank;
            const QString problem = readChapterTestRecords(parsed.records, bank);
            QVERIFY2(problem.contains(QStringLiteral("单独的回车或换行符")) || problem.contains(QStringLiteral("以空行开头、结尾")),
                     qPrintable(problem));
            QVERIFY(bank.empty());
        }
    }

    // The table: windows, order, names and sizes of the 20 chapters, and where the numbered line
    // stands.
    void theTableIsChecked() {
        QCOMPARE(validateChapterTestBank(bankFrom(Fixture)).value(0), QStringLiteral("应有 20 章，实有 3 章"));
        QStringList problems;
        const ChapterTestBank sound = loadChapterTestBank(&problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(validateChapterTestBank(sound), QStringList());

        ChapterTestBank swapped = sound; // two chapters of Form4 in the wrong order
        std::swap(swapped.chapters[0], swapped.chapters[1]);
        QVERIFY(validateChapterTestBank(swapped).value(0).contains(QStringLiteral("第 1 章应是 Form4 的“程序设计基本概念”，实为 Form4 的“C程序设计的初步知识”")));

        ChapterTestBank otherWindow = sound;
        otherWindow.chapters[8].window = TestWindowId::Form4;
        QVERIFY(validateChapterTestBank(otherWindow).value(0).contains(QStringLiteral("应是 Form29 的“数据结构与算法”")));

        ChapterTestBank shorter = sound;
        shorter.chapters[12].questions.pop_back(); // 数组 with 20 questions
        QVERIFY(validateChapterTestBank(shorter).value(0).contains(QStringLiteral("“数组”应有 21 题，实有 20 题")));

        ChapterTestBank noFigure = sound; // 指针 6 without its text figure
        TestQuestion& six = noFigure.chapters[7].questions[5];
        six.stem = six.stem.split(CrLf).mid(5).join(CrLf);
        QVERIFY(validateChapterTestBank(noFigure).value(0).contains(QStringLiteral("“指针”第 6 题的题号应在题干第 6 行")));
    }

    // A chapter lost, added or of another name is one problem where it stands, beside the count
    // when that changes: the chapters after it are checked against their own rows of the table,
    // not each reported as out of place.
    void oneDamagedChapterIsOneProblem_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("problems");
        QTest::newRow("the first one lost") << "drop" << 0 << 2;
        QTest::newRow("one lost in the middle") << "drop" << 10 << 2;
        QTest::newRow("the last one lost") << "drop" << 19 << 1;
        QTest::newRow("one added") << "add" << 4 << 2;
        QTest::newRow("one of another name") << "rename" << 13 << 1;
        QTest::newRow("one of the other window") << "window" << 8 << 1;
    }
    void oneDamagedChapterIsOneProblem() {
        QFETCH(QString, how);
        QFETCH(int, at);
        QFETCH(int, problems);
        ChapterTestBank bank = loadChapterTestBank(nullptr);
        auto& chapters = bank.chapters;
        QCOMPARE(int(chapters.size()), 20);
        int line = 9999; // of the chapter that now stands wrong
        if (how == QLatin1String("drop")) {
            chapters.erase(chapters.begin() + at);
            line = at < int(chapters.size()) ? chapters[size_t(at)].line : 0;
        } else if (how == QLatin1String("add")) {
            TestBankChapter extra = chapters[size_t(at)];
            extra.name = QStringLiteral("不是一章");
            extra.line = line;
            chapters.insert(chapters.begin() + at, extra);
        } else {
            TestBankChapter& c = chapters[size_t(at)];
            if (how == QLatin1String("rename")) c.name = QStringLiteral("不是一章");
            else c.window = c.window == TestWindowId::Form4 ? TestWindowId::Form29 : TestWindowId::Form4;
            line = c.line;
        }
        const QStringList found = validateChapterTestBank(bank);
        QVERIFY2(found.size() == problems, qPrintable(found.join('\n')));
        for (const QString& p : found)
            if (p.startsWith(QStringLiteral("第 "))) QVERIFY2(line > 0 && p.startsWith(QStringLiteral("第 %1 行：").arg(line)), qPrintable(p));
    }

    void aMissingFileIsOneProblemAndAnEmptyBank() {
        QTemporaryDir empty;
        const QByteArray keep = qgetenv("NCRE2C_CONTENT_DIR");
        qputenv("NCRE2C_CONTENT_DIR", empty.path().toLocal8Bit());
        QStringList problems;
        const ChapterTestBank bank = loadChapterTestBank(&problems);
        qputenv("NCRE2C_CONTENT_DIR", keep);
        QVERIFY(bank.empty());
        QCOMPARE(problems.size(), 1);
        QVERIFY2(problems.first().startsWith(QStringLiteral("tests/chapter_test.txt：文件缺失")), qPrintable(problems.first()));
    }

    // What the test windows ask of the bank of the run.
    void theBankOfTheRunAnswersTheWindows_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("record");
        QTest::addColumn<int>("size");
        const int four = int(TestWindowId::Form4), twentyNine = int(TestWindowId::Form29);
        QTest::newRow("程序设计基本概念 0") << four << "程序设计基本概念" << 0 << false << 6;
        QTest::newRow("程序设计基本概念 1") << four << "程序设计基本概念" << 1 << true << 6;
        QTest::newRow("程序设计基本概念 6") << four << "程序设计基本概念" << 6 << true << 6;
        QTest::newRow("程序设计基本概念 7") << four << "程序设计基本概念" << 7 << false << 6;
        QTest::newRow("数组 21") << twentyNine << "数组" << 21 << true << 21;
        QTest::newRow("数组 22") << twentyNine << "数组" << 22 << false << 21;
        QTest::newRow("对函数的进一步讨论 4") << twentyNine << "对函数的进一步讨论" << 4 << true << 4;
        QTest::newRow("对函数的进一步讨论 5") << twentyNine << "对函数的进一步讨论" << 5 << false << 4;
        QTest::newRow("数组 in Form4") << four << "数组" << 1 << false << -1;
        QTest::newRow("指针 in Form29") << twentyNine << "指针" << 1 << false << -1;
        QTest::newRow("文件 with a trailing blank") << twentyNine << "文件 " << 1 << false << -1;
        QTest::newRow("small c") << four << "c程序设计的初步知识" << 1 << false << -1;
    }
    void theBankOfTheRunAnswersTheWindows() {
        QFETCH(int, window);
        QFETCH(QString, chapter);
        QFETCH(int, n);
        QFETCH(bool, record);
        QFETCH(int, size);
        const ChapterTestBank& bank = chapterTestBank();
        QCOMPARE(bank.size(TestWindowId(window), chapter).value_or(-1), size);
        const TestQuestion* q = bank.record(TestWindowId(window), chapter, n);
        QCOMPARE(q != nullptr, record);
        if (q) QVERIFY(q->stem.startsWith(QString::number(n) + QLatin1Char('.')));
    }

    void everyChapterHasItsSizeAndPointerHasItsFigure() {
        const ChapterTestBank& bank = chapterTestBank();
        int total = 0;
        for (const TestChapter& c : testChapters()) {
            QCOMPARE(bank.size(c.window, c.name).value_or(-1), c.size);
            total += c.size;
        }
        QCOMPARE(total, 223);
        const QStringList six = bank.record(TestWindowId::Form4, QStringLiteral("指针"), 6)->stem.split(CrLf);
        QVERIFY(six.size() >= 6);
        QVERIFY(six[5].startsWith(QStringLiteral("6.")));
        for (int n : {7, 8}) {
            const QStringList lines = bank.record(TestWindowId::Form4, QStringLiteral("指针"), n)->stem.split(CrLf);
            QCOMPARE(lines.mid(0, 5), six.mid(0, 5));
            QVERIFY(lines[5].startsWith(QString::number(n) + QLatin1Char('.')));
        }
    }
};

NCRE_TEST_MAIN(ChapterTestBankTest)
#include "test_chapter_test_bank.moc"
