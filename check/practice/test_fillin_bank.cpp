// The fill-in bank: its sections in table order with their counts, the exact texts the window
// shows, the lookups' edge cases, and the validator over the shipped files and over damaged
// copies of them.

#include "support/harness.h"

#include "practice/program/fillin_bank.h"
#include "practice/program/fillin_window.h"
#include "shell/popups.h"
#include "shell/state.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace practice;
using ui::form;

namespace {

// The first chapter in the bank, used as the chapter key by most of the lookups below.
const QString DS = QStringLiteral("数据结构与算法");

// The sections in the order the bank holds them: chapter, section, question count, the stems
// of several lines ("number:lines,..."), the questions with an analysis ("from-to").
struct Row {
    const char* chapter;
    const char* section;
    // How many questions the section must hold, numbered from 1 with no gaps.
    int count;
    // Comma-separated "number:lines" pairs. For example, "1:5,2:3,3:6" means question 1 has 5
    // lines, question 2 has 3 and question 3 has 6; any question not listed must have exactly one
    // line.
    const char* multiLine;
    // An inclusive range "from-to" of the questions that carry an analysis. For example, "3-4"
    // means only questions 3 and 4 have one; an empty string means no question in the section has
    // one.
    const char* analyses;
};
// The row order must match the bank's section order, because sectionsInTableOrder pairs row i with
// section i. Summing the counts of the rows up to 数据结构的基本概念 and through 数据库设计与管理 gives 97, the
// question count the "one question fewer" case expects for fillin-basics.txt.
const Row Table[] = {
        {"数据结构与算法", "算法", 5, "", ""},
        {"数据结构与算法", "数据结构的基本概念", 6, "", "3-4"},
        {"数据结构与算法", "线性表及其顺序存储结构", 5, "", "3-4"},
        {"数据结构与算法", "栈和队列", 8, "7:6", "6-8"},
        {"数据结构与算法", "线性链表", 6, "", "3-6"},
        {"数据结构与算法", "树与二叉树", 8, "", "6-8"},
        {"数据结构与算法", "查找技术", 7, "", "3-7"},
        {"数据结构与算法", "排序技术", 8, "", "4-8"},
        {"程序设计基础", "程序设计方法与风格", 3, "", ""},
        {"程序设计基础", "结构化程序设计", 2, "", ""},
        {"程序设计基础", "面向对象的程序设计", 7, "", ""},
        {"软件工程基础", "软件工程基本概念", 5, "", ""},
        {"软件工程基础", "结构化分析方法", 4, "", ""},
        {"软件工程基础", "结构化设计方法", 3, "", ""},
        {"软件工程基础", "软件测试", 3, "", ""},
        {"软件工程基础", "程序调试", 3, "", ""},
        {"数据库设计基础", "数据库系统的基本概念", 3, "", ""},
        {"数据库设计基础", "数据模型", 6, "", ""},
        {"数据库设计基础", "关系代数", 3, "", ""},
        {"数据库设计基础", "数据库设计与管理", 2, "", ""},
        {"程序设计基本概念", "程序和程序设计", 3, "", ""},
        {"程序设计基本概念", "算法", 1, "", ""},
        {"程序设计基本概念", "结构化程序设计和模块化结构", 1, "", ""},
        {"C程序设计的初步知识", "简单C语言程序的构成和格式", 2, "", ""},
        {"C程序设计的初步知识", "常量、变量和标识符", 3, "", ""},
        {"C程序设计的初步知识", "整型数据", 3, "", ""},
        {"C程序设计的初步知识", "实型数据", 2, "", ""},
        {"C程序设计的初步知识", "算术表达式", 3, "", ""},
        {"C程序设计的初步知识", "赋值表达式", 3, "2:6", ""},
        {"C程序设计的初步知识", "自加、自减运算符和逗号运算符", 4, "2:3", ""},
        {"顺序结构", "赋值语句", 1, "", ""},
        {"顺序结构", "数据输出", 3, "1:5,2:3,3:6", ""},
        {"顺序结构", "数据输入", 3, "1:3,2:10,3:3", ""},
        {"顺序结构", "复合语句和空语句", 2, "", ""},
        {"选择结构", "关系运算和逻辑运算", 3, "", ""},
        {"选择结构", "选择结构", 3, "1:5,2:8,3:9", ""},
        {"选择结构", "语句标号和goto语句", 2, "", ""},
        {"循环结构", "循环结构", 3, "1:2,2:13,3:6", ""},
        {"循环结构", "循环结构的嵌套", 1, "1:16", ""},
        {"循环结构", "break和continue语句作用", 2, "1:10,2:11", ""},
        {"字符型数据", "字符型常量和变量", 2, "", ""},
        {"字符型数据", "字符的输入和输出", 2, "1:2,2:3", ""},
        {"函数", "函数的定义", 2, "", ""},
        {"函数", "函数的调用和说明", 2, "1:16", ""},
        {"函数", "函数间数据的传递", 3, "1:12,2:10,3:16", ""},
        {"指针", "变量的地址和指针", 2, "", ""},
        {"指针", "指针变量的定义和赋值", 2, "1:4", ""},
        {"指针", "对指针变量的操作", 2, "1:8,2:11", ""},
        {"指针", "函数之间地址值的传递", 3, "1:11,2:9,3:9", ""},
        {"数组", "一维数组", 7, "1:3,2:9,3:15,4:7,5:7,6:12,7:15", ""},
        {"数组", "二维数组", 2, "1:5,2:11", ""},
        {"字符串", "字符串", 3, "1:6,2:13,3:13", ""},
        {"字符串", "字符串数组", 1, "1:7", ""},
        {"字符串", "用于字符串处理的函数", 2, "1:9,2:6", ""},
        {"对函数的进一步讨论", "传给main函数的参数", 1, "1:5", ""},
        {"对函数的进一步讨论", "指向函数的指针变量", 1, "1:14", ""},
        {"对函数的进一步讨论", "函数的递归调用", 2, "1:9,2:15", ""},
        {"C语言中用户标识符的作用域和存储类", "局部变量、全局变量和存储分类", 2, "", ""},
        {"C语言中用户标识符的作用域和存储类", "局部变量及其作用域和生存期", 2, "2:10", ""},
        {"C语言中用户标识符的作用域和存储类", "全局变量及其作用域和生存期", 2, "2:13", ""},
        {"C语言中用户标识符的作用域和存储类", "函数的存储分类", 1, "", ""},
        {"编译预处理和动态存储分配", "编译预处理", 2, "2:11", ""},
        {"编译预处理和动态存储分配", "动态存储分配", 2, "", ""},
        {"结构体、共用体和用户定义类型", "用Typedef说明一种新类型名", 1, "", ""},
        {"结构体、共用体和用户定义类型", "结构体类型", 4, "3:7,4:7", ""},
        {"结构体、共用体和用户定义类型", "共用体", 3, "2:8,3:11", ""},
        {"位运算", "位运算符", 2, "", ""},
        {"位运算", "位运算符的运算功能", 2, "", ""},
        {"文件", "文件的概念", 2, "", ""},
        {"文件", "文件的打开和关闭", 2, "", ""},
        {"文件", "文件的输入和输出", 2, "2:13", ""},
        {"文件", "文件定位函数", 1, "", ""},
};

// Reads the folder from the environment each time it is called, so ContentDirOverride changes what
// the next call returns.
QString contentRoot() { return QString::fromLocal8Bit(qgetenv("NCRE2C_CONTENT_DIR")); }

// Returns an empty array when the file cannot be opened. Callers treat empty as failure through
// QVERIFY(!bytes.isEmpty()), so a shipped file that is really empty would fail the same way.
QByteArray readShipped(const QString& relative) {
    QFile f(contentRoot() + QLatin1Char('/') + relative);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Points the content folder at `dir` for the life of the object.
struct ContentDirOverride {
    // A member initializer runs before the constructor body, so the old value is captured before
    // the body overwrites it; the destructor puts that value back.
    QByteArray saved = qgetenv("NCRE2C_CONTENT_DIR");
    explicit ContentDirOverride(const QString& dir) { qputenv("NCRE2C_CONTENT_DIR", dir.toLocal8Bit()); }
    ~ContentDirOverride() { qputenv("NCRE2C_CONTENT_DIR", saved); }
};

// Creates the parent folders first (for example "practice/" inside a temporary folder). Returns
// false if the open fails or if fewer bytes are written than given.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Counts CRLF separators plus one: "a\r\nb" gives 2, an empty string gives 1, and a bare "\n" is
// not counted as a break.
int lineCount(const QString& s) { return int(s.count(QStringLiteral("\r\n"))) + 1; }

// The number of the line where `snippet` (one or more whole lines) first begins in `file`;
// 0 when it is not there.
int lineOf(const QByteArray& file, const QByteArray& snippet) {
    const qsizetype at = ("\n" + file).indexOf("\n" + snippet);
    return at < 0 ? 0 : int(file.left(at).count('\n')) + 1;
}

// The third question of 数据结构与算法/算法 in fillin-basics.txt, as written there.
const QByteArray BasicsQuestion3 = "@q 3\n@stem\n|   3.一个算法通常由两种基本要素组成：一是对数据对象的运算和操作，二是算法的______。\n"
                                   "@key\n|正确答案是：控制结构\n";

} // namespace

// bank_ is loaded once from the shipped files and only read afterwards. The damage tests build
// their own banks from temporary folders through ContentDirOverride.
class FillInBankTest : public QObject {
    Q_OBJECT

    FillInBank bank_;

private slots:
    // Any problem found while loading the shipped files fails the whole run, and the message lists
    // every problem's text, one per line.
    void initTestCase() {
        std::vector<FillInProblem> problems;
        bank_ = loadFillInBank(&problems);
        QStringList texts;
        for (const auto& p : problems) texts << p.text();
        QVERIFY2(problems.empty(), qPrintable(texts.join(QLatin1Char('\n'))));
    }

    void shippedBankPassesTheValidator() {
        // The shipped totals: 72 sections and 214 questions, and the validator finds no problem in
        // them.
        QCOMPARE(int(bank_.sections.size()), 72);
        QCOMPARE(bank_.questionCount(), 214);
        QVERIFY(validateFillInBank(bank_).empty());
    }

    // Every section in its place, with its count, its stems of several lines and its analyses.
    void sectionsInTableOrder() {
        // Sizes must agree first, so that Table[i] and bank_.sections[i] below both stay in range.
        QCOMPARE(int(bank_.sections.size()), int(std::size(Table)));
        int questions = 0, multi = 0, analyses = 0;
        for (size_t i = 0; i < std::size(Table); ++i) {
            const Row& row = Table[i];
            const FillInSection& s = bank_.sections[i];
            const QString where = QStringLiteral("#%1 %2/%3").arg(i + 1).arg(s.Chapter, s.Section);
            QCOMPARE(s.Chapter, QString::fromUtf8(row.chapter));
            QCOMPARE(s.Section, QString::fromUtf8(row.section));
            QVERIFY2(int(s.questions.size()) == row.count, qPrintable(where));

            std::map<int, int> lines; // number -> line count, for stems of several lines
            // "1:5,2:3" becomes {1→5, 2→3}. SkipEmptyParts turns an empty string into an empty
            // map.
            for (const QString& item : QString::fromUtf8(row.multiLine).split(u',', Qt::SkipEmptyParts))
                lines[item.section(u':', 0, 0).toInt()] = item.section(u':', 1, 1).toInt();
            // The defaults from=0, to=-1 make an empty range, so no question is expected to have
            // an analysis.
            int from = 0, to = -1;
            if (*row.analyses) {
                from = QString::fromUtf8(row.analyses).section(u'-', 0, 0).toInt();
                // Field -1 is the last field, so "6-8" gives from=6 and to=8.
                to = QString::fromUtf8(row.analyses).section(u'-', -1).toInt();
            }
            for (const FillInQuestion& q : s.questions) {
                const QString at = where + QStringLiteral(" 第%1题").arg(q.Number);
                const int expected = lines.count(q.Number) ? lines[q.Number] : 1;
                QVERIFY2(lineCount(q.Stem) == expected, qPrintable(at));
                // The question must have an analysis exactly when its number falls in the range.
                // Example: with "3-4", questions 3 and 4 must have one and all others must not.
                QVERIFY2(q.Analysis.has_value() == (q.Number >= from && q.Number <= to), qPrintable(at));
                // A stem must neither begin nor end with a line break; a blank first or last line
                // would also change lineCount.
                QVERIFY2(!q.Stem.startsWith(QStringLiteral("\r\n")) && !q.Stem.endsWith(QStringLiteral("\r\n")),
                         qPrintable(at));
                questions += 1;
                multi += expected > 1;
                analyses += q.Analysis.has_value();
            }
        }
        // The totals over all sections: 214 questions, 57 stems longer than one line and 24
        // analyses.
        QCOMPARE(questions, 214);
        QCOMPARE(multi, 57);
        QCOMPARE(analyses, 24);
    }

    void quotedKeyTextExactly() {
        // Question 6 of this section lies outside its analysis range "3-4", so no analysis is
        // expected. The key text is expected verbatim, with its label and both alternatives joined
        // by " 或 ".
        const auto a = bank_.FindFillInAnswer(DS, QStringLiteral("数据结构的基本概念"), 6);
        QVERIFY(a);
        QCOMPARE(a->KeyText, QStringLiteral("正确答案是：数据结点 或 结点"));
        QVERIFY(!a->Analysis);
    }

    void stemLookup_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("last"); // PastEnd: N; Found: the stem's line count
        // NoEntry means no such question can exist: the section is unknown or the number is below
        // 1. PastEnd means the section exists but the number is beyond its last question.
        const int none = FillInStemResult::NoEntry, found = FillInStemResult::Found, past = FillInStemResult::PastEnd;
        QTest::newRow("last question") << DS << "算法" << 5 << found << 1;
        // This 算法 section has 5 questions, so 6 and 400 both report PastEnd with last = 5.
        QTest::newRow("one past the end") << DS << "算法" << 6 << past << 5;
        QTest::newRow("far past the end") << DS << "算法" << 400 << past << 5;
        QTest::newRow("number 0") << DS << "算法" << 0 << none << 0;
        QTest::newRow("negative number") << DS << "算法" << -1 << none << 0;
        // The section name 算法 occurs in two chapters. The lookup uses both keys and finds this
        // one's single question, so 2 is PastEnd with last = 1.
        QTest::newRow("same section name, other chapter") << "程序设计基本概念" << "算法" << 2 << past << 1;
        // 结构化程序设计 is a prefix of 结构化程序设计和模块化结构. Each resolves to its own count (2 and 1), so names
        // are matched whole.
        QTest::newRow("section name that begins like another") << "程序设计基础" << "结构化程序设计" << 3 << past << 2;
        QTest::newRow("the other one") << "程序设计基本概念" << "结构化程序设计和模块化结构" << 2 << past << 1;
        QTest::newRow("选择结构 of 8 lines") << "选择结构" << "选择结构" << 2 << found << 8;
        QTest::newRow("循环结构 of 2 lines") << "循环结构" << "循环结构" << 1 << found << 2;
        QTest::newRow("Typedef") << "结构体、共用体和用户定义类型" << "用Typedef说明一种新类型名" << 1 << found << 1;
        // The match is case-sensitive: only the stored spelling "Typedef" is found.
        QTest::newRow("typedef, lower case") << "结构体、共用体和用户定义类型" << "用typedef说明一种新类型名" << 1 << none << 0;
        QTest::newRow("程序实例") << "文件" << "程序实例" << 1 << none << 0;
        // The window's captions under their own names, as if never set, find nothing.
        QTest::newRow("design captions") << "Label6" << "Label3" << 1 << none << 0;
        // Keys are not trimmed: one trailing space is enough to find nothing.
        QTest::newRow("trailing blank in the key") << DS << "算法 " << 1 << none << 0;
        QTest::newRow("chapter and section swapped") << "算法" << DS << 1 << none << 0;
    }
    void stemLookup() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(int, number);
        QFETCH(int, kind);
        QFETCH(int, last);
        const FillInStemResult r = bank_.FindFillInStem(chapter, section, number);
        QCOMPARE(int(r.kind), kind);
        // last is checked only for PastEnd; for Found the same column holds the stem's expected
        // line count.
        if (kind == FillInStemResult::PastEnd) QCOMPARE(r.last, last);
        if (kind == FillInStemResult::Found) {
            QCOMPARE(lineCount(r.Stem), last);
            QVERIFY(r.Stem.contains(QRegularExpression(QStringLiteral("^[ \\x{3000}]*%1\\.").arg(number))));
        }
        // A lookup that fails returns an empty stem.
        if (kind != FillInStemResult::Found) QVERIFY(r.Stem.isEmpty());
        // The answer lookup finds exactly the questions the stem lookup finds.
        QCOMPARE(bank_.FindFillInAnswer(chapter, section, number).has_value(), kind == FillInStemResult::Found);
    }

    void textsComeBackUntouched() {
        // The figure of five storage cells: 8 lines, no line break at the end.
        const QString figure = bank_.FindFillInStem(QStringLiteral("指针"), QStringLiteral("对指针变量的操作"), 1).Stem;
        QCOMPARE(lineCount(figure), 8);
        QVERIFY(!figure.endsWith(u'\n') && !figure.endsWith(u'\r'));
        // Index 6 is the figure's seventh line of eight.
        QVERIFY(figure.split(QStringLiteral("\r\n"))[6].startsWith(QStringLiteral("（1）")));
        // Leading blanks of 数据结构与算法, the ideographic indent, a trailing blank.
        QVERIFY(bank_.FindFillInStem(DS, QStringLiteral("算法"), 1).Stem.startsWith(QStringLiteral("   1.")));
        QVERIFY(bank_.FindFillInStem(DS, QStringLiteral("树与二叉树"), 2).Stem.startsWith(QStringLiteral("\u3000 2.")));
        QVERIFY(bank_.FindFillInStem(DS, QStringLiteral("排序技术"), 1).Stem.startsWith(QStringLiteral("1.")));
        // A trailing space after the final "。" survives loading.
        QVERIFY(bank_.FindFillInStem(QStringLiteral("软件工程基础"), QStringLiteral("软件测试"), 1).Stem.endsWith(QStringLiteral("。 ")));
        // C string literals keep their curly quotes.
        bool curly = false;
        for (const auto& s : bank_.sections)
            for (const auto& q : s.questions) curly = curly || (q.Stem.contains(u'“') && q.Stem.contains(u'”'));
        QVERIFY(curly);
    }

    void analysesWhereTheBankHasThem_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("analysis");
        // 排序技术 has the analysis range "4-8", so question 4 has one and question 3 does not; 文件的概念
        // has no range.
        QTest::newRow("排序技术 4") << DS << "排序技术" << 4 << true;
        QTest::newRow("排序技术 3") << DS << "排序技术" << 3 << false;
        QTest::newRow("文件的概念 1") << "文件" << "文件的概念" << 1 << false;
    }
    void analysesWhereTheBankHasThem() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(int, number);
        QFETCH(bool, analysis);
        const auto a = bank_.FindFillInAnswer(chapter, section, number);
        QVERIFY(a);
        // Every key text, with or without an analysis, begins with FillInKeyPrefix.
        QVERIFY(a->KeyText.startsWith(FillInKeyPrefix));
        QCOMPARE(a->Analysis.has_value(), analysis);
        // An analysis that is present must also have text.
        if (analysis) QVERIFY(!a->Analysis->isEmpty());
    }

    // ---- damaged copies of the files ------------------------------------------------------

    void damageGivesOneProblemAndAnEmptyBank_data() {
        QTest::addColumn<QString>("file");   // the file to change
        QTest::addColumn<QByteArray>("from"); // its first occurrence is replaced ...
        QTest::addColumn<QByteArray>("to");   // ... by this
        QTest::addColumn<QString>("named");  // the file the problem names
        QTest::addColumn<QString>("says");   // part of the problem text
        // Only the first occurrence of `from` in `file` is replaced. An empty `from` leaves the
        // file out altogether ("missing file").
        const QString basics = QStringLiteral("practice/fillin-basics.txt");
        const QString c = QStringLiteral("practice/fillin-c.txt");
        QTest::newRow("unknown directive") << c << QByteArray("@key\n") << QByteArray("@answer\n") << c << "@answer";
        QTest::newRow("stray line") << c << QByteArray("@q 2\n") << QByteArray("q 2\n") << c << "无法识别";
        QTest::newRow("number skipped") << basics << QByteArray("@q 2\n") << QByteArray("@q 3\n") << basics << "不连续";
        QTest::newRow("stem without its number") << basics << QByteArray("|   1.") << QByteArray("|   ") << basics << "开头";
        QTest::newRow("key without its label") << c << QByteArray("|正确答案是：") << QByteArray("|答案：") << c << "正确答案是";
        // Removes the whole key, directive and text, of the first question that has this answer.
        QTest::newRow("key text missing") << c << QByteArray("@key\n|正确答案是：.c、.obj、.exe\n") << QByteArray() << c << "正确答案是";
        QTest::newRow("line break in a key") << basics << QByteArray("|正确答案是：空间\n") << QByteArray("|正确答案是：空间\n|另一行\n") << basics << "一行";
        QTest::newRow("analysis in a C chapter") << c << QByteArray("|正确答案是：.c、.obj、.exe\n")
                                                 << QByteArray("|正确答案是：.c、.obj、.exe\n@analysis\n|说明\n") << c << "评析";
        // Inserts a second @stem block just before the first @key in the file.
        QTest::newRow("stem twice") << c << QByteArray("@key\n") << QByteArray("@stem\n|1.x\n@key\n") << c << "重复";
        QTest::newRow("section twice") << c << QByteArray("@section \"程序设计基本概念\" \"算法\"")
                                       << QByteArray("@section \"程序设计基本概念\" \"程序和程序设计\"") << c << "重复";
        QTest::newRow("section of a chapter out of order") << c << QByteArray("@section \"程序设计基本概念\" \"算法\"")
                                                           << QByteArray("@section \"数据结构与算法\" \"算法2\"") << c << "位置";
        // Removes question 5 of the first section, which is its last question. The file then holds
        // 96 questions against the 97 the table's basics rows add up to.
        QTest::newRow("one question fewer")
            << basics
            << QByteArray("@q 5\n@stem\n|   5.设n为正整数，执行程序段“for(i=1;i<=n;i++) for(j=1;j<=i;j++) s++;”时，"
                          "语句s++;共执行______次（用含n的式子表示）。\n@key\n|正确答案是：n(n+1)/2\n")
            << QByteArray() << basics << "共 96 题，应为 97 题";
        QTest::newRow("missing file") << c << QByteArray() << QByteArray() << c << "缺失";
    }
    void damageGivesOneProblemAndAnEmptyBank() {
        QFETCH(QString, file);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, named);
        QFETCH(QString, says);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Every file is copied into the temporary folder and only `file` is altered, so the single
        // problem expected can come only from that damage.
        for (const QString& f : FillInFiles) {
            QByteArray bytes = readShipped(f);
            QVERIFY(!bytes.isEmpty());
            if (f == file) {
                // Skipping the write leaves the file absent from the temporary folder.
                if (from.isEmpty()) continue; // the file is missing
                const qsizetype at = bytes.indexOf(from);
                QVERIFY2(at >= 0, from.constData());
                // QByteArray::replace(pos, len, after) swaps just this one occurrence; later ones
                // stay as shipped.
                bytes.replace(at, from.size(), to);
            }
            QVERIFY(writeFile(dir.filePath(f), bytes));
        }
        // The override is made only after the loop, because readShipped in the loop must still
        // read the shipped folder.
        const ContentDirOverride over(dir.path());
        std::vector<FillInProblem> problems;
        const FillInBank bank = loadFillInBank(&problems);
        QCOMPARE(int(problems.size()), 1);
        QCOMPARE(problems[0].file, named);
        QVERIFY2(problems[0].what.contains(says), qPrintable(problems[0].text()));
        // One damaged file empties the whole bank, not just its own sections, so even the
        // undamaged first section is not found.
        QVERIFY(bank.sections.empty());
        QVERIFY(!bank.FindFillInAnswer(DS, QStringLiteral("算法"), 1));
    }

    // One damage in a section or in the order of the sections is one problem, named at the
    // damaged line: the questions and sections after it are not all reported as out of place. A
    // question more or fewer also leaves the file's count wrong, which is told besides.
    void oneDamageIsOneProblemAtItsLine_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("from");  // its first occurrence is replaced ...
        QTest::addColumn<QByteArray>("to");    // ... by this
        // A snippet whose first line must be the line the problem names. The snippet has to be
        // unique enough that its first match is the damaged place.
        QTest::addColumn<QByteArray>("named"); // where the named line begins in the damaged file
        QTest::addColumn<QString>("says");
        // N in the suffix "（另有 N 处问题）" ("N further problems"); 0 means no such suffix.
        QTest::addColumn<int>("others"); // the further problems counted
        const QString basics = QStringLiteral("practice/fillin-basics.txt");
        const QString c = QStringLiteral("practice/fillin-c.txt");
        // Question 3 becomes 4, so the numbers run 1, 2, 4, 4, 5. The snippet ends with the stem
        // "3." and so picks the altered line, not the later real question 4. No further problem is
        // expected.
        QTest::newRow("a question misnumbered") << basics << QByteArray("@q 3\n") << QByteArray("@q 4\n")
                                                << QByteArray("@q 4\n@stem\n|   3.") << "的题号 4 不连续，应为 3" << 0;
        // With question 3 removed, the first "@q 4" is reported. The one further problem is the
        // file's count, now one short.
        QTest::newRow("a question missing") << basics << BasicsQuestion3 << QByteArray() << QByteArray("@q 4\n")
                                            << "的题号 4 不连续，应为 3" << 1;
        // The first line matching the copy followed by "@q 4" is the second copy. It stands where
        // 4 should be, and the extra question makes the count wrong once.
        QTest::newRow("a question twice") << basics << BasicsQuestion3 << BasicsQuestion3 + BasicsQuestion3
                                          << BasicsQuestion3 + "@q 4\n" // the second one
                                          << "的题号 3 不连续，应为 4" << 1;
        // The section keeps its name but is moved to the last chapter. Only its line is expected
        // to be reported; the sections after it are not.
        QTest::newRow("a section of a later chapter") << c << QByteArray("@section \"C程序设计的初步知识\" \"整型数据\"")
                                                      << QByteArray("@section \"文件\" \"整型数据\"")
                                                      << QByteArray("@section \"文件\" \"整型数据\"") << "的位置不对" << 0;
        QTest::newRow("a section of an earlier chapter") << c << QByteArray("@section \"顺序结构\" \"数据输出\"")
                                                         << QByteArray("@section \"程序设计基本概念\" \"数据输出\"")
                                                         << QByteArray("@section \"程序设计基本概念\" \"数据输出\"") << "的位置不对" << 0;
    }
    void oneDamageIsOneProblemAtItsLine() {
        QFETCH(QString, file);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QByteArray, named);
        QFETCH(QString, says);
        QFETCH(int, others);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        int line = 0;
        for (const QString& f : FillInFiles) {
            QByteArray bytes = readShipped(f);
            QVERIFY(!bytes.isEmpty());
            if (f == file) {
                const qsizetype at = bytes.indexOf(from);
                QVERIFY2(at >= 0, from.constData());
                bytes.replace(at, from.size(), to);
                // The line is counted in the damaged bytes, because inserting or removing text
                // shifts the lines below the change.
                line = lineOf(bytes, named);
                QVERIFY2(line > 0, named.constData());
            }
            QVERIFY(writeFile(dir.filePath(f), bytes));
        }
        const ContentDirOverride over(dir.path());
        std::vector<FillInProblem> problems;
        QVERIFY(loadFillInBank(&problems).sections.empty());
        QCOMPARE(int(problems.size()), 1);
        QCOMPARE(problems[0].file, file);
        const QString& what = problems[0].what;
        // The problem text must begin with "第 N 行：" (line N) for the computed line.
        QVERIFY2(what.startsWith(QStringLiteral("第 %1 行：").arg(line)), qPrintable(what));
        QVERIFY2(what.contains(says), qPrintable(what));
        const QString count = QStringLiteral("（另有 %1 处问题）").arg(others);
        // With no further problems there must be no "另有"; otherwise the text must end with exactly
        // the counted suffix.
        QVERIFY2(others == 0 ? !what.contains(QStringLiteral("另有")) : what.endsWith(count), qPrintable(what));
    }

    void eachDamagedFileIsReportedOnce() {
        QTemporaryDir dir;
        // The first file holds a section line with only a chapter, and the second holds a stem
        // outside any question. Both are damaged, so two problems are expected.
        QVERIFY(writeFile(dir.filePath(FillInFiles[0]), "@section \"数据结构与算法\"\n"));
        QVERIFY(writeFile(dir.filePath(FillInFiles[1]), "@stem\n|1.x\n"));
        const ContentDirOverride over(dir.path());
        std::vector<FillInProblem> problems;
        QVERIFY(loadFillInBank(&problems).sections.empty());
        QCOMPARE(int(problems.size()), 2);
        // Problems are expected in the order of FillInFiles, one per file.
        QCOMPARE(problems[0].file, FillInFiles[0]);
        QCOMPARE(problems[1].file, FillInFiles[1]);
    }

    // The program's bank: a damaged file is reported once, and the window runs on with an
    // empty bank (this is the only use of the program's bank in this test).
    void programRunsOnWithAnEmptyBank() {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(FillInFiles[0]), readShipped(FillInFiles[0])));
        // QByteArray::replace with two arrays changes every "@key" to "@keys", yet only one
        // problem is expected for the whole file.
        QVERIFY(writeFile(dir.filePath(FillInFiles[1]), readShipped(FillInFiles[1]).replace("@key", "@keys")));
        const ContentDirOverride over(dir.path());
        check::freshRun();
        // Clearing after freshRun means the count below holds only what this load reports.
        content::contentProblems().clear();
        QVERIFY(fillInBank().sections.empty());
        // A second call still reports only one problem, which shows the bank is not loaded and
        // reported again.
        QVERIFY(fillInBank().sections.empty()); // loaded once
        QCOMPARE(content::contentProblems().size(), 1);
        // The reported text begins with the damaged file's relative path.
        QVERIFY(content::contentProblems()[0].startsWith(FillInFiles[1]));

        Form5& f = form<Form5>();
        f.Show();
        // The captions give the window a chapter and section whose lookups come back empty in this
        // bank.
        f.Label6().setCaption(DS);
        f.Label3().setCaption(QStringLiteral("算法"));
        check::click(&f.Command1(1));
        // With an empty bank, clicking Command1(1) still sets the current question number to 1 and
        // leaves Text2 empty.
        QCOMPARE(shell::Module1().CurrentQuestionNo.value(), 1);
        QCOMPARE(f.Text2().Text(), QString());
        check::click(&f.Command2());
        // Clicking Command2 leaves Form9's Text1 holding its own name.
        QCOMPARE(form<shell::Form9>().Text1().Text(), QStringLiteral("Text1"));
        check::settle();
    }
};

NCRE_TEST_MAIN(FillInBankTest)
#include "test_fillin_bank.moc"
