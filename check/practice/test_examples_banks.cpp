// The two banks of the program examples: exact texts and answer shapes, the no-entry cases of
// the lookups, the structure checks on damaged files, and the table checks over the shipped
// files.

#include "support/harness.h"

#include "practice/program/example_banks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace practice;

namespace {

// Checks the two example banks by feeding record bytes through content::parseRecords and the bank
// readers, then querying the banks' lookup methods. Small fixtures pin exact texts and answer
// shapes, damaged byte strings must yield a problem and an empty bank, and the shipped files are
// checked against the table validators. The helpers build a bank from bytes and report the
// reader's problem text. shippedFile reads from the content directory, and damageEntries alters a
// parsed bank the way one damaged record would. The loading test points the content directory
// elsewhere through NCRE2C_CONTENT_DIR and restores it before asserting.
const QString CrLf = QStringLiteral("\r\n");

// A small error-correction file with one exercise of each answer shape. Its second line ends
// with a blank; the last program line of 顺序结构 starts with blanks and an ideographic space.
const QByteArray ErrorFixFixture = "# fixture\n"
                                   "@exercise \"顺序结构\" 0\n"
                                   "@title\n"
                                   "|3_1. 改正程序.\n"
                                   "@listing\n"
                                   "|main()\n"
                                   "|{  int a ;  \n"
                                   "|  　a=1\n"
                                   "|}\n"
                                   "@wrong\n"
                                   "|错误语句：a=1\n"
                                   "@corrected\n"
                                   "| 改正语句：a=1;\n"
                                   "\n"
                                   "@exercise \"循环结构\" 0\n"
                                   "@title\n"
                                   "|5_1.找错。\n"
                                   "@listing\n"
                                   "|x\n"
                                   "@wrong\n"
                                   "|错误语句：（1）x　（2）y\n"
                                   "@corrected\n"
                                   "|改正语句：（1）X　（2）Y\n"
                                   "@analysis\n"
                                   "|大小写不同。\n"
                                   "\n"
                                   "@exercise \"循环结构\" 1\n"
                                   "@title\n"
                                   "|5_2.运行。\n"
                                   "@listing\n"
                                   "|y\n"
                                   "@analysis\n"
                                   "| 输出1。\n";

const QByteArray ProgrammingFixture = "@task \"文件\" 0\n"
                                      "@text\n"
                                      "|16_1.编写程序。\n"
                                      "@reference\n"
                                      "|main() \n"
                                      "|{ printf(“a\\n”); }\n"
                                      "@task \"字符型数据\" 0\n"
                                      "@text\n"
                                      "|6_1.第一行：\n"
                                      "|1.规则\n"
                                      "@reference\n"
                                      "|见上。\n";

// Two stages: the reader runs only when parsing succeeded. The problem text is then either the
// parser's error or the reader's result, so an empty string means both stages passed. The bank is
// returned even on failure, which lets tests check that it stayed empty. A null `problem` just
// skips the report.
ErrorFixBank errorFixFrom(const QByteArray& file, QString* problem = nullptr) {
    const auto parsed = content::parseRecords(file);
    ErrorFixBank bank;
    const QString p = parsed.ok() ? readErrorFixRecords(parsed.records, bank) : parsed.error;
    if (problem) *problem = p;
    return bank;
}

// Same two-stage load as errorFixFrom, filling a programming bank instead.
ProgrammingBank programmingFrom(const QByteArray& file, QString* problem = nullptr) {
    const auto parsed = content::parseRecords(file);
    ProgrammingBank bank;
    const QString p = parsed.ok() ? readProgrammingRecords(parsed.records, bank) : parsed.error;
    if (problem) *problem = p;
    return bank;
}

// An unopenable file gives an empty byte array rather than failing here, so the failure shows up
// in the checks on the resulting bank.
QByteArray shippedFile(const QString& relative) {
    QFile f(content::contentDir() + QLatin1Char('/') + relative);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Counts CRLF separators plus one. For example, "a\r\nb" gives 1 + 1 = 2, an empty string counts
// as 1, and a text ending in CRLF counts an extra empty line.
int lineCount(const QString& text) { return int(text.count(CrLf)) + 1; }

// Damages the entries of a bank as one damaged record of its file would: "drop" loses entry
// `at`, "add" puts one of a chapter without exercises before it, "rename" gives it another
// chapter. Gives the line of the entry that now stands wrong (for "drop", the one that took the
// lost one's place; 0 when none does).
template <class Entry>
int damageEntries(std::vector<Entry>& entries, const QString& how, size_t at) {
    // There is no bounds check, so `at` must be a valid index for every kind of damage. After the
    // erase, index `at` holds the entry that followed the lost one. When the last entry (index 22
    // of 23) is dropped, nothing moves up and 0 is returned, meaning no line to name.
    if (how == QLatin1String("drop")) {
        entries.erase(entries.begin() + qsizetype(at));
        return at < entries.size() ? entries[at].line : 0;
    }
    if (how == QLatin1String("add")) {
        Entry e = entries[at];
        e.Chapter = QStringLiteral("位运算");
        e.line = 9999;
        entries.insert(entries.begin() + qsizetype(at), e);
        return e.line;
    }
    // Any other `how` falls through to a rename in place: the count stays the same and only this
    // entry's chapter is wrong.
    entries[at].Chapter = QStringLiteral("位运算");
    return entries[at].line;
}

} // namespace

// Qt Test runs the private slots in declaration order. Each *_data slot fills the rows that QFETCH
// reads in the slot of the same name without the suffix.
class ExampleBanksTest : public QObject {
    Q_OBJECT

private slots:
    // ---- lookups on a fixture ----------------------------------------------------------

    void listingIsTitleAndProgramLinesExactly() {
        QString problem;
        const ErrorFixBank bank = errorFixFrom(ErrorFixFixture, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The listing is the title followed by the program lines, joined by CRLF with no trailing
        // CRLF. The two trailing blanks of the second program line and the leading blanks plus
        // ideographic space of the third must survive, so nothing after the '|' marker is trimmed.
        QCOMPARE(bank.FindErrorFixListing(QStringLiteral("顺序结构"), 0).value(),
                 QStringLiteral("3_1. 改正程序.\r\nmain()\r\n{  int a ;  \r\n  　a=1\r\n}"));
    }

    void answerShapes_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("answer");
        // The three shapes are: wrong and corrected lines alone; both followed by the analysis; or
        // the analysis alone. A leading blank after '|' (" 改正语句", " 输出1") is kept.
        QTest::newRow("labels only") << QStringLiteral("顺序结构") << 0
                                     << QStringLiteral("错误语句：a=1\r\n 改正语句：a=1;");
        QTest::newRow("labels and analysis")
            << QStringLiteral("循环结构") << 0
            << QStringLiteral("错误语句：（1）x　（2）y\r\n改正语句：（1）X　（2）Y\r\n大小写不同。");
        QTest::newRow("analysis only") << QStringLiteral("循环结构") << 1 << QStringLiteral(" 输出1。");
    }
    void answerShapes() {
        QFETCH(QString, chapter);
        QFETCH(int, set);
        QFETCH(QString, answer);
        const ErrorFixBank bank = errorFixFrom(ErrorFixFixture);
        // The int column is narrowed to std::int16_t, the set type the lookups take.
        QCOMPARE(bank.FindErrorFixAnswer(chapter, std::int16_t(set)).value(), answer);
    }

    void noEntry_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<int>("set");
        // Chapter names must match exactly: a blank on either side or a full-width letter finds
        // nothing. Set -1 and a set beyond those stored also miss. Every row misses in both banks,
        // because the programming fixture holds only 文件 and 字符型数据.
        QTest::newRow("no second set") << QStringLiteral("顺序结构") << 1;
        QTest::newRow("位运算") << QStringLiteral("位运算") << 0;
        QTest::newRow("trailing blank") << QStringLiteral("顺序结构 ") << 0;
        QTest::newRow("leading blank") << QStringLiteral(" 顺序结构") << 0;
        QTest::newRow("index -1") << QStringLiteral("顺序结构") << -1;
        QTest::newRow("empty chapter") << QString() << 0;
        QTest::newRow("full-width letter") << QStringLiteral("Ｃ程序设计的初步知识") << 0;
    }
    void noEntry() {
        QFETCH(QString, chapter);
        QFETCH(int, set);
        const ErrorFixBank e = errorFixFrom(ErrorFixFixture);
        // Each lookup returns an optional, and the negation passes only when it is empty.
        QVERIFY(!e.FindErrorFixListing(chapter, std::int16_t(set)));
        QVERIFY(!e.FindErrorFixAnswer(chapter, std::int16_t(set)));
        const ProgrammingBank p = programmingFrom(ProgrammingFixture);
        QVERIFY(!p.FindProgrammingTask(chapter, std::int16_t(set)));
        QVERIFY(!p.FindProgrammingReference(chapter, std::int16_t(set)));
    }

    void programmingTextsComeBackExactly() {
        QString problem;
        const ProgrammingBank bank = programmingFrom(ProgrammingFixture, &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The task's single '|' line comes back without a trailing CRLF.
        QCOMPARE(bank.FindProgrammingTask(QStringLiteral("文件"), 0).value(), QStringLiteral("16_1.编写程序。"));
        // The reference keeps the blank after "main()", the curly quotes and the literal
        // backslash-n of the stored line.
        QCOMPARE(bank.FindProgrammingReference(QStringLiteral("文件"), 0).value(),
                 QStringLiteral("main() \r\n{ printf(“a\\n”); }"));
        // Two '|' lines of @text join into one string with one CRLF between them.
        QCOMPARE(bank.FindProgrammingTask(QStringLiteral("字符型数据"), 0).value(),
                 QStringLiteral("6_1.第一行：\r\n1.规则"));
    }

    // ---- damage ------------------------------------------------------------------------

    void damagedErrorFixRecords_data() {
        QTest::addColumn<QByteArray>("file");
        // A well-formed exercise up to its listing; most rows append a broken answer part to it.
        // Together the rows require the following: wrong and corrected lines come as a pair, with
        // their labels in that order and one line each; the title is one line; title and listing
        // must be present and the listing must have text; no field appears twice; no unknown tag
        // and no field before @exercise; the set is present and only 0 or 1; no key repeats; set 1
        // needs set 0 of its chapter; and the header quote must be closed.
        const QByteArray head = "@exercise \"文件\" 0\n@title\n|16_1.t。\n@listing\n|x\n";
        QTest::newRow("wrong without corrected") << head + "@wrong\n|错误语句：x\n";
        QTest::newRow("corrected without wrong") << head + "@corrected\n|改正语句：y\n";
        QTest::newRow("neither labels nor analysis") << head;
        QTest::newRow("wrong without its label") << head + "@wrong\n|x\n@corrected\n|改正语句：y\n";
        QTest::newRow("labels swapped") << head + "@wrong\n|改正语句：x\n@corrected\n|错误语句：y\n";
        QTest::newRow("two-line wrong line") << head + "@wrong\n|错误语句：x\n|y\n@corrected\n|改正语句：y\n";
        QTest::newRow("two-line title") << QByteArray("@exercise \"文件\" 0\n@title\n|a\n|b\n@listing\n|x\n@analysis\n|a\n");
        QTest::newRow("no title") << QByteArray("@exercise \"文件\" 0\n@listing\n|x\n@analysis\n|a\n");
        QTest::newRow("no listing") << QByteArray("@exercise \"文件\" 0\n@title\n|t\n@analysis\n|a\n");
        QTest::newRow("listing without text") << QByteArray("@exercise \"文件\" 0\n@title\n|t\n@listing\n@analysis\n|a\n");
        QTest::newRow("field twice") << head + "@analysis\n|a\n@analysis\n|b\n";
        QTest::newRow("unknown tag") << head + "@analysis\n|a\n@hint\n|b\n";
        QTest::newRow("field before any exercise") << QByteArray("@title\n|t\n");
        QTest::newRow("set 2") << QByteArray("@exercise \"文件\" 2\n@title\n|t\n@listing\n|x\n@analysis\n|a\n");
        QTest::newRow("set missing") << QByteArray("@exercise \"文件\"\n@title\n|t\n@listing\n|x\n@analysis\n|a\n");
        QTest::newRow("same key twice") << head + "@analysis\n|a\n" + head + "@analysis\n|a\n";
        QTest::newRow("second set alone")
            << QByteArray("@exercise \"文件\" 1\n@title\n|t\n@listing\n|x\n@analysis\n|a\n");
        QTest::newRow("syntax") << QByteArray("@exercise \"文件 0\n");
    }
    void damagedErrorFixRecords() {
        QFETCH(QByteArray, file);
        QString problem;
        const ErrorFixBank bank = errorFixFrom(file, &problem);
        // Any problem empties the whole bank, rather than just dropping the bad exercise.
        QVERIFY(!problem.isEmpty());
        QVERIFY(bank.exercises.empty());
    }

    void damagedProgrammingRecords_data() {
        QTest::addColumn<QByteArray>("file");
        // A task needs both text and reference, and its lines may be neither empty nor hold a tab.
        // @listing is an unknown tag in this bank. Repeated keys, a lone set 1 and a negative set
        // are rejected as in the other bank.
        QTest::newRow("no reference") << QByteArray("@task \"文件\" 0\n@text\n|16_1.t。\n");
        QTest::newRow("no text") << QByteArray("@task \"文件\" 0\n@reference\n|x\n");
        QTest::newRow("empty line") << QByteArray("@task \"文件\" 0\n@text\n|t\n@reference\n|x\n|\n|y\n");
        QTest::newRow("tab") << QByteArray("@task \"文件\" 0\n@text\n|t\n@reference\n|\tx\n");
        QTest::newRow("unknown tag") << QByteArray("@task \"文件\" 0\n@text\n|t\n@listing\n|x\n");
        QTest::newRow("same key twice")
            << QByteArray("@task \"文件\" 0\n@text\n|t\n@reference\n|x\n@task \"文件\" 0\n@text\n|t\n@reference\n|x\n");
        QTest::newRow("second set alone") << QByteArray("@task \"文件\" 1\n@text\n|t\n@reference\n|x\n");
        QTest::newRow("set -1") << QByteArray("@task \"文件\" -1\n@text\n|t\n@reference\n|x\n");
    }
    void damagedProgrammingRecords() {
        QFETCH(QByteArray, file);
        QString problem;
        const ProgrammingBank bank = programmingFrom(file, &problem);
        QVERIFY(!problem.isEmpty());
        QVERIFY(bank.tasks.empty());
    }

    // A damaged or missing file is one problem and an empty bank, never a crash; a sound file
    // that does not match the table of the exercises is damaged too.
    void loadingReportsOneProblem_data() {
        QTest::addColumn<QByteArray>("errorfix");
        QTest::addColumn<QByteArray>("programming");
        QTest::addColumn<bool>("missing");
        // With `missing` set, nothing is written, so the temporary directory holds no bank files
        // at all.
        QTest::newRow("missing files") << QByteArray() << QByteArray() << true;
        QTest::newRow("syntax damage") << QByteArray("stray\n") << QByteArray("@task \"x\n") << false;
        // Both fixtures parse cleanly but do not match the table of the exercises, so loading must
        // still report them.
        QTest::newRow("sound but not the table") << ErrorFixFixture << ProgrammingFixture << false;
        // The explicit length keeps the bytes after the embedded zero, which a plain C string
        // would cut off.
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4) << QByteArray("\xc3\x28", 2) << false;
    }
    void loadingReportsOneProblem() {
        QFETCH(QByteArray, errorfix);
        QFETCH(QByteArray, programming);
        QFETCH(bool, missing);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (!missing) {
            // The subdirectory is made first so that QFile can create files named below it.
            QDir().mkpath(dir.filePath(QStringLiteral("practice")));
            for (const auto& [name, bytes] : {std::pair{ErrorFixFile, errorfix}, std::pair{ProgrammingFile, programming}}) {
                QFile f(dir.filePath(name));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(bytes);
            }
        }
        // The loaders find their files through NCRE2C_CONTENT_DIR. The old value is put back right
        // after loading, before any assertion can return early and leave it pointing at the
        // temporary directory.
        const QByteArray saved = qgetenv("NCRE2C_CONTENT_DIR");
        qputenv("NCRE2C_CONTENT_DIR", dir.path().toLocal8Bit());
        QStringList problems;
        const ErrorFixBank e = loadErrorFixBank(&problems);
        const ProgrammingBank p = loadProgrammingBank(&problems);
        qputenv("NCRE2C_CONTENT_DIR", saved);
        // Both loaders append to the same list, one entry each in call order, and each entry
        // begins with its file name.
        QCOMPARE(problems.size(), 2);
        QVERIFY(problems[0].startsWith(ErrorFixFile));
        QVERIFY(problems[1].startsWith(ProgrammingFile));
        QVERIFY(e.exercises.empty());
        QVERIFY(p.tasks.empty());
        QVERIFY(!e.FindErrorFixListing(QStringLiteral("文件"), 0));
        QVERIFY(!p.FindProgrammingTask(QStringLiteral("文件"), 0));
    }

    void tableCheckNamesTheMismatch() {
        // The shipped file with one program line removed and two exercises swapped.
        QString problem;
        ErrorFixBank bank = errorFixFrom(shippedFile(ErrorFixFile), &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // The untouched shipped file must pass first, so that every later report comes from the
        // edits alone.
        QVERIFY(validateErrorFixBank(bank).isEmpty());
        bank.exercises[2].ListingLines.removeLast();
        // Removing the last program line of exercise 2 must produce a count message naming 13
        // lines expected and 12 found.
        QVERIFY(validateErrorFixBank(bank).join(QLatin1Char('\n')).contains(QStringLiteral("程序应有 13 行，实有 12 行")));
        std::swap(bank.exercises[0], bank.exercises[1]);
        // After also swapping the first two exercises, at least three problems are expected.
        QVERIFY(validateErrorFixBank(bank).size() >= 3);
        // Each further case reloads the shipped file, so only one edit is under test.
        bank = errorFixFrom(shippedFile(ErrorFixFile));
        bank.exercises[18].WrongLine = QStringLiteral("错误语句：x");
        bank.exercises[18].CorrectedLine = QStringLiteral("改正语句：y");
        QVERIFY(!validateErrorFixBank(bank).isEmpty());
        bank = errorFixFrom(shippedFile(ErrorFixFile));
        bank.exercises[0].CorrectedLine = QStringLiteral("改正语句：（1）a　（2）b");
        QVERIFY(!validateErrorFixBank(bank).isEmpty());

        ProgrammingBank tasks = programmingFrom(shippedFile(ProgrammingFile), &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QVERIFY(validateProgrammingBank(tasks).isEmpty());
        // Removing the first reference line of task 16 must be reported. Popping the last task
        // then raises the total to two or more.
        tasks.tasks[16].ReferenceLines.removeFirst();
        QVERIFY(!validateProgrammingBank(tasks).isEmpty());
        tasks.tasks.pop_back();
        QVERIFY(validateProgrammingBank(tasks).size() >= 2);
    }

    // One exercise lost, added or changed is one problem where it stands, beside the count when
    // that changes: the exercises after it are checked against their own rows of the table, not
    // each reported as out of place.
    void oneDamagedExerciseIsOneProblem_data() {
        // Worked counts for 23 entries. Dropping index 0 or 7 changes the count and misplaces the
        // entry that moves up: 2 problems. Dropping index 22 only changes the count: 1. Adding at
        // 5 changes the count and brings one wrong entry: 2. Renaming at 9 keeps the count and
        // shows one wrong chapter: 1.
        QTest::addColumn<bool>("programming");
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("at");
        QTest::addColumn<int>("problems");
        for (const bool programming : {false, true}) {
            const QString bank = programming ? QStringLiteral("programming: ") : QStringLiteral("error correction: ");
            QTest::newRow(qPrintable(bank + "the first one lost")) << programming << "drop" << 0 << 2;
            QTest::newRow(qPrintable(bank + "one lost in the middle")) << programming << "drop" << 7 << 2;
            QTest::newRow(qPrintable(bank + "the last one lost")) << programming << "drop" << 22 << 1;
            QTest::newRow(qPrintable(bank + "one added")) << programming << "add" << 5 << 2;
            QTest::newRow(qPrintable(bank + "one of another chapter")) << programming << "rename" << 9 << 1;
        }
    }
    void oneDamagedExerciseIsOneProblem() {
        QFETCH(bool, programming);
        QFETCH(QString, how);
        QFETCH(int, at);
        QFETCH(int, problems);
        QStringList found;
        int line = 0;
        if (programming) {
            ProgrammingBank bank = programmingFrom(shippedFile(ProgrammingFile));
            // damageEntries gives the line that every located problem must name.
            line = damageEntries(bank.tasks, how, size_t(at));
            found = validateProgrammingBank(bank);
        } else {
            ErrorFixBank bank = errorFixFrom(shippedFile(ErrorFixFile));
            line = damageEntries(bank.exercises, how, size_t(at));
            found = validateErrorFixBank(bank);
        }
        // The joined list goes into the failure message, so a wrong count shows which problems
        // were found.
        QVERIFY2(found.size() == problems, qPrintable(found.join(QLatin1Char('\n'))));
        // Every problem with a line names the damaged place.
        for (const QString& p : found)
            if (p.startsWith(QStringLiteral("第 "))) QVERIFY2(line > 0 && p.startsWith(QStringLiteral("第 %1 行：").arg(line)), qPrintable(p));
    }

    // ---- the shipped files -------------------------------------------------------------

    void shippedFilesLoadWithoutProblems() {
        QStringList problems;
        const ErrorFixBank e = loadErrorFixBank(&problems);
        const ProgrammingBank p = loadProgrammingBank(&problems);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        // These counts pin the shipped content: 23 exercises and 23 tasks.
        QCOMPARE(e.exercises.size(), size_t(23));
        QCOMPARE(p.tasks.size(), size_t(23));
        int listingLines = 0, withLabels = 0, withAnalysis = 0, analysisOnly = 0;
        for (const auto& x : e.exercises) {
            listingLines += int(x.ListingLines.size());
            // withLabels counts exercises with a wrong line. 22 labelled ones plus 1 analysis-only
            // one make 23, so every exercise has one of the three answer shapes, and 4 of the
            // labelled ones also carry an analysis.
            withLabels += x.WrongLine ? 1 : 0;
            withAnalysis += (x.WrongLine && x.Analysis) ? 1 : 0;
            analysisOnly += (!x.WrongLine && x.Analysis) ? 1 : 0;
            // Single-line fields may hold no CR or LF, since the lookups join lines with CRLF and
            // a stray break would change the line counts the other tests rely on.
            for (const QString& t : {x.Title, x.WrongLine.value_or(QString()), x.CorrectedLine.value_or(QString()),
                                     x.Analysis.value_or(QString())})
                QVERIFY(!t.contains(u'\r') && !t.contains(u'\n'));
        }
        QCOMPARE(listingLines, 391);
        QCOMPARE(withLabels, 22);
        QCOMPARE(withAnalysis, 4);
        QCOMPARE(analysisOnly, 1);
        int taskLines = 0, referenceLines = 0;
        for (const auto& t : p.tasks) {
            taskLines += int(t.TaskLines.size());
            referenceLines += int(t.ReferenceLines.size());
            // No task or reference line may hold an ASCII double quote.
            for (const QString& l : t.TaskLines + t.ReferenceLines) QVERIFY2(!l.contains(u'"'), qPrintable(l));
        }
        QCOMPARE(taskLines, 58);
        QCOMPARE(referenceLines, 292);
    }

    void shippedErrorFixEdgeCases() {
        // A null list is accepted, and problems are then not reported.
        const ErrorFixBank bank = loadErrorFixBank(nullptr);
        auto listing = [&](const char* c, int s) { return bank.FindErrorFixListing(QString::fromUtf8(c), std::int16_t(s)); };
        auto answer = [&](const char* c, int s) { return bank.FindErrorFixAnswer(QString::fromUtf8(c), std::int16_t(s)); };
        // The title plus six program lines give 7. The listing must not end in CRLF, or lineCount
        // would count one more line.
        QCOMPARE(lineCount(listing("C程序设计的初步知识", 0).value()), 7);
        QVERIFY(!listing("C程序设计的初步知识", 0)->endsWith(CrLf));
        QCOMPARE(lineCount(listing("顺序结构", 0).value()), 14);
        for (const char* c : {"顺序结构", "位运算", "程序设计基本概念", "数据结构与算法"}) {
            // Only set 1 is probed for 顺序结构, which has set 0 alone; for the other chapters, set 0
            // is probed.
            const int s = QString::fromUtf8(c) == QStringLiteral("顺序结构") ? 1 : 0;
            QVERIFY(!listing(c, s));
            QVERIFY(!answer(c, s));
        }
        QVERIFY(!listing("文件 ", 0));
        QVERIFY(listing("文件", 0)->startsWith(QStringLiteral("16_1.")));
        const QString scope = answer("C语言中用户标识符的作用域和存储类", 0).value();
        // An answer of one line can only be the analysis-only shape, since labelled answers have
        // at least two lines; its leading blank is kept.
        QCOMPARE(lineCount(scope), 1);
        QVERIFY(scope.startsWith(u' '));
        // Three lines: wrong, corrected and analysis. The corrected label keeps the blank in front
        // of it.
        const QStringList chars = answer("字符型数据", 0)->split(CrLf);
        QCOMPARE(chars.size(), 3);
        QVERIFY(chars[1].startsWith(QStringLiteral(" 改正语句：")));
        QCOMPARE(answer("结构体、共用体和用户定义类型", 1)->split(CrLf).size(), 3);
        QCOMPARE(answer("字符串", 0).value(),
                 QStringLiteral("错误语句：if(strcat(a[i],a[j])>0)\r\n改正语句：if(strcmp(a[i],a[j])>0)"));
        // Blanks and ideographic spaces of the program lines come back as stored.
        const QStringList loop1 = listing("循环结构", 1)->split(CrLf);
        QVERIFY(std::any_of(loop1.begin(), loop1.end(), [](const QString& l) { return l.endsWith(u' '); }));
        const QStringList loop0 = listing("循环结构", 0)->split(CrLf);
        QVERIFY(std::any_of(loop0.begin(), loop0.end(), [](const QString& l) { return l.startsWith(QStringLiteral("  　")); }));
    }

    void shippedProgrammingEdgeCases() {
        const ProgrammingBank bank = loadProgrammingBank(nullptr);
        auto task = [&](const char* c, int s) { return bank.FindProgrammingTask(QString::fromUtf8(c), std::int16_t(s)); };
        auto ref = [&](const char* c, int s) { return bank.FindProgrammingReference(QString::fromUtf8(c), std::int16_t(s)); };
        QVERIFY(task("C程序设计的初步知识", 0)->startsWith(QStringLiteral("2_1. ")));
        QCOMPARE(lineCount(task("C程序设计的初步知识", 0).value()), 1);
        QCOMPARE(lineCount(ref("C程序设计的初步知识", 0).value()), 8);
        // No empty strings after splitting means that no reference line is empty and the text does
        // not end in CRLF.
        QCOMPARE(ref("C程序设计的初步知识", 0)->split(CrLf).count(QStringLiteral("")), 0);
        const QStringList first = ref("C程序设计的初步知识", 0)->split(CrLf);
        // Seven of the eight reference lines end with a blank, kept as stored.
        QCOMPARE(std::count_if(first.begin(), first.end(), [](const QString& l) { return l.endsWith(u' '); }), 7);
        // These chapters have only set 0, so set 1 misses in both lookups.
        for (const char* c : {"C程序设计的初步知识", "文件", "对函数的进一步讨论", "编译预处理和动态存储分配"}) {
            QVERIFY(!task(c, 1));
            QVERIFY(!ref(c, 1));
        }
        QVERIFY(task("顺序结构", 0)->startsWith(QStringLiteral("3_1. ")));
        QVERIFY(task("顺序结构", 1)->startsWith(QStringLiteral("3_2. ")));
        QCOMPARE(lineCount(task("字符型数据", 1).value()), 5);
        QVERIFY(!task("字符型数据", 1)->endsWith(CrLf));
        // Two chapters share one reference text.
        QCOMPARE(ref("编译预处理和动态存储分配", 0).value(), ref("结构体、共用体和用户定义类型", 0).value());
        const QStringList scopeTask = task("C语言中用户标识符的作用域和存储类", 0)->split(CrLf);
        const QStringList scopeRef = ref("C语言中用户标识符的作用域和存储类", 0)->split(CrLf);
        // The reference repeats the task's lines after the first. Its first line is the task's
        // first line without the five characters of "12_1.".
        QCOMPARE(scopeRef.mid(1), scopeTask.mid(1));
        QVERIFY(scopeTask[0].startsWith(QStringLiteral("12_1.")));
        QCOMPARE(scopeRef[0], scopeTask[0].mid(5));
        QCOMPARE(lineCount(ref("字符串", 1).value()), 30);
    }
};

NCRE_TEST_MAIN(ExampleBanksTest)
#include "test_examples_banks.moc"
