/*
 * Reads the two program-example banks from their record files and holds them for lookups. Each
 * reader walks the records in order. It opens a new exercise or task at each @exercise or @task
 * and fills it from the field records that follow. It stops at the first structural problem and
 * appends nothing to the bank unless every record passed. The validator then compares the finished
 * bank with a fixed table of 23 rows and collects every difference instead of stopping.
 * content::loadBankFile joins a reader and a validator for one file, and the per-run accessors
 * load each bank once for the free lookup functions.
 */
#include "example_banks.h"

#include "content/store/bank_file.h"

#include <QSet>
#include <array>

namespace practice {

namespace {

const QString CrLf = QStringLiteral("\r\n");

// Prefix of every located message: at(12) gives "第 12 行：", so each problem reads as a line of the
// bank file followed by its text.
QString at(int line) { return QStringLiteral("第 %1 行：").arg(line); }

// Whether an exercise (or task) is the one a row of its table wants: the same chapter and set.
template <class Entry, class Row>
bool isRow(const Entry& e, const Row& row) {
    // The table keeps chapters as UTF-8 C strings, so each is converted before the code-unit
    // comparison; the chapter and the set must both match.
    return e.Chapter == QString::fromUtf8(row.chapter) && e.SetIndex == row.set;
}

// Exercise number i (0-based) standing where the table wants another one.
template <class Entry, class Row>
QString misplaced(size_t i, const Entry& e, const Row& row) {
    // Numbers are shown 1-based. For i = 0, a row ("函数", 1) and an entry ("指针", 0), the message
    // says 第 1 题 should be “函数” 第 2 套 but is “指针” 第 1 套.
    return at(e.line) + QStringLiteral("第 %1 题应是“%2”第 %3 套，实为“%4”第 %5 套")
                            .arg(i + 1)
                            .arg(QString::fromUtf8(row.chapter))
                            .arg(row.set + 1)
                            .arg(e.Chapter)
                            .arg(e.SetIndex + 1);
}

// CR and LF are tested separately, so a lone LF makes a text more than one line, just as CR LF
// does.
bool isOneLine(const QString& s) { return !s.contains(u'\r') && !s.contains(u'\n'); }

// A set index argument: "0" or "1".
std::optional<std::int16_t> setIndexArg(const QString& s) {
    // Only the exact texts "0" and "1" pass. "00", " 1" or "2" give nullopt, which the readers
    // report as a bad set number.
    if (s == QLatin1String("0")) return std::int16_t(0);
    if (s == QLatin1String("1")) return std::int16_t(1);
    return std::nullopt;
}

// Common checks of the keys of a bank: each (chapter, set) once, and a chapter's set 1 only
// after its set 0.
template <class Entry>
QString checkKeys(const std::vector<Entry>& entries) {
    QSet<QString> seen;
    for (const Entry& e : entries) {
        // The key joins chapter and set with a NUL between them, so one chapter with set 0 and set
        // 1 gives two distinct keys.
        const QString key = e.Chapter + QChar(0) + QString::number(e.SetIndex);
        if (seen.contains(key))
            return at(e.line) + QStringLiteral("“%1”第 %2 套重复").arg(e.Chapter).arg(e.SetIndex + 1);
        // Set 1 passes only when set 0 of that chapter came earlier in the file. ("函数", 1)
        // followed by ("函数", 0) fails at the set-1 entry, although both exist.
        if (e.SetIndex == 1 && !seen.contains(e.Chapter + QChar(0) + QStringLiteral("0")))
            return at(e.line) + QStringLiteral("“%1”有第二套而没有在它之前的第一套").arg(e.Chapter);
        // The key is inserted only after both checks, so an entry is never counted as its own
        // duplicate.
        seen.insert(key);
    }
    return {};
}

// Leading ASCII blanks are allowed before a label (some corrected lines have one).
bool startsWithLabel(const QString& line, const QString& label) {
    // Only U+0020 spaces are skipped, so a tab or a full-width blank before the label fails the
    // check. "  错误语句：x" passes with i = 2.
    qsizetype i = 0;
    while (i < line.size() && line[i] == u' ') ++i;
    return QStringView(line).mid(i).startsWith(label);
}

// The statements of a label line: the full-width numbers "（1）".. in it, or 1 when it has none.
int statementCount(const QString& line) {
    int n = 0;
    while (line.contains(QStringLiteral("（%1）").arg(n + 1))) ++n;
    return n == 0 ? 1 : n;
}

// ---- the tables the banks must match -------------------------------------------------------

struct ErrorFixRow {
    const char* chapter;
    int set;
    const char* number; // title number n_k
    int lines;          // program lines
    int statements;     // statements of each label line; 0: no label lines
    bool analysis;
};

// One row per exercise, in the order the file must list them. A bank of any other size is reported
// by the validator.
constexpr std::array<ErrorFixRow, 23> ErrorFixTable{{
    {"C程序设计的初步知识", 0, "2_1", 6, 3, false},
    {"C程序设计的初步知识", 1, "2_2", 7, 3, false},
    {"顺序结构", 0, "3_1", 13, 4, false},
    {"选择结构", 0, "4_1", 9, 2, false},
    {"选择结构", 1, "4_2", 13, 2, false},
    {"循环结构", 0, "5_1", 11, 1, true},
    {"循环结构", 1, "5_2", 14, 1, true},
    {"字符型数据", 0, "6_1", 9, 1, true},
    {"函数", 0, "7_1", 21, 2, false},
    {"函数", 1, "7_2", 28, 2, false},
    {"指针", 0, "8_1", 20, 2, false},
    {"指针", 1, "8_2", 13, 1, false},
    {"数组", 0, "9_1", 25, 2, false},
    {"数组", 1, "9_2", 24, 2, false},
    {"字符串", 0, "10_1", 20, 1, false},
    {"字符串", 1, "10_2", 29, 2, false},
    {"对函数的进一步讨论", 0, "11_1", 12, 1, false},
    {"对函数的进一步讨论", 1, "11_2", 19, 1, false},
    {"C语言中用户标识符的作用域和存储类", 0, "12_1", 12, 0, true},
    {"编译预处理和动态存储分配", 0, "13_1", 12, 2, false},
    {"结构体、共用体和用户定义类型", 0, "14_1", 33, 3, false},
    {"结构体、共用体和用户定义类型", 1, "14_2", 22, 1, true},
    {"文件", 0, "16_1", 19, 2, false},
}};

// The counts are what the validator requires of each task's two texts, in lines after splitting on
// CR LF.
struct ProgrammingRow {
    const char* chapter;
    int set;
    const char* number; // task number n_m
    int taskLines;
    int referenceLines;
};

// Plays the same role as ErrorFixTable, for programming.txt: 23 rows in file order.
constexpr std::array<ProgrammingRow, 23> ProgrammingTable{{
    {"C程序设计的初步知识", 0, "2_1", 1, 8},
    {"顺序结构", 0, "3_1", 1, 9},
    {"顺序结构", 1, "3_2", 1, 9},
    {"选择结构", 0, "4_1", 1, 13},
    {"选择结构", 1, "4_2", 1, 14},
    {"循环结构", 0, "5_1", 1, 10},
    {"循环结构", 1, "5_2", 1, 12},
    {"字符型数据", 0, "6_1", 1, 9},
    {"字符型数据", 1, "6_2", 5, 14},
    {"函数", 0, "7_1", 1, 17},
    {"函数", 1, "7_2", 1, 12},
    {"指针", 0, "8_1", 1, 13},
    {"指针", 1, "8_2", 1, 28},
    {"数组", 0, "9_1", 1, 13},
    {"数组", 1, "9_2", 1, 9},
    {"字符串", 0, "10_1", 1, 14},
    {"字符串", 1, "10_2", 1, 30},
    {"对函数的进一步讨论", 0, "11_1", 1, 19},
    {"C语言中用户标识符的作用域和存储类", 0, "12_1", 15, 15},
    {"编译预处理和动态存储分配", 0, "13_1", 10, 1},
    {"结构体、共用体和用户定义类型", 0, "14_1", 9, 1},
    {"结构体、共用体和用户定义类型", 1, "14_2", 1, 9},
    {"文件", 0, "16_1", 1, 13},
}};

} // namespace

// ---- error correction ----------------------------------------------------------------------

QString ErrorFixExercise::listingText() const { return Title + CrLf + ListingLines.join(CrLf); }

// Keeps only the parts present, so no empty lines appear. An exercise with only an analysis gives
// the analysis alone; one with both label lines and an analysis gives three lines.
QString ErrorFixExercise::answerText() const {
    QStringList parts;
    if (WrongLine) parts << *WrongLine;
    if (CorrectedLine) parts << *CorrectedLine;
    if (Analysis) parts << *Analysis;
    return parts.join(CrLf);
}

// Linear scan in vector order that returns the first match. The reader rejects duplicate keys, so
// at most one entry can match in a bank it built. A set index other than 0 or 1 never matches.
const ErrorFixExercise* ErrorFixBank::find(const QString& chapter, std::int16_t setIndex) const {
    for (const ErrorFixExercise& e : exercises)
        if (e.SetIndex == setIndex && e.Chapter == chapter) return &e;
    return nullptr;
}

// nullopt means the bank has no exercise for that chapter and set.
std::optional<QString> ErrorFixBank::FindErrorFixListing(const QString& chapter, std::int16_t setIndex) const {
    if (const ErrorFixExercise* e = find(chapter, setIndex)) return e->listingText();
    return std::nullopt;
}

std::optional<QString> ErrorFixBank::FindErrorFixAnswer(const QString& chapter, std::int16_t setIndex) const {
    if (const ErrorFixExercise* e = find(chapter, setIndex)) return e->answerText();
    return std::nullopt;
}

QString readErrorFixRecords(const std::vector<content::Record>& records, ErrorFixBank& bank) {
    std::vector<ErrorFixExercise> read;
    // Fields seen in the current exercise.
    QSet<QString> fields;
    // Validates the exercise last opened, read.back(), against the tags recorded in fields. It
    // runs before each new @exercise and once after the loop, so each exercise is checked once;
    // with no exercise yet it passes.
    auto finish = [&]() -> QString {
        if (read.empty()) return {};
        const ErrorFixExercise& e = read.back();
        const QString where = at(e.line) + QStringLiteral("“%1”第 %2 套").arg(e.Chapter).arg(e.SetIndex + 1);
        if (!fields.contains(QStringLiteral("title"))) return where + QStringLiteral("缺少题目（@title）");
        if (!fields.contains(QStringLiteral("listing"))) return where + QStringLiteral("缺少程序（@listing）");
        if (e.WrongLine.has_value() != e.CorrectedLine.has_value())
            return where + QStringLiteral("的错误语句和改正语句必须同时给出或同时省略");
        if (!e.WrongLine && !e.Analysis) return where + QStringLiteral("既没有错误语句也没有评析");
        return {};
    };
    for (const content::Record& r : records) {
        if (r.tag == QLatin1String("exercise")) {
            // The previous exercise must be complete before a new one opens, and its problem is
            // reported at that exercise's own starting line.
            if (QString p = finish(); !p.isEmpty()) return p;
            if (r.args.size() != 2) return at(r.line) + QStringLiteral("@exercise 需要章名和套号两个参数");
            const auto set = setIndexArg(r.args[1]);
            if (!set) return at(r.line) + QStringLiteral("套号必须是 0 或 1");
            if (r.text) return at(r.line) + QStringLiteral("@exercise 后不能有文本行");
            ErrorFixExercise e;
            e.Chapter = r.args[0];
            e.SetIndex = *set;
            e.line = r.line;
            read.push_back(std::move(e));
            // Cleared here so that repeated and missing fields are judged per exercise.
            fields.clear();
            continue;
        }
        // Any tag other than these five and @exercise stops the read. The checks below run in
        // order, so an unknown tag is reported even before any @exercise.
        static const QStringList known = {QStringLiteral("title"), QStringLiteral("listing"), QStringLiteral("wrong"),
                                          QStringLiteral("corrected"), QStringLiteral("analysis")};
        if (!known.contains(r.tag)) return at(r.line) + QStringLiteral("未知的指令 @%1").arg(r.tag);
        if (read.empty()) return at(r.line) + QStringLiteral("@%1 前没有 @exercise").arg(r.tag);
        if (!r.args.isEmpty()) return at(r.line) + QStringLiteral("@%1 不带参数").arg(r.tag);
        if (fields.contains(r.tag)) return at(r.line) + QStringLiteral("同一题中 @%1 重复").arg(r.tag);
        // Every field needs text; a field directive with no text after it fails here.
        if (!r.text) return at(r.line) + QStringLiteral("@%1 后缺少文本行").arg(r.tag);
        fields.insert(r.tag);
        ErrorFixExercise& e = read.back();
        const QString& text = *r.text;
        if (r.tag == QLatin1String("listing")) {
            // The listing is the one field that may span lines. It is split on CR LF, so each
            // entry of ListingLines is one program line, and the validator counts these entries.
            e.ListingLines = text.split(CrLf);
            continue;
        }
        // This test runs before the tag dispatch, so every field but the listing must be one line,
        // the title as much as the analysis.
        if (!isOneLine(text)) return at(r.line) + QStringLiteral("@%1 的文本只能有一行").arg(r.tag);
        if (r.tag == QLatin1String("title")) {
            e.Title = text;
        } else if (r.tag == QLatin1String("wrong")) {
            if (!startsWithLabel(text, WrongLabel)) return at(r.line) + QStringLiteral("错误语句必须以“错误语句：”开头");
            e.WrongLine = text;
        } else if (r.tag == QLatin1String("corrected")) {
            if (!startsWithLabel(text, CorrectedLabel))
                return at(r.line) + QStringLiteral("改正语句必须以“改正语句：”开头");
            e.CorrectedLine = text;
        } else {
            // The one known tag left here is analysis.
            e.Analysis = text;
        }
    }
    // No @exercise follows the last exercise, so it is checked here. Key checks run only once
    // every exercise has been read.
    if (QString p = finish(); !p.isEmpty()) return p;
    if (QString p = checkKeys(read); !p.isEmpty()) return p;
    // Exercises reach the bank only after every check has passed; on any earlier return the bank
    // is left as it was.
    for (ErrorFixExercise& e : read) bank.exercises.push_back(std::move(e));
    return {};
}

QStringList validateErrorFixBank(const ErrorFixBank& bank) {
    QStringList problems;
    const auto& ex = bank.exercises;
    // A count mismatch is reported but the walk still runs, so problems of order and of single
    // exercises are listed as well.
    if (ex.size() != ErrorFixTable.size())
        problems << QStringLiteral("应有 %1 道改错题，实有 %2 道").arg(ErrorFixTable.size()).arg(ex.size());
    // content::walkInStep gets isRow as its match test, the lambda below for each exercise i it
    // pairs with a row j, and mismatched for an exercise standing where another row is expected.
    auto mismatched = [&](size_t i, size_t j) { problems << misplaced(i, ex[i], ErrorFixTable[j]); };
    content::walkInStep(ex, ErrorFixTable, isRow<ErrorFixExercise, ErrorFixRow>, [&](size_t i, size_t j) {
        const ErrorFixExercise& e = ex[i];
        const ErrorFixRow& row = ErrorFixTable[j];
        const QString where = at(e.line);
        // A title must start with the row number and a dot: row "7_2" needs a title that begins
        // "7_2.".
        const QString number = QString::fromUtf8(row.number) + QLatin1Char('.');
        if (!e.Title.startsWith(number)) problems << where + QStringLiteral("题目应以“%1”开头").arg(number);
        if (e.ListingLines.size() != row.lines)
            problems << where + QStringLiteral("程序应有 %1 行，实有 %2 行").arg(row.lines).arg(e.ListingLines.size());
        // A row with 0 statements wants no label lines at all.
        if (row.statements == 0) {
            if (e.WrongLine) problems << where + QStringLiteral("这道题不应有错误语句和改正语句");
        } else if (!e.WrongLine) {
            problems << where + QStringLiteral("缺少错误语句和改正语句");
        } else {
            // Only WrongLine is tested before both lines are counted, which relies on the reader's
            // rule that the wrong and corrected lines come together. For ("函数", 0) each line must
            // hold （1） and （2） but not （3）.
            const int w = statementCount(*e.WrongLine), c = statementCount(*e.CorrectedLine);
            if (w != row.statements || c != row.statements)
                problems << where + QStringLiteral("错误语句和改正语句应各有 %1 条，实有 %2 条和 %3 条")
                                        .arg(row.statements)
                                        .arg(w)
                                        .arg(c);
        }
        // The analysis must be present exactly when the row's flag is set. Both 循环结构 rows need
        // one; the 函数 rows must have none.
        if (e.Analysis.has_value() != row.analysis)
            problems << where + (row.analysis ? QStringLiteral("缺少评析") : QStringLiteral("这道题不应有评析"));
    }, mismatched);
    return problems;
}

ErrorFixBank loadErrorFixBank(QStringList* problems) {
    return content::loadBankFile<ErrorFixBank>(ErrorFixFile, readErrorFixRecords, validateErrorFixBank, problems);
}

const ErrorFixBank& errorFixBank() {
    // A function-local static, loaded on the first call and kept for the rest of the run; later
    // calls return the same bank.
    static const ErrorFixBank bank = content::loadForRun(loadErrorFixBank);
    return bank;
}

// The free lookups go through the run's bank, so the first of them to run triggers the load.
std::optional<QString> FindErrorFixListing(const QString& chapter, std::int16_t setIndex) {
    return errorFixBank().FindErrorFixListing(chapter, setIndex);
}

std::optional<QString> FindErrorFixAnswer(const QString& chapter, std::int16_t setIndex) {
    return errorFixBank().FindErrorFixAnswer(chapter, setIndex);
}

// ---- programming ---------------------------------------------------------------------------

QString ProgrammingTask::taskText() const { return TaskLines.join(CrLf); }

QString ProgrammingTask::referenceText() const { return ReferenceLines.join(CrLf); }

const ProgrammingTask* ProgrammingBank::find(const QString& chapter, std::int16_t setIndex) const {
    for (const ProgrammingTask& t : tasks)
        if (t.SetIndex == setIndex && t.Chapter == chapter) return &t;
    return nullptr;
}

std::optional<QString> ProgrammingBank::FindProgrammingTask(const QString& chapter, std::int16_t setIndex) const {
    if (const ProgrammingTask* t = find(chapter, setIndex)) return t->taskText();
    return std::nullopt;
}

std::optional<QString> ProgrammingBank::FindProgrammingReference(const QString& chapter, std::int16_t setIndex) const {
    if (const ProgrammingTask* t = find(chapter, setIndex)) return t->referenceText();
    return std::nullopt;
}

QString readProgrammingRecords(const std::vector<content::Record>& records, ProgrammingBank& bank) {
    std::vector<ProgrammingTask> read;
    QSet<QString> fields;
    // Has the same role as finish in readErrorFixRecords: before each new @task and after the
    // loop, it checks that the task last opened has both @text and @reference.
    auto finish = [&]() -> QString {
        if (read.empty()) return {};
        const ProgrammingTask& t = read.back();
        const QString where = at(t.line) + QStringLiteral("“%1”第 %2 套").arg(t.Chapter).arg(t.SetIndex + 1);
        if (!fields.contains(QStringLiteral("text"))) return where + QStringLiteral("缺少题目（@text）");
        if (!fields.contains(QStringLiteral("reference"))) return where + QStringLiteral("缺少参考程序（@reference）");
        return {};
    };
    for (const content::Record& r : records) {
        if (r.tag == QLatin1String("task")) {
            if (QString p = finish(); !p.isEmpty()) return p;
            if (r.args.size() != 2) return at(r.line) + QStringLiteral("@task 需要章名和套号两个参数");
            const auto set = setIndexArg(r.args[1]);
            if (!set) return at(r.line) + QStringLiteral("套号必须是 0 或 1");
            if (r.text) return at(r.line) + QStringLiteral("@task 后不能有文本行");
            ProgrammingTask t;
            t.Chapter = r.args[0];
            t.SetIndex = *set;
            t.line = r.line;
            read.push_back(std::move(t));
            fields.clear();
            continue;
        }
        // Only @text and @reference may follow a @task.
        if (r.tag != QLatin1String("text") && r.tag != QLatin1String("reference"))
            return at(r.line) + QStringLiteral("未知的指令 @%1").arg(r.tag);
        if (read.empty()) return at(r.line) + QStringLiteral("@%1 前没有 @task").arg(r.tag);
        if (!r.args.isEmpty()) return at(r.line) + QStringLiteral("@%1 不带参数").arg(r.tag);
        if (fields.contains(r.tag)) return at(r.line) + QStringLiteral("同一题中 @%1 重复").arg(r.tag);
        if (!r.text) return at(r.line) + QStringLiteral("@%1 后缺少文本行").arg(r.tag);
        fields.insert(r.tag);
        const QStringList lines = r.text->split(CrLf);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].isEmpty()) return at(r.line + 1 + int(i)) + QStringLiteral("不能有空行");
            if (lines[i].contains(u'\t')) return at(r.line + 1 + int(i)) + QStringLiteral("不能含制表符");
        }
        (r.tag == QLatin1String("text") ? read.back().TaskLines : read.back().ReferenceLines) = lines;
    }
    // The last task is checked after the loop, and tasks join the bank only once every check has
    // passed.
    if (QString p = finish(); !p.isEmpty()) return p;
    if (QString p = checkKeys(read); !p.isEmpty()) return p;
    for (ProgrammingTask& t : read) bank.tasks.push_back(std::move(t));
    return {};
}

QStringList validateProgrammingBank(const ProgrammingBank& bank) {
    QStringList problems;
    const auto& tasks = bank.tasks;
    if (tasks.size() != ProgrammingTable.size())
        problems << QStringLiteral("应有 %1 道编程题，实有 %2 道").arg(ProgrammingTable.size()).arg(tasks.size());
    auto mismatched = [&](size_t i, size_t j) { problems << misplaced(i, tasks[i], ProgrammingTable[j]); };
    content::walkInStep(tasks, ProgrammingTable, isRow<ProgrammingTask, ProgrammingRow>, [&](size_t i, size_t j) {
        const ProgrammingTask& t = tasks[i];
        const ProgrammingRow& row = ProgrammingTable[j];
        const QString where = at(t.line);
        const QString number = QString::fromUtf8(row.number) + QLatin1Char('.');
        // For a bank the reader built, TaskLines always has a first entry, since split gives at
        // least one piece and empty pieces are rejected. The number must open that first line; row
        // ("字符型数据", 1) needs "6_2." and 5 task lines.
        if (!t.TaskLines.first().startsWith(number)) problems << where + QStringLiteral("题目应以“%1”开头").arg(number);
        if (t.TaskLines.size() != row.taskLines)
            problems << where + QStringLiteral("题目应有 %1 行，实有 %2 行").arg(row.taskLines).arg(t.TaskLines.size());
        if (t.ReferenceLines.size() != row.referenceLines)
            problems << where + QStringLiteral("参考程序应有 %1 行，实有 %2 行")
                                    .arg(row.referenceLines)
                                    .arg(t.ReferenceLines.size());
    }, mismatched);
    return problems;
}

ProgrammingBank loadProgrammingBank(QStringList* problems) {
    return content::loadBankFile<ProgrammingBank>(ProgrammingFile, readProgrammingRecords, validateProgrammingBank, problems);
}

const ProgrammingBank& programmingBank() {
    // Loaded on first use and kept for the run, like errorFixBank.
    static const ProgrammingBank bank = content::loadForRun(loadProgrammingBank);
    return bank;
}

std::optional<QString> FindProgrammingTask(const QString& chapter, std::int16_t setIndex) {
    return programmingBank().FindProgrammingTask(chapter, setIndex);
}

std::optional<QString> FindProgrammingReference(const QString& chapter, std::int16_t setIndex) {
    return programmingBank().FindProgrammingReference(chapter, setIndex);
}

} // namespace practice
