// The choice banks: the lookup rules on small fixture banks, the validator on damaged files,
// and the real banks of Form6 and Form31 (size, rules, and the rows quoted in the content
// descriptions, character for character).

#include "support/harness.h"

#include "practice/choice/choice_bank.h"

#include <QTemporaryDir>

using namespace practice;

namespace {

const QString CRLF = QStringLiteral("\r\n");

ChoiceBank fixture(const QByteArray& text, QStringList* problems = nullptr) {
    const content::ParseResult parsed = content::parseRecords(text);
    if (!parsed.ok()) qFatal("fixture does not parse: %s", qPrintable(parsed.error));
    QStringList local;
    ChoiceBank bank = buildChoiceBank({{QStringLiteral("fixture.txt"), parsed.records}}, problems ? problems : &local);
    if (!problems && !local.isEmpty()) qFatal("fixture breaks a rule: %s", qPrintable(local.join('\n')));
    return bank;
}

// One question with stem and options A..D; key and analysis optional.
QByteArray question(int n, const char* stem, const char* key = nullptr, const char* analysis = nullptr) {
    QByteArray q = "@q " + QByteArray::number(n) + "\n@stem\n|" + QByteArray::number(n) + "." + stem + "\n";
    for (const char* l : {"A", "B", "C", "D"}) q += QByteArray("@") + l + "\n|(" + l + ")" + stem + l + "\n";
    if (key) q += QByteArray("@key ") + key + "\n";
    if (analysis) q += QByteArray("@analysis\n|") + analysis + "\n";
    return q;
}

// Two chapters that share the section name "算法"; a section of keys and analyses only, with a
// number listed twice and a key without analysis; a question without analysis.
const QByteArray Rules = "@section \"程序设计基本概念\" \"算法\"\n" + question(1, "甲", "B", "分析甲") +
                         "@section \"数据结构与算法\" \"算法\"\n" + question(1, "乙", "C", "分析乙") +
                         question(2, "丙", "D") + "@section \"数组\" \"二维数组\"\n"
                                                 "@q 1\n@key A\n@analysis\n|   一\n"
                                                 "@q 6\n@key C\n@analysis\n|   六\n"
                                                 "@q 6\n@key A\n@analysis\n|   又六\n"
                                                 "@q 20\n@key D\n";

// Question k of the damage fixture below: stem "k.<name>k", options "(A)<name>kA" .., key and
// analysis.
QByteArray numbered(int k, const char* name) {
    const QByteArray stem = name + QByteArray::number(k), key(1, "ABCD"[k % 4]), analysis = "析" + stem;
    return question(k, stem.constData(), key.constData(), analysis.constData());
}

// Two sections, of six and three questions, every question whole.
QByteArray damageFixture() {
    QByteArray out = "@section \"甲\" \"乙\"\n";
    for (int k = 1; k <= 6; ++k) out += numbered(k, "题");
    out += "@section \"甲\" \"丙\"\n";
    for (int k = 1; k <= 3; ++k) out += numbered(k, "丙");
    return out;
}

// The number of the line where `snippet` (one or more whole lines) first begins in `file`;
// 0 when it is not there.
int lineOf(const QByteArray& file, const QByteArray& snippet) {
    const qsizetype at = ("\n" + file).indexOf("\n" + snippet);
    return at < 0 ? 0 : int(file.left(at).count('\n')) + 1;
}

} // namespace

class ChoiceBankTest : public QObject {
    Q_OBJECT

private slots:
    void stemLookupGivesOneOfFourResults_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("stem"); // Question: the stem; PastEnd: the last number
        const int Q = StemLookup::Question, P = StemLookup::PastEnd, B = StemLookup::BeforeStart,
                  N = StemLookup::NoSection;
        QTest::newRow("first chapter's 算法") << "程序设计基本概念" << "算法" << 1 << Q << "1.甲";
        QTest::newRow("same section name, other chapter") << "数据结构与算法" << "算法" << 1 << Q << "1.乙";
        QTest::newRow("last question") << "数据结构与算法" << "算法" << 2 << Q << "2.丙";
        QTest::newRow("past the end gives N") << "数据结构与算法" << "算法" << 3 << P << "2";
        QTest::newRow("far past the end") << "数据结构与算法" << "算法" << 99 << P << "2";
        QTest::newRow("n = 0 before the start") << "数据结构与算法" << "算法" << 0 << B << "";
        QTest::newRow("negative n") << "数据结构与算法" << "算法" << -3 << B << "";
        QTest::newRow("trailing blank in section") << "数据结构与算法" << "算法 " << 1 << N << "";
        QTest::newRow("leading blank in chapter") << " 数据结构与算法" << "算法" << 1 << N << "";
        QTest::newRow("keys only: no stem section") << "数组" << "二维数组" << 1 << N << "";
        QTest::newRow("unknown pair") << "数组" << "一维数组" << 1 << N << "";
    }
    void stemLookupGivesOneOfFourResults() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(int, n);
        QFETCH(int, result);
        QFETCH(QString, stem);
        const ChoiceBank bank = fixture(Rules);
        const StemLookup r = bank.stem(chapter, section, n);
        QCOMPARE(int(r.result), result);
        if (result == StemLookup::Question) {
            QCOMPARE(r.question->stem, stem);
            QCOMPARE(r.question->options[3], QStringLiteral("(D)") + stem.mid(stem.indexOf('.') + 1) + "D");
        }
        if (result == StemLookup::PastEnd) QCOMPARE(r.last, stem.toInt());
    }

    void keyAndAnalysisLookupsHaveNoBound_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("key");         // -1: none
        QTest::addColumn<QString>("analysis"); // "-": none
        QTest::newRow("own chapter's key") << "程序设计基本概念" << "算法" << 1 << 1 << "分析甲";
        QTest::newRow("same section name, other chapter") << "数据结构与算法" << "算法" << 1 << 2 << "分析乙";
        QTest::newRow("key without analysis") << "数据结构与算法" << "算法" << 2 << 3 << "-";
        QTest::newRow("n = 0") << "数据结构与算法" << "算法" << 0 << -1 << "-";
        QTest::newRow("past the stems") << "数据结构与算法" << "算法" << 3 << -1 << "-";
        QTest::newRow("section without stems") << "数组" << "二维数组" << 1 << 0 << "   一";
        QTest::newRow("number listed twice: first one") << "数组" << "二维数组" << 6 << 2 << "   六";
        QTest::newRow("unlisted number in between") << "数组" << "二维数组" << 7 << -1 << "-";
        QTest::newRow("high number, no bound") << "数组" << "二维数组" << 20 << 3 << "-";
        QTest::newRow("trailing blank") << "数组" << "二维数组 " << 1 << -1 << "-";
    }
    void keyAndAnalysisLookupsHaveNoBound() {
        QFETCH(QString, chapter);
        QFETCH(QString, section);
        QFETCH(int, n);
        QFETCH(int, key);
        QFETCH(QString, analysis);
        const ChoiceBank bank = fixture(Rules);
        QCOMPARE(bank.key(chapter, section, n).value_or(-1), key);
        QCOMPARE(bank.analysis(chapter, section, n).value_or(QStringLiteral("-")), analysis);
    }

    void theFirstMatchingEntryEndsTheSearch() {
        // Two entries for one pair (never so in the content, but the rule must hold): the first
        // one answers even when it has nothing for the number asked.
        ChoiceBank bank;
        bank.keys = {{"甲", "乙", {{1, 0}}}, {"甲", "乙", {{1, 3}, {2, 1}}}};
        bank.analyses = {{"甲", "乙", {{1, "前"}}}, {"甲", "乙", {{2, "后"}}}};
        bank.stems = {{"甲", "乙", {{1, "1.前", {}}}}, {"甲", "乙", {{1, "1.后", {}}, {2, "2.后", {}}}}};
        QCOMPARE(bank.key("甲", "乙", 1), std::optional<int>(0));
        QCOMPARE(bank.key("甲", "乙", 2), std::optional<int>());
        QCOMPARE(bank.analysis("甲", "乙", 2), std::optional<QString>());
        QCOMPARE(bank.stem("甲", "乙", 1).question->stem, QStringLiteral("1.前"));
        const StemLookup past = bank.stem("甲", "乙", 2);
        QCOMPARE(int(past.result), int(StemLookup::PastEnd));
        QCOMPARE(past.last, 1);
    }

    void tablesAreFilledIndependentlyInFileOrder() {
        const ChoiceBank bank = fixture(Rules);
        QCOMPARE(bank.stems.size(), size_t(2));
        QCOMPARE(bank.keys.size(), size_t(3));
        QCOMPARE(bank.analyses.size(), size_t(3));
        QCOMPARE(bank.keys[2].section, QStringLiteral("二维数组"));
        QCOMPARE(bank.keyPairCount(), 1 + 2 + 4);
        QCOMPARE(bank.analysisCount(), 1 + 1 + 3);
        QCOMPARE(bank.stems[1].StemCount(), 2);
    }

    void damagedBanksAreDescribed_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");
        const QByteArray s = "@section \"甲\" \"乙\"\n";
        QTest::newRow("stems not from 1") << s + question(2, "x", "A", "y") << "题干编号应为 1";
        QTest::newRow("gap in stem numbers") << s + question(1, "x", "A") + question(3, "x", "A") << "题干编号应为 2";
        QTest::newRow("key letter E") << s + "@q 1\n@key E\n" << "A、B、C、D";
        QTest::newRow("key in lower case") << s + "@q 1\n@key a\n" << "A、B、C、D";
        QTest::newRow("option without prefix") << s + "@q 1\n@stem\n|1.x\n@A\n|A\n@B\n|(B)\n@C\n|(C)\n@D\n|(D)\n"
                                               << "不以“(A)”开头";
        QTest::newRow("full-width prefix") << s + "@q 1\n@stem\n|1.x\n@A\n|（A）\n@B\n|(B)\n@C\n|(C)\n@D\n|(D)\n"
                                           << "不以“(A)”开头";
        QTest::newRow("option of another letter") << s + "@q 1\n@stem\n|1.x\n@A\n|(B)\n@B\n|(B)\n@C\n|(C)\n@D\n|(D)\n"
                                                  << "不以“(A)”开头";
        QTest::newRow("missing option") << s + "@q 1\n@stem\n|1.x\n@A\n|(A)\n@B\n|(B)\n@C\n|(C)\n" << "缺少选项 D";
        QTest::newRow("options without stem") << s + "@q 1\n@A\n|(A)\n" << "有选项而没有题干";
        QTest::newRow("stem without its number") << s + "@q 1\n@stem\n|x\n@A\n|(A)\n@B\n|(B)\n@C\n|(C)\n@D\n|(D)\n"
                                                 << "没有以题号开头的行";
        QTest::newRow("stem with 12 for 1") << s + "@q 1\n@stem\n|12.x\n@A\n|(A)\n@B\n|(B)\n@C\n|(C)\n@D\n|(D)\n"
                                            << "没有以题号开头的行";
        QTest::newRow("question outside a section") << QByteArray("@q 1\n@key A\n") << "@q 前没有 @section";
        QTest::newRow("number not a number") << s + "@q x\n" << "正整数题号";
        QTest::newRow("number 0") << s + "@q 0\n" << "正整数题号";
        QTest::newRow("unknown tag") << s + "@q 1\n@answer B\n" << "无法识别的指令 @answer";
        QTest::newRow("analysis without text") << s + "@q 1\n@analysis\n" << "其后须有文本行";
        QTest::newRow("section listed twice") << s + "@q 1\n@key A\n" + s + "@q 2\n@key B\n" << "重复出现";
        QTest::newRow("section with one key") << QByteArray("@section \"甲\"\n") << "两个参数";
    }
    void damagedBanksAreDescribed() {
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        QStringList problems;
        fixture(text, &problems);
        QVERIFY2(!problems.isEmpty(), "no problem found");
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.join('\n')));
        QVERIFY2(problems.first().startsWith(QStringLiteral("fixture.txt：第 ")), qPrintable(problems.first()));
    }

    // One damaged record is one problem, named at its line (a part missing from a question at the
    // question's @q): the questions after it keep their numbers, the parts after a lost @q line
    // are not each reported, and a question already reported is not reported again for the part
    // that was damaged.
    void oneDamageIsOneProblem_data() {
        QTest::addColumn<QByteArray>("from"); // its first occurrence is replaced ...
        QTest::addColumn<QByteArray>("to");   // ... by this
        QTest::addColumn<QByteArray>("named"); // where the named line begins in the damaged file
        QTest::addColumn<QString>("problem");
        QTest::newRow("a key that is no letter") << QByteArray("@key D\n") << QByteArray("@key 4\n") << QByteArray("@key 4")
                                                 << "A、B、C、D";
        QTest::newRow("an option missing") << QByteArray("@C\n|(C)题2C\n") << QByteArray() << QByteArray("@q 2\n")
                                           << "第 2 题缺少选项 C";
        QTest::newRow("an option twice") << QByteArray("@B\n|(B)题2B\n") << QByteArray("@B\n|(B)题2B\n@B\n|(B)又一个\n")
                                         << QByteArray("@B\n|(B)又一个") << "第 2 题的选项 B 重复";
        QTest::newRow("a stem twice") << QByteArray("@stem\n|4.题4\n") << QByteArray("@stem\n|4.题4\n@stem\n|4.又一题\n")
                                      << QByteArray("@stem\n|4.又一题") << "第 4 题的题干重复";
        QTest::newRow("a stem without its number") << QByteArray("|2.题2\n") << QByteArray("|题2\n") << QByteArray("@q 2\n")
                                                   << "第 2 题的题干没有以题号开头的行";
        QTest::newRow("a stem missing") << QByteArray("@stem\n|6.题6\n") << QByteArray() << QByteArray("@q 6\n")
                                        << "第 6 题有选项而没有题干";
        QTest::newRow("an unknown directive") << QByteArray("@key C\n") << QByteArray("@key C\n@note x\n")
                                              << QByteArray("@note x") << "无法识别的指令 @note";
        QTest::newRow("a misspelt stem") << QByteArray("@stem\n|5.题5\n") << QByteArray("@stam\n|5.题5\n")
                                         << QByteArray("@stam") << "无法识别的指令 @stam";
        QTest::newRow("a misspelt option") << QByteArray("@A\n|(A)题5A\n") << QByteArray("@a\n|(A)题5A\n")
                                           << QByteArray("@a\n") << "无法识别的指令 @a";
        QTest::newRow("an option without its text") << QByteArray("@D\n|(D)题3D\n") << QByteArray("@D\n")
                                                    << QByteArray("@D\n@key") << "@D 不带参数，其后须有文本行";
        QTest::newRow("a question misnumbered") << QByteArray("@q 3\n") << QByteArray("@q 4\n")
                                                << QByteArray("@q 4\n@stem\n|3.题3") << "题干编号应为 3，却是 4";
        QTest::newRow("a number that is no number") << QByteArray("@q 3\n") << QByteArray("@q x\n") << QByteArray("@q x")
                                                    << "正整数题号";
        QTest::newRow("a question missing") << numbered(3, "题") << QByteArray() << QByteArray("@q 4\n")
                                            << "题干编号应为 3，却是 4";
        QTest::newRow("a question twice") << numbered(3, "题") << numbered(3, "题") + numbered(3, "又")
                                          << QByteArray("@q 3\n@stem\n|3.又3") << "题干编号应为 4，却是 3";
        QTest::newRow("an @q line missing") << QByteArray("@q 5\n") << QByteArray() << QByteArray("@stem\n|5.题5")
                                            << "第 4 题的题干重复";
        QTest::newRow("a section's first @q line missing") << QByteArray("@q 1\n") << QByteArray()
                                                           << QByteArray("@stem\n|1.题1") << "@stem 前没有 @q";
        QTest::newRow("a section without its name") << QByteArray("@section \"甲\" \"丙\"") << QByteArray("@section \"甲\"")
                                                    << QByteArray("@section \"甲\"\n") << "两个参数";
        QTest::newRow("a section twice") << QByteArray("@section \"甲\" \"丙\"") << QByteArray("@section \"甲\" \"乙\"")
                                         << QByteArray("@section \"甲\" \"乙\"\n@q 1\n@stem\n|1.丙1") << "重复出现";
    }
    void oneDamageIsOneProblem() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QByteArray, named);
        QFETCH(QString, problem);
        QByteArray file = damageFixture();
        fixture(file); // sound before the damage
        const qsizetype at = file.indexOf(from);
        QVERIFY2(at >= 0, from.constData());
        file.replace(at, from.size(), to);
        QStringList problems;
        fixture(file, &problems);
        QVERIFY2(problems.size() == 1, qPrintable(QStringLiteral("%1 problems:\n").arg(problems.size()) + problems.join('\n')));
        const int line = lineOf(file, named);
        QVERIFY2(line > 0, named.constData());
        QVERIFY2(problems.first().startsWith(QStringLiteral("fixture.txt：第 %1 行：").arg(line)), qPrintable(problems.first()));
        QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
    }

    // The same on a copy of a shipped file with one line changed: one report, naming the file and
    // the line, that counts no further problems.
    void oneDamagedLineOfAShippedFile_data() {
        QTest::addColumn<QByteArray>("line"); // the first line of choice/form6.txt that reads so ...
        QTest::addColumn<QByteArray>("with"); // ... is replaced by this ("" drops it)
        QTest::addColumn<QString>("problem");
        QTest::newRow("a key in lower case") << QByteArray("@key C") << QByteArray("@key c") << "A、B、C、D";
        QTest::newRow("a number that is no number") << QByteArray("@q 2") << QByteArray("@q 二") << "正整数题号";
        QTest::newRow("a question misnumbered") << QByteArray("@q 7") << QByteArray("@q 8") << "题干编号应为 7，却是 8";
        QTest::newRow("an @q line dropped") << QByteArray("@q 3") << QByteArray() << "第 2 题的题干重复";
        QTest::newRow("a misspelt stem") << QByteArray("@stem") << QByteArray("@stems") << "无法识别的指令 @stems";
        QTest::newRow("a section without its name") << QByteArray("@section \"程序设计基本概念\" \"算法\"")
                                                    << QByteArray("@section \"程序设计基本概念\"") << "两个参数";
    }
    void oneDamagedLineOfAShippedFile() {
        QFETCH(QByteArray, line);
        QFETCH(QByteArray, with);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("choice")));
        const QString damagedFile = form6BankFiles().first();
        int at = 0;
        for (const QString& name : form6BankFiles()) {
            QFile shipped(content::contentDir() + QLatin1Char('/') + name);
            QVERIFY(shipped.open(QIODevice::ReadOnly));
            QList<QByteArray> lines = shipped.readAll().split('\n');
            if (name == damagedFile) {
                at = int(lines.indexOf(line)) + 1;
                QVERIFY2(at > 0, line.constData());
                if (with.isEmpty()) lines.removeAt(at - 1);
                else lines[at - 1] = with;
            }
            QFile copy(dir.path() + QLatin1Char('/') + name);
            QVERIFY(copy.open(QIODevice::WriteOnly));
            copy.write(lines.join('\n'));
        }
        const QByteArray saved = qgetenv("NCRE2C_CONTENT_DIR");
        qputenv("NCRE2C_CONTENT_DIR", dir.path().toLocal8Bit());
        content::contentProblems().clear();
        const ChoiceBank bank = loadChoiceBank(form6BankFiles(), form6FileExtents());
        qputenv("NCRE2C_CONTENT_DIR", saved);
        const QStringList reported = content::contentProblems();
        content::contentProblems().clear();
        QVERIFY(bank.empty());
        QCOMPARE(reported.size(), 1);
        // A dropped line leaves the next one in its place, so the damage is at that number either way.
        QVERIFY2(reported[0].startsWith(QStringLiteral("%1：第 %2 行：").arg(damagedFile).arg(at)), qPrintable(reported[0]));
        QVERIFY2(reported[0].contains(problem), qPrintable(reported[0]));
        QVERIFY2(!reported[0].contains(QStringLiteral("另有")), qPrintable(reported[0]));
    }

    void stemsWithAFigureOrWithoutAStopAreSound() {
        QStringList problems;
        fixture("@section \"甲\" \"乙\"\n@q 1\n@stem\n| a[0]\n|_____\n|1.已知\n@A\n|(A)\n@B\n|(B)\n@C\n|(C)\n@D\n|(D)\n"
                "@q 2\n@stem\n|2阅读以下程序：\n@A\n|(A)\n@B\n|(B)\n@C\n|(C)\n@D\n|(D)\n",
                &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // A damaged file: one problem reported for the whole bank, which is empty.
    void aDamagedFileGivesOneReportAndAnEmptyBank_data() {
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<QString>("reported");
        QTest::newRow("format error") << QByteArray("@section \"甲\" \"丙\"\nstray line\n") << "b.txt：第 2 行";
        QTest::newRow("rule broken twice") << QByteArray("@section \"甲\" \"丙\"\n@q 1\n@key X\n@q 2\n@key Y\n")
                                           << "（另有 1 处问题）";
        QTest::newRow("missing file") << QByteArray() << "b.txt：文件缺失";
        QTest::newRow("wrong size") << QByteArray("@section \"甲\" \"丙\"\n@q 1\n@key A\n@q 2\n@key B\n")
                                    << "b.txt：答案数为 2，应为 1";
        QTest::newRow("nothing but a comment") << QByteArray("# 空\n") << "b.txt：答案表的节数为 0，应为 1（另有 1 处问题）";
    }
    void aDamagedFileGivesOneReportAndAnEmptyBank() {
        QFETCH(QByteArray, second);
        QFETCH(QString, reported);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QDir(dir.path()).mkdir(QStringLiteral("choice"));
        auto write = [&](const QString& name, const QByteArray& bytes) {
            QFile f(dir.path() + "/choice/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        write("a.txt", "@section \"甲\" \"乙\"\n" + question(1, "x", "A", "y"));
        if (!second.isEmpty()) write("b.txt", second);
        const QByteArray saved = qgetenv("NCRE2C_CONTENT_DIR");
        qputenv("NCRE2C_CONTENT_DIR", dir.path().toLocal8Bit());
        content::contentProblems().clear();
        const ChoiceBank bank =
            loadChoiceBank({QStringLiteral("choice/a.txt"), QStringLiteral("choice/b.txt")}, {{1, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 0, 0}});
        qputenv("NCRE2C_CONTENT_DIR", saved);
        QVERIFY(bank.empty());
        QCOMPARE(content::contentProblems().size(), 1);
        QVERIFY2(content::contentProblems().first().contains(reported), qPrintable(content::contentProblems().first()));
        QVERIFY2(!content::contentProblems().first().contains(QStringLiteral("a.txt")), qPrintable(content::contentProblems().first()));
        content::contentProblems().clear();
    }

    // ---- the real banks ----------------------------------------------------------------------

    void realBanksAreSoundAndOfTheirSize_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<int>("window");
        QTest::newRow("Form6") << form6BankFiles() << 6;
        QTest::newRow("Form31") << form31BankFiles() << 31;
    }
    void realBanksAreSoundAndOfTheirSize() {
        QFETCH(QStringList, files);
        QFETCH(int, window);
        const BankExtent want = window == 6 ? form6BankExtent() : form31BankExtent();
        content::contentProblems().clear();
        QStringList problems;
        const ChoiceBank bank = loadChoiceBank(files, window == 6 ? form6FileExtents() : form31FileExtents(), &problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QVERIFY(content::contentProblems().isEmpty());
        QCOMPARE(int(bank.stems.size()), want.stemSections);
        QCOMPARE(bank.stemQuestionCount(), want.stemQuestions);
        QCOMPARE(int(bank.keys.size()), want.keySections);
        QCOMPARE(bank.keyPairCount(), want.keyPairs);
        QCOMPARE(int(bank.analyses.size()), want.analysisSections);
        QCOMPARE(bank.analysisCount(), want.analyses);
        // Key and analysis tables list the stem sections first, in the same order.
        for (size_t i = 0; i < bank.stems.size(); ++i) {
            QCOMPARE(bank.keys[i].chapter, bank.stems[i].chapter);
            QCOMPARE(bank.keys[i].section, bank.stems[i].section);
            QCOMPARE(bank.analyses[i].section, bank.stems[i].section);
        }
        for (size_t i = 0; i < bank.keys.size(); ++i) QCOMPARE(bank.analyses[i].section, bank.keys[i].section);
        // Every text comes back without a line break at either end.
        for (const StemSection& s : bank.stems)
            for (const ChoiceStem& q : s.questions)
                for (const QString& t : {q.stem, q.options[0], q.options[1], q.options[2], q.options[3]})
                    QVERIFY2(!t.startsWith('\r') && !t.endsWith('\n') && !t.contains('\t'), qPrintable(t));
    }

    void quotedRowsComeBackExactly() {
        const ChoiceBank& six = form6Bank();
        const ChoiceBank& thirtyOne = form31Bank();
        auto row = [](const ChoiceBank& b, const char* chapter, const char* section, int n, const QString& stem,
                      const QStringList& options, int key, const std::optional<QString>& analysis) {
            const StemLookup s = b.stem(QString::fromUtf8(chapter), QString::fromUtf8(section), n);
            QCOMPARE(int(s.result), int(StemLookup::Question));
            QCOMPARE(s.question->stem, stem);
            if (!options.isEmpty())
                for (int i = 0; i < 4; ++i) QCOMPARE(s.question->options[i], options[i]);
            QCOMPARE(b.key(QString::fromUtf8(chapter), QString::fromUtf8(section), n), std::optional<int>(key));
            if (analysis) QCOMPARE(b.analysis(QString::fromUtf8(chapter), QString::fromUtf8(section), n), analysis);
        };
        row(six, "程序设计基本概念", "程序和程序设计", 2, "2.C目标文件的扩展名是（）。", {"(A).C", "(B).OBJ", "(C).EXE", "(D).PRG"}, 1,
            QStringLiteral("    C语言源程序经过C语言编译程序编译之后生成一个后缀为.OBJ的二进制文件，称作目标文件。"));
        row(six, "顺序结构", "数据输出", 8, "8.以下程序段的输出是（）。" + CRLF + "printf(″|%10.5f|\\n″,12345.678);",
            {"(A)|2345.67800|  ", "(B)|12345.6780|", "(C)|12345.67800| ", "(D)|12345.678| "}, 2,
            QStringLiteral("   格式说明符|%10.5f|表示输出的数据宽度最少10位、其中小数为5位的单精度实型数。"));
        row(six, "函数", "函数的调用和说明", 1,
            "1.以下函数调用语句中，含有的实参个数是（）" + CRLF + "func（（exp1,xep2）,（exp3,exp4,exp5））; ",
            {"(A)1 ", "(B)2 ", "(C)4 ", "(D)5 "}, 1, QStringLiteral("  函数的参数是两个逗号表达式，其实参个数为2个。"));
        const QString figure = QStringList{" a[0] a[1] a[2] a[3] a[4]", QString(25, '_'), "| 10 | 20 | 30 | 40 | 50 |",
                                           "|____|____|____|____|____|", "       P↑    "}
                                   .join(CRLF);
        for (int n = 1; n <= 3; ++n) {
            const StemLookup s = six.stem("指针", "对指针变量的操作", n);
            QVERIFY(s.question->stem.startsWith(figure + CRLF + QString::number(n) + "."));
        }
        QCOMPARE(six.stem("指针", "对指针变量的操作", 1).question->stem,
                 figure + CRLF + "1.已知指针p的指向如图所示，则执行语句*p++；后，*p的值是（）");

        row(thirtyOne, "数据结构与算法", "算法", 1, "1.下列哪一项不是算法的基本特征（）。",
            {"(A) 可行性", "(B) 确定性", "(C) 无穷性", "(D) 拥有足够的情报"}, 2,
            QStringLiteral("    作为一个算法，一般应具有以下几个基本特征：可行性、确定性、有穷性、拥有足够的情报。"));
        row(thirtyOne, "数据结构与算法", "算法", 10,
            QStringList{"10.下面程序段的时间复杂度是（）。", "for(int i=0;i<n;i++)", "     for(int j=1;j<=m;j++)",
                        "        A[i][j]=0;"}
                .join(CRLF),
            {"(A) O(n)", "(B) O(m+n+1)", "(C) O(m+n)", "(D) O(m*n)"}, 3, std::nullopt);
        const StemLookup search = thirtyOne.stem("数据结构与算法", "查找技术", 1);
        QCOMPARE(search.question->options[0], QStringLiteral("(A) log2n"));
        QCOMPARE(search.question->options[1], QStringLiteral("(B) nlog2n "));
        QCOMPARE(search.question->options[2], QStringLiteral("(C) n/2"));
        QCOMPARE(search.question->options[3], QStringLiteral("(D)（n+1）/2"));
        QCOMPARE(thirtyOne.key("数据结构与算法", "查找技术", 1), std::optional<int>(0));
        QCOMPARE(thirtyOne.stem("数据结构与算法", "树与二叉树", 7).question->options[2], QStringLiteral("(C) G"));
        QCOMPARE(thirtyOne.key("数据结构与算法", "树与二叉树", 7), std::optional<int>(2));
        QCOMPARE(thirtyOne.analysis("数据结构与算法", "线性表及其顺序存储结构", 9)->count(CRLF), 2);

        row(thirtyOne, "软件工程基础", "程序调试", 1, "1.软件调试的目的是（）。",
            {"(A)发现错误", "(B)改正错误", "(C)改善软件的性能", "(D)挖掘软件的潜能"}, 1,
            QStringLiteral("   程序调试活动由两部分组成，其一是根据错误的迹象确定程序中错误的确定性质、原因和位置。其二，对程序进行修改，排除这个错误。"));
        const StemLookup test2 = thirtyOne.stem("软件工程基础", "软件测试", 2);
        QCOMPARE(test2.question->stem, QStringLiteral("2.用黑盒技术设计测试用例的方法之一为(  )。"));
        QCOMPARE(test2.question->options[0], QStringLiteral("(A) 因果图"));
        QCOMPARE(thirtyOne.key("软件工程基础", "软件测试", 2), std::optional<int>(0));
        QCOMPARE(thirtyOne.analysis("数据库设计基础", "数据模型", 5),
                 std::optional<QString>(QStringLiteral("   用E-R图能够表示实体集之间一对一的联系、一对多的联系、多对多的联系。")));
        QVERIFY(!thirtyOne.analysis("数据库设计基础", "数据模型", 6));
        QVERIFY(!thirtyOne.analysis("数据库设计基础", "数据模型", 7));
        QCOMPARE(thirtyOne.stem("数据库设计基础", "数据模型", 7).question->options[2], QStringLiteral("(C) 关系模型"));
        QCOMPARE(thirtyOne.key("数据库设计基础", "数据模型", 7), std::optional<int>(2));
        QCOMPARE(int(thirtyOne.stem("数据库设计基础", "数据模型", 8).result), int(StemLookup::PastEnd));
        QVERIFY(!thirtyOne.key("数据库设计基础", "数据模型", 8));
        QCOMPARE(thirtyOne.stem("数据库设计基础", "关系代数", 1).question->options[2], QStringLiteral("(C)σf（R） "));
        QCOMPARE(thirtyOne.key("数据库设计基础", "关系代数", 1), std::optional<int>(2));

        QCOMPARE(thirtyOne.analysis("数组", "一维数组", 6), std::optional<QString>(QStringLiteral("   读者自己分析，a[2]=6。")));
        QCOMPARE(thirtyOne.key("数组", "二维数组", 6), std::optional<int>(2));
        QList<int> bits;
        for (int n = 1; n <= 6; ++n) bits << thirtyOne.key("位运算", "位运算符的运算功能", n).value_or(-1);
        QCOMPARE(bits, (QList<int>{3, 3, 0, 1, 0, -1}));
        const auto u1 = thirtyOne.analysis("结构体、共用体和用户定义类型", "共用体", 1);
        QVERIFY(u1);
        QCOMPARE(thirtyOne.analysis("结构体、共用体和用户定义类型", "共用体", 2), u1);
        QCOMPARE(thirtyOne.analysis("结构体、共用体和用户定义类型", "共用体", 3), u1);
        QVERIFY(thirtyOne.key("编译预处理和动态存储分配", "编译预处理", 5));
        QVERIFY(!thirtyOne.analysis("编译预处理和动态存储分配", "编译预处理", 5));
        QVERIFY(thirtyOne.key("数组", "一维数组", 13));
        QVERIFY(!thirtyOne.key("数组", "一维数组", 14));
        QCOMPARE(int(thirtyOne.stem("数组", "一维数组", 1).result), int(StemLookup::NoSection));
    }

    void theTwoBanksHoldTheirOwnChapters() {
        QCOMPARE(int(form31Bank().stem("程序设计基本概念", "算法", 1).result), int(StemLookup::NoSection));
        QCOMPARE(int(form6Bank().stem("数据结构与算法", "算法", 1).result), int(StemLookup::NoSection));
        QVERIFY(form6Bank().stem("程序设计基本概念", "算法", 1).question->stem !=
                form31Bank().stem("数据结构与算法", "算法", 1).question->stem);
        QCOMPARE(int(form31Bank().stem("程序设计基础", "结构化程序设计和模块化结构", 1).result), int(StemLookup::NoSection));
        QCOMPARE(form6Bank().stem("选择结构", "选择结构", 1).question->stem.left(2), QStringLiteral("1."));
        QCOMPARE(form6Bank().stem("选择结构", "选择结构", 7).question->stem.count(CRLF), 13);
    }
};

NCRE_TEST_MAIN(ChoiceBankTest)
#include "test_choice_bank.moc"
