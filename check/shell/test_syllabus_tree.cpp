// The syllabus tree and the syllabus text: what the content files give, the lookups by
// (chapter, position), and the checks that turn a damaged file into one reported problem.

#include "support/harness.h"

#include "shell/syllabus_tree.h"

#include <QFile>

using namespace shell;

namespace {

QByteArray treeFile() {
    QFile f(content::contentDir() + QStringLiteral("/shell/syllabus_tree.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

const QString SharedOverview = QStringLiteral("    本部分主要通过程序实例对本章内容进行综合训练。包括改错题和编程题两种类型。");

} // namespace

class SyllabusTreeTest : public QObject {
    Q_OBJECT

private slots:
    void filesLoadWithoutProblems() {
        QVERIFY(!syllabusTree().isEmpty());
        QVERIFY(!shell::syllabusText().isEmpty());
        QVERIFY2(content::contentProblems().isEmpty(), qPrintable(content::contentProblems().join('\n')));
    }

    void chapters_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("exampleAt"); // -1: no "程序实例"
        const struct {
            const char* name;
            int items, exampleAt;
        } rows[] = {{"程序设计基本概念", 3, -1},
                    {"C程序设计的初步知识", 8, 7},
                    {"顺序结构", 5, 4},
                    {"选择结构", 4, 3},
                    {"循环结构", 4, 3},
                    {"字符型数据", 3, 2},
                    {"函数", 4, 3},
                    {"指针", 5, 4},
                    {"数组", 3, 2},
                    {"字符串", 4, 3},
                    {"对函数的进一步讨论", 4, 3},
                    {"C语言中用户标识符的作用域和存储类", 5, 4},
                    {"编译预处理和动态存储分配", 3, 2},
                    {"结构体、共用体和用户定义类型", 4, 3},
                    {"位运算", 2, -1},
                    {"文件", 5, 4},
                    {"数据结构与算法", 8, -1},
                    {"程序设计基础", 3, -1},
                    {"软件工程基础", 5, -1},
                    {"数据库设计基础", 4, -1}};
        int k = 0;
        for (const auto& r : rows) {
            QTest::addRow("%d %s", k, r.name) << k << QString::fromUtf8(r.name) << r.items << r.exampleAt;
            ++k;
        }
    }
    void chapters() {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, items);
        QFETCH(int, exampleAt);
        QCOMPARE(chapterName(index), name);
        QCOMPARE(syllabusTree().chapters().at(index).name, name);
        const QStringList list = syllabusTree().sections(index);
        QCOMPARE(list.size(), items);
        QCOMPARE(int(list.indexOf(ProgramExampleItem)), exampleAt);
        for (int pos = 0; pos < items; ++pos) {
            const auto overview = syllabusTree().overview(index, pos);
            QVERIFY(overview.has_value());
            QVERIFY2(overview->startsWith(QStringLiteral("    本部分主要")), qPrintable(*overview));
            if (pos == exampleAt) QCOMPARE(*overview, SharedOverview);
            else QVERIFY(*overview != SharedOverview);
        }
        QVERIFY(!syllabusTree().overview(index, items).has_value());
    }

    void overviewsAreKeyedByChapterAndPosition() {
        const SyllabusTree& t = syllabusTree();
        QCOMPARE(t.sections(0).at(1), QStringLiteral("算法"));
        QCOMPARE(t.sections(16).at(0), QStringLiteral("算法"));
        QCOMPARE(*t.overview(0, 1), QStringLiteral("    本部分主要了解算法的基本概念和算法的特性。"));
        QCOMPARE(*t.overview(16, 0), QStringLiteral("    本部分主要掌握算法的基本概念，算法复杂度的概念和意义。"));
        QCOMPARE(*t.overview(0, 0), QStringLiteral("    本部分主要了解C程序的基本概念和程序设计的基本步骤。"));
        QCOMPARE(*t.overview(19, 3),
                 QStringLiteral("    本部分主要掌握数据库设计方法和步骤：需求分析、概念设计、逻辑设计和物理设计的相关策略。"));
        // Pairs outside the tree give nothing.
        QVERIFY(!t.overview(-1, 0).has_value());
        QVERIFY(!t.overview(20, 0).has_value());
        QVERIFY(!t.overview(0, -1).has_value());
        QVERIFY(t.sections(20).isEmpty());
        int items = 0, examples = 0;
        for (const SyllabusChapter& c : t.chapters()) {
            items += c.items.size();
            examples += c.items.count(ProgramExampleItem);
        }
        QCOMPARE(items, 86);
        QCOMPARE(examples, 14);
    }

    void damagedTreeGivesAnEmptyTreeAndOneProblem_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::newRow("a chapter missing") << QByteArray("@chapter 19 \"数据库设计基础\"") << QByteArray("# gone");
        QTest::newRow("chapters out of order") << QByteArray("@chapter 3 ") << QByteArray("@chapter 4 ");
        QTest::newRow("wrong chapter name") << QByteArray("\"位运算\"") << QByteArray("\"位运算 \"");
        QTest::newRow("wrong heading") << QByteArray("\"文件\" \"C语言程序设计\"") << QByteArray("\"文件\" \"公共基础知识\"");
        QTest::newRow("an item too many") << QByteArray("@item \"位运算符\"\n")
                                          << QByteArray("@item \"位运算符\"\n|    本部分主要多余。\n@item \"多余\"\n");
        QTest::newRow("程序实例 where none belongs") << QByteArray("@item \"位运算符的运算功能\"")
                                                    << QByteArray("@item \"程序实例\"");
        QTest::newRow("three blanks") << QByteArray("|    本部分主要了解算法的基本概念和算法的特性。")
                                      << QByteArray("|   本部分主要了解算法的基本概念和算法的特性。");
        QTest::newRow("five blanks") << QByteArray("|    本部分主要了解算法的基本概念和算法的特性。")
                                     << QByteArray("|     本部分主要了解算法的基本概念和算法的特性。");
        QTest::newRow("overview on two lines") << QByteArray("|    本部分主要了解算法的基本概念和算法的特性。")
                                               << QByteArray("|    本部分主要了解算法的基本概念\n|和算法的特性。");
        QTest::newRow("overview missing") << QByteArray("|    本部分主要了解算法的基本概念和算法的特性。\n")
                                          << QByteArray();
        QTest::newRow("shared overview missing") << QByteArray("@example_overview") << QByteArray("# none");
        QTest::newRow("unknown directive") << QByteArray("@chapter 0 ") << QByteArray("@note\n@chapter 0 ");
    }
    void damagedTreeGivesAnEmptyTreeAndOneProblem() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QByteArray file = treeFile();
        QVERIFY(file.contains(from));
        file.replace(file.indexOf(from), from.size(), to);
        const content::ParseResult parsed = content::parseRecords(file);
        QString problem;
        const SyllabusTree tree = parsed.ok() ? SyllabusTree::fromRecords(parsed.records, &problem) : SyllabusTree();
        if (!parsed.ok()) problem = parsed.error;
        QVERIFY(tree.isEmpty());
        QVERIFY(!problem.isEmpty());
        QVERIFY(tree.sections(16).isEmpty());
        QVERIFY(!tree.overview(16, 0).has_value());
    }

    void soundTreeHasNoProblem() {
        const content::ParseResult parsed = content::parseRecords(treeFile());
        QVERIFY(parsed.ok());
        QString problem = QStringLiteral("not cleared");
        QVERIFY(!SyllabusTree::fromRecords(parsed.records, &problem).isEmpty());
        QVERIFY(problem.isEmpty());
    }

    void syllabusTextLines() {
        const QString& text = shell::syllabusText();
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 114);
        QCOMPARE(text.count(QStringLiteral("\r\n")), 113);
        QCOMPARE(text.count(QLatin1Char('\n')), 113); // no bare line feeds
        QCOMPARE(text.count(QLatin1Char('\r')), 113);
        QVERIFY(!text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')));
        QVERIFY(text.endsWith(QStringLiteral("\r\n     （4）程序设计题（24分）")));
        QCOMPARE(lines.first(), QStringLiteral("        全国计算机等级考试二级公共基础知识考试大纲"));
        QCOMPARE(lines.count(QString()), 8);
        // The C syllabus has an empty line after "基本要求", the public-basics syllabus none.
        QCOMPARE(lines.at(2), QString(28, QLatin1Char(' ')) + QStringLiteral("基本要求"));
        QVERIFY(lines.at(3).startsWith(QStringLiteral("    1.")));
        QCOMPARE(lines.at(41), QString(28, QLatin1Char(' ')) + QStringLiteral("基本要求"));
        QCOMPARE(lines.at(42), QString());
    }

    void damagedSyllabusText_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("no text") << QByteArray("@text\n");
        QTest::newRow("113 lines") << QByteArray("@text\n") + QByteArray("|x\n").repeated(113);
        QTest::newRow("115 lines") << QByteArray("@text\n") + QByteArray("|x\n").repeated(115);
        QTest::newRow("two texts") << QByteArray("@text\n") + QByteArray("|x\n").repeated(114) + "@text\n|y\n";
        QTest::newRow("other directive") << QByteArray("@title\n|x\n");
        QTest::newRow("empty file") << QByteArray();
    }
    void damagedSyllabusText() {
        QFETCH(QByteArray, file);
        const content::ParseResult parsed = content::parseRecords(file);
        QVERIFY(parsed.ok());
        QString problem;
        QVERIFY(syllabusTextFromRecords(parsed.records, &problem).isEmpty());
        QVERIFY(!problem.isEmpty());
        // 114 lines are sound.
        const content::ParseResult sound = content::parseRecords(QByteArray("@text\n") + QByteArray("|x\n").repeated(114));
        QCOMPARE(syllabusTextFromRecords(sound.records, &problem).count(QStringLiteral("\r\n")), 113);
        QVERIFY(problem.isEmpty());
    }
};

NCRE_TEST_MAIN(SyllabusTreeTest)
#include "test_syllabus_tree.moc"
