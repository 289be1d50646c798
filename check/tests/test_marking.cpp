// The marking engine of both test windows, without windows: percentages rounded down, the two
// verdict rules with their thresholds, and (chapter, answers) → colours, keys, percentages and
// verdict over the shipped scoring tables, every chapter all right and all empty included.

#include "support/chapter_test.h"
#include "support/harness.h"

#include "tests/scoring/marking.h"

using namespace chaptertest;

namespace {

const QString Excellent = QStringLiteral("   你本章的学习已达到优秀水平，向你表示祝贺！");
const QString PassC = QStringLiteral("   你本章的学习基本过关了，但某些章节未达到优秀水平，希望你继续努力。");
const QString PassBasics = QStringLiteral("   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。");
QString weak(const QStringList& names) {
    QString s = QStringLiteral("   你应该加强");
    for (const QString& n : names) s += QLatin1Char('[') + n + QLatin1Char(']');
    return s + QStringLiteral("的学习和训练");
}

const ScoringTables& shipped() { return check::shippedScoringTables(); }

const ChapterScoringTable& table(const QString& chapter) {
    const ChapterScoringTable* t = shipped().find(findTestChapter(chapter)->window, chapter);
    if (!t) qFatal("no table %s", qPrintable(chapter));
    return *t;
}

// Answers from a pattern: one character per question from 1 on; '.' is no answer, '+' the key,
// '-' a wrong letter (the key's neighbour), anything else that letter. Blanks only group.
std::array<QString, 40> answers(const ChapterScoringTable& t, QString pattern) {
    pattern.remove(QLatin1Char(' '));
    std::array<QString, 40> out;
    for (int k = 1; k <= pattern.size() && k <= 40; ++k) {
        const QChar c = pattern[k - 1];
        if (c == u'.') continue;
        if (c == u'+') out[k - 1] = t.key(k);
        else if (c == u'-') out[k - 1] = QString(QChar(u'A' + (t.key(k).at(0).unicode() - u'A' + 1) % 4));
        else out[k - 1] = QString(c);
    }
    return out;
}

QList<int> percents(const Marking& m) {
    QList<int> out;
    for (const SectionResult& s : m.sections) out << s.percent;
    return out;
}

QStringList sectionNames(const ChapterScoringTable& t) {
    QStringList out;
    for (const ScoringSection& s : t.sections) out << s.name;
    return out;
}

} // namespace

class MarkingTest : public QObject {
    Q_OBJECT

private slots:
    void percentagesAreRoundedDown_data() {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("percent");
        for (const auto& [r, d, p] : std::initializer_list<std::tuple<int, int, int>>{
                 {0, 1, 0}, {1, 1, 100}, {1, 3, 33}, {2, 3, 66}, {3, 5, 60}, {1, 6, 16}, {5, 6, 83}, {1, 7, 14},
                 {6, 7, 85}, {3, 4, 75}, {8, 13, 61}, {7, 13, 53}, {13, 13, 100}, {0, 8, 0}})
            QTest::newRow(qPrintable(QStringLiteral("%1 of %2").arg(r).arg(d))) << r << d << p;
    }
    void percentagesAreRoundedDown() {
        QFETCH(int, right);
        QFETCH(int, divisor);
        QFETCH(int, percent);
        QCOMPARE(percentage(right, divisor), percent);
    }

    void theVerdictRules_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<QString>("verdict");
        const int c = int(VerdictKind::CChapter), basics = int(VerdictKind::PublicBasics);
        QTest::newRow("C: 60 is not weak") << c << QList<int>{60, 100} << PassC;
        QTest::newRow("C: 59 is weak") << c << QList<int>{59, 100} << weak({"s1"});
        QTest::newRow("C: 90 everywhere is excellent") << c << QList<int>{90, 90, 100} << Excellent;
        QTest::newRow("C: 89 is not") << c << QList<int>{89, 100} << PassC;
        QTest::newRow("C: weak sections in order, no separator") << c << QList<int>{0, 100, 33, 50} << weak({"s1", "s3", "s4"});
        QTest::newRow("C: only the last weak") << c << QList<int>{100, 100, 0} << weak({"s3"});
        QTest::newRow("basics: 85 passes") << basics << QList<int>{85, 100} << PassBasics;
        QTest::newRow("basics: 83 fails") << basics << QList<int>{83, 100, 100} << weak({"s1"});
        QTest::newRow("basics: 84 fails") << basics << QList<int>{100, 84} << weak({"s2"});
        QTest::newRow("basics: all 100, no excellent tier") << basics << QList<int>{100, 100, 100, 100} << PassBasics;
        QTest::newRow("basics: 60 fails") << basics << QList<int>{60, 100, 100, 66} << weak({"s1", "s4"});
    }
    void theVerdictRules() {
        QFETCH(int, kind);
        QFETCH(QList<int>, percents);
        QFETCH(QString, verdict);
        std::vector<SectionResult> sections;
        for (int i = 0; i < percents.size(); ++i) sections.push_back({QStringLiteral("s%1").arg(i + 1), 0, percents[i]});
        QCOMPARE(verdictText(VerdictKind(kind), sections), verdict);
    }

    // (chapter, answers) → percentages and verdict, the cases the chapters' tables make worth
    // testing.
    void chaptersMarkedAgainstTheirTables_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QList<int>>("percents");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("程序设计基本概念 ABBDDC") << "程序设计基本概念" << "ABBDDC" << QList<int>{100, 100, 100} << Excellent;
        QTest::newRow("程序设计基本概念, 4 wrong") << "程序设计基本概念" << "ABBADC" << QList<int>{100, 0, 100} << weak({"算法"});
        QTest::newRow("程序设计基本概念, 4 empty") << "程序设计基本概念" << "ABB.DC" << QList<int>{100, 0, 100} << weak({"算法"});
        QTest::newRow("选择结构, 10 wrong") << "选择结构" << "+++++ ++++-" << QList<int>{100, 100, 0} << weak({"语句标号和goto语句"});
        QTest::newRow("C程序设计的初步知识, one wrong in 14..19")
            << "C程序设计的初步知识" << "+++++ +++++ ++++- ++++" << QList<int>{100, 100, 100, 83} << PassC;
        QTest::newRow("C程序设计的初步知识, 3 of 1..5") << "C程序设计的初步知识" << "+++-. +++++ +++++ ++++"
                                                  << QList<int>{60, 100, 100, 100} << PassC;
        QTest::newRow("顺序结构, 4 of 3..9") << "顺序结构" << "+++++ +--.+ ++++" << QList<int>{100, 57, 100, 100} << weak({"数据输出"});
        QTest::newRow("顺序结构, 5 of 3..9") << "顺序结构" << "+++++ ++-.+ ++++" << QList<int>{100, 71, 100, 100} << PassC;
        QTest::newRow("函数 CBCAA") << "函数" << "CBCAA" << QList<int>{100, 100} << Excellent;
        QTest::newRow("函数, 1 wrong") << "函数" << "ABCAA" << QList<int>{50, 100} << weak({"函数的定义和调用"});
        QTest::newRow("字符型数据, 6 of 7 and 2 of 3") << "字符型数据" << "+++++ +-++." << QList<int>{85, 66} << PassC;
        QTest::newRow("数组, 8 of 1..13") << "数组" << "+++++ +++-- ---++ +++++ +" << QList<int>{61, 100} << PassC;
        QTest::newRow("数组, 7 of 1..13") << "数组" << "+++++ ++--- ---++ +++++ +" << QList<int>{53, 100} << weak({"一维数组"});
        QTest::newRow("字符串, 3 of 1..5") << "字符串" << "+++.. +++++ ++++" << QList<int>{60, 100, 100} << PassC;
        QTest::newRow("字符串, 2 of 1..5") << "字符串" << "++... +++++ ++++" << QList<int>{40, 100, 100} << weak({"字符串"});
        QTest::newRow("对函数的进一步讨论, 4 wrong") << "对函数的进一步讨论" << "+++-" << QList<int>{100, 100, 50}
                                               << weak({"函数的递归调用"});
        QTest::newRow("文件, all right") << "文件" << "DABBC AD" << QList<int>{100, 100, 100, 100} << Excellent;
        QTest::newRow("数据结构与算法 75 100 100 66") << "数据结构与算法" << "+++-+ +++++ +++++ ++." << QList<int>{75, 100, 100, 66}
                                                << weak({"算法与数据结构基本概念", "查找与排序"});
        QTest::newRow("线性表 6 of 7 passes") << "数据结构与算法" << "+++++ +++++ .++++ +++" << QList<int>{100, 85, 100, 100}
                                           << PassBasics;
        QTest::newRow("软件工程基本概念 5 of 6 fails") << "软件工程基础" << "+++++ -++++ +++++ +++" << QList<int>{83, 100, 100}
                                                 << weak({"软件工程基本概念"});
        QTest::newRow("程序设计基础, 1 wrong") << "程序设计基础" << "-++++" << QList<int>{0, 100, 100} << weak({"程序设计方法与风格"});
        QTest::newRow("small letters are wrong") << "函数" << "cbcaa" << QList<int>{0, 0}
                                                 << weak({"函数的定义和调用", "函数之间数据的传递"});
        QTest::newRow("answers past N play no part") << "函数" << "+++++ AAAAA AAAAA" << QList<int>{100, 100} << Excellent;
    }
    void chaptersMarkedAgainstTheirTables() {
        QFETCH(QString, chapter);
        QFETCH(QString, pattern);
        QFETCH(QList<int>, percents);
        QFETCH(QString, verdict);
        const ChapterScoringTable& t = table(chapter);
        const Marking m = mark(t, answers(t, pattern));
        QCOMPARE(::percents(m), percents);
        QCOMPARE(m.verdict, verdict);
    }

    void coloursAndKeysOfEachQuestion() {
        const ChapterScoringTable& t = table(QStringLiteral("指针")); // AACBB ABCBD CA
        const Marking m = mark(t, answers(t, "+-.a+ B...."));
        QCOMPARE(m.keys.join(QString()), QStringLiteral("AACBBABCBDCA"));
        const std::vector<ui::VbColor> want = {RightColour, WrongColour, UnansweredColour, WrongColour, RightColour, WrongColour,
                                               UnansweredColour, UnansweredColour, UnansweredColour, UnansweredColour,
                                               UnansweredColour, UnansweredColour};
        QCOMPARE(m.colours, want);
        QCOMPARE(RightColour, 0x000000FFu);
        QCOMPARE(WrongColour, 0x0000FFFFu);
        QCOMPARE(UnansweredColour, 0x00FF80FFu);
        QCOMPARE(m.sections[0].right, 2);
        QCOMPARE(::percents(m), (QList<int>{40, 0, 0}));
    }

    // Every chapter all right and all empty: a slipped run, key or verdict kind shows here.
    void everyChapterAllRightAndAllEmpty() {
        for (const ChapterScoringTable& t : shipped().tables) {
            const bool basics = t.kind == VerdictKind::PublicBasics;
            const Marking right = mark(t, answers(t, QString(t.N, QLatin1Char('+'))));
            QCOMPARE(right.colours, std::vector<ui::VbColor>(size_t(t.N), RightColour));
            QCOMPARE(::percents(right), QList<int>(qsizetype(t.sections.size()), 100));
            QCOMPARE(right.verdict, basics ? PassBasics : Excellent);
            QCOMPARE(right.keys.join(QString()), t.keys);

            const Marking empty = mark(t, answers(t, QString()));
            QCOMPARE(empty.colours, std::vector<ui::VbColor>(size_t(t.N), UnansweredColour));
            QCOMPARE(::percents(empty), QList<int>(qsizetype(t.sections.size()), 0));
            QCOMPARE(empty.verdict, weak(sectionNames(t)));
        }
    }
};

NCRE_TEST_MAIN(MarkingTest)
#include "test_marking.moc"
