/*
 * Builds the fill-in bank from content records, checks it, and answers lookups by chapter, section
 * and number. readFillInRecords turns one file's records into sections and appends them to the
 * bank. loadFillInBank runs it on each file of FillInFiles in turn, and runs validateFillInBank on
 * the merged bank only when every file was read without error. Any problem empties the bank.
 * fillInBank loads the bank once per run and reports its problems. Lookups scan the sections in
 * order and the first match wins, and validation judges chapter order by their place in
 * chapterOrder().
 */
#include "fillin_bank.h"

#include "shell/syllabus_tree.h"

#include <QRegularExpression>
#include <QSet>

#include <iterator>

namespace practice {

namespace {

// The chapters in the order the bank holds them: the four public-basics chapters first, then
// the sixteen C chapters in syllabus order.
const QStringList& chapterOrder() {
    // Built on the first call only: shell chapter indexes 16 up to shell::ChapterCount come first,
    // then indexes 0..15, so a chapter's place here is not its shell index.
    static const QStringList order = [] {
        QStringList o;
        for (int k = 16; k < shell::ChapterCount; ++k) o << shell::chapterName(k);
        for (int k = 0; k < 16; ++k) o << shell::chapterName(k);
        return o;
    }();
    return order;
}

// What each file of FillInFiles holds: a run of chapterOrder() and its counts.
struct FileShape {
    int firstChapter, chapters;
    int sections, questions, analyses;
};
// firstChapter and chapters index chapterOrder(): the first file covers places 0..3, the second
// places 4..19. The static_asserts keep the per-file counts summing to the bank totals of 72
// sections, 214 questions and 24 analyses.
constexpr FileShape FileShapes[2] = {{0, 4, 20, 97, 24}, {4, 16, 52, 117, 0}};
static_assert(FileShapes[0].sections + FileShapes[1].sections == 72);
static_assert(FileShapes[0].questions + FileShapes[1].questions == 214);
static_assert(FileShapes[0].analyses + FileShapes[1].analyses == 24);
constexpr int MaxPerSection = 8;
const QString AnalysisChapter = QStringLiteral("数据结构与算法");

// Every problem tied to a line goes through here, so each such message starts "第 N 行：".
QString atLine(int line, const QString& what) { return QStringLiteral("第 %1 行：%2").arg(line).arg(what); }

bool hasLineBreak(const QString& s) { return s.contains(u'\r') || s.contains(u'\n'); }

} // namespace

// ---- lookups -------------------------------------------------------------------------------

const FillInSection* FillInBank::find(const QString& chapter, const QString& section) const {
    // A linear scan with exact comparison, so only the first section with a given pair is ever
    // found; validation reports any later duplicate.
    for (const FillInSection& s : sections)
        if (s.Chapter == chapter && s.Section == section) return &s;
    return nullptr;
}

// Matches on the stored Number, not the position. Example: in a section of 5 questions, number 3
// is Found, 6 gives PastEnd with last 5, and 0 gives NoEntry. An unknown chapter or section also
// gives NoEntry.
FillInStemResult FillInBank::FindFillInStem(const QString& chapter, const QString& section, int number) const {
    FillInStemResult r;
    const FillInSection* s = find(chapter, section);
    if (!s) return r;
    for (const FillInQuestion& q : s->questions) {
        if (q.Number == number) {
            r.kind = FillInStemResult::Found;
            r.Stem = q.Stem;
            return r;
        }
    }
    // This is the question count, which equals the last number only when the numbers run 1..N, as
    // validation requires.
    const int last = int(s->questions.size());
    if (number > last) {
        r.kind = FillInStemResult::PastEnd;
        r.last = last;
    }
    return r;
}

std::optional<FillInAnswer> FillInBank::FindFillInAnswer(const QString& chapter, const QString& section,
                                                         int number) const {
    const FillInSection* s = find(chapter, section);
    if (!s) return std::nullopt;
    for (const FillInQuestion& q : s->questions)
        if (q.Number == number) return FillInAnswer{q.KeyText, q.Analysis};
    return std::nullopt;
}

int FillInBank::questionCount() const {
    int n = 0;
    for (const FillInSection& s : sections) n += int(s.questions.size());
    return n;
}

// ---- reading -------------------------------------------------------------------------------

QString readFillInRecords(const std::vector<content::Record>& records, const QString& file, FillInBank& bank) {
    // Both pointers aim into vectors that are being appended to. Each is taken again right after
    // its own push_back, and question is reset at each @section so that parts before the next @q
    // are rejected.
    FillInSection* section = nullptr;
    FillInQuestion* question = nullptr;
    // Cleared at each @q, so each of stem, key and analysis may appear once per question.
    QSet<QString> seen; // parts of the current question
    for (const content::Record& r : records) {
        if (r.tag == QLatin1String("section")) {
            // A section needs exactly two arguments and no text body.
            if (r.args.size() != 2 || r.text) return atLine(r.line, QStringLiteral("@section 需要章名和节名两个参数"));
            bank.sections.push_back({r.args[0], r.args[1], {}, file, r.line});
            section = &bank.sections.back();
            question = nullptr;
            continue;
        }
        if (r.tag == QLatin1String("q")) {
            if (!section) return atLine(r.line, QStringLiteral("@q 之前没有 @section"));
            bool ok = false;
            // The number is parsed only when there is exactly one argument; otherwise ok stays
            // false and the record is rejected. The 1..32767 range keeps the int16_t Number from
            // overflowing.
            const int n = r.args.size() == 1 ? r.args[0].toInt(&ok) : 0;
            if (!ok || n < 1 || n > 32767 || r.text) return atLine(r.line, QStringLiteral("@q 需要一个题号"));
            FillInQuestion q;
            q.Chapter = section->Chapter;
            q.Section = section->Section;
            q.Number = std::int16_t(n);
            q.file = file;
            q.line = r.line;
            // Each question copies the chapter and section keys of the section it was read under.
            section->questions.push_back(std::move(q));
            question = &section->questions.back();
            seen.clear();
            continue;
        }
        const bool part = r.tag == QLatin1String("stem") || r.tag == QLatin1String("key") ||
                          r.tag == QLatin1String("analysis");
        // Checks run in a fixed order: unknown tag, then no @q yet, arguments given, missing text,
        // repeated part. Only the first failure is returned.
        if (!part) return atLine(r.line, QStringLiteral("未知的指令 @%1").arg(r.tag));
        if (!question) return atLine(r.line, QStringLiteral("@%1 之前没有 @q").arg(r.tag));
        if (!r.args.isEmpty()) return atLine(r.line, QStringLiteral("@%1 不带参数").arg(r.tag));
        if (!r.text) return atLine(r.line, QStringLiteral("@%1 后面没有文本").arg(r.tag));
        if (seen.contains(r.tag)) return atLine(r.line, QStringLiteral("第 %1 题的 @%2 重复").arg(question->Number).arg(r.tag));
        seen.insert(r.tag);
        if (r.tag == QLatin1String("stem"))
            question->Stem = *r.text;
        else if (r.tag == QLatin1String("key"))
            question->KeyText = *r.text;
        else
            question->Analysis = *r.text;
    }
    // An empty result means the records were sound. On error, the sections read so far stay in the
    // bank, and loadFillInBank then clears it.
    return {};
}

// ---- validation ----------------------------------------------------------------------------

std::vector<FillInProblem> validateFillInBank(const FillInBank& bank) {
    // Unlike reading, validation goes on past the first problem and collects every one.
    std::vector<FillInProblem> problems;
    auto at = [&](const QString& file, int line, const QString& what) { problems.push_back({file, atLine(line, what)}); };
    const QStringList& chapters = chapterOrder();

    // The chapters of the sections must never go back. A section out of place is named once, not
    // every section after it: when a section goes back behind the one before it but not behind the
    // one before that, the section before it is the one that jumped ahead.
    auto misplaced = [&](const FillInSection& s) {
        at(s.file, s.line, QStringLiteral("“%1”/“%2” 的位置不对：各章须按大纲顺序排列，公共基础在前").arg(s.Chapter, s.Section));
    };
    // Trace with chapter places 0,1,2,0: the last 0 is behind chapterBefore 1, so that section
    // itself is reported. With 0,5,1,2: 1 is behind 5 but not behind 0, so the section at 5 is
    // reported once and 2 then passes. Unknown chapters leave this tracking unchanged.
    int lastChapter = 0, chapterBefore = 0; // of the last section in order, and of the one before it
    const FillInSection* lastInOrder = nullptr;
    QSet<QString> pairs;
    for (const FillInSection& s : bank.sections) {
        const QString where = QStringLiteral("“%1”/“%2”").arg(s.Chapter, s.Section);
        const int c = int(chapters.indexOf(s.Chapter));
        if (c < 0) {
            at(s.file, s.line, QStringLiteral("未知的章名“%1”").arg(s.Chapter));
        } else if (c >= lastChapter) {
            chapterBefore = lastChapter;
            lastChapter = c;
            lastInOrder = &s;
        } else if (lastInOrder && c >= chapterBefore) {
            misplaced(*lastInOrder);
            lastChapter = c;
            lastInOrder = &s;
        } else {
            misplaced(s);
        }
        // The unit separator keeps the join unambiguous, so "ab"+"c" and "a"+"bc" give different
        // keys.
        const QString pair = s.Chapter + QChar(u'\x1f') + s.Section;
        if (pairs.contains(pair)) at(s.file, s.line, QStringLiteral("%1 重复").arg(where));
        pairs.insert(pair);

        // A question's number must be its place in the section; a number that follows the one
        // before it is in step too (a question missing or repeated before it was reported there,
        // and the questions after it are not all reported again).
        const int n = int(s.questions.size());
        // A section with 0 questions or more than 8 is reported, but its questions are still
        // checked.
        if (n < 1 || n > MaxPerSection)
            at(s.file, s.line, QStringLiteral("%1 有 %2 题，应为 1 到 %3 题").arg(where).arg(n).arg(MaxPerSection));
        int last = 0;
        for (int i = 0; i < n; ++i) {
            const FillInQuestion& q = s.questions[size_t(i)];
            // Trace for numbers 1,2,2,3: the second 2 fails both tests and is reported. The 3
            // follows last (2), so it passes. A question out of step skips its remaining checks.
            const bool inStep = q.Number == i + 1 || q.Number == last + 1;
            last = q.Number;
            if (!inStep) {
                at(q.file, q.line, QStringLiteral("%1 的题号 %2 不连续，应为 %3").arg(where).arg(q.Number).arg(i + 1));
                continue;
            }
            if (q.Stem.isEmpty()) {
                at(q.file, q.line, QStringLiteral("%1 第 %2 题没有题干").arg(where).arg(q.Number));
            } else {
                // The stem starts with its own number and a full stop, after an indent of blanks.
                static const QRegularExpression lead(QStringLiteral("^[ \\x{3000}]*(\\d+)\\."));
                const auto m = lead.match(q.Stem);
                if (!m.hasMatch() || m.captured(1).toInt() != q.Number)
                    at(q.file, q.line, QStringLiteral("%1 第 %2 题的题干不以“%2.”开头").arg(where).arg(q.Number));
            }
            // The key must start with the prefix and have something after it.
            if (!q.KeyText.startsWith(FillInKeyPrefix) || q.KeyText.size() == FillInKeyPrefix.size())
                at(q.file, q.line, QStringLiteral("%1 第 %2 题的答案须以“%3”开头并给出答案").arg(where).arg(q.Number).arg(FillInKeyPrefix));
            if (hasLineBreak(q.KeyText))
                at(q.file, q.line, QStringLiteral("%1 第 %2 题的答案只能有一行").arg(where).arg(q.Number));
            // An empty analysis, one with a line break and one outside AnalysisChapter are each
            // reported separately.
            if (q.Analysis) {
                if (q.Analysis->isEmpty())
                    at(q.file, q.line, QStringLiteral("%1 第 %2 题的评析为空").arg(where).arg(q.Number));
                if (hasLineBreak(*q.Analysis))
                    at(q.file, q.line, QStringLiteral("%1 第 %2 题的评析只能有一行").arg(where).arg(q.Number));
                if (s.Chapter != AnalysisChapter)
                    at(q.file, q.line, QStringLiteral("%1 第 %2 题有评析：评析只属于“%3”").arg(where).arg(q.Number).arg(AnalysisChapter));
            }
        }
    }

    // What each file holds, counted from where its sections were read, so that a short or
    // overlong file is the one named.
    for (qsizetype i = 0; i < FillInFiles.size() && i < qsizetype(std::size(FileShapes)); ++i) {
        // Sections are counted for a file by the file they were read from. The loop stops at the
        // shorter of FillInFiles and FileShapes.
        const QString& file = FillInFiles[i];
        const FileShape& shape = FileShapes[i];
        QSet<QString> chaptersSeen;
        int sections = 0, questions = 0, analyses = 0;
        for (const FillInSection& s : bank.sections) {
            if (s.file != file) continue;
            chaptersSeen.insert(s.Chapter);
            ++sections;
            questions += int(s.questions.size());
            for (const FillInQuestion& q : s.questions) analyses += q.Analysis ? 1 : 0;
        }
        auto whole = [&](const QString& what) { problems.push_back({file, what}); };
        // Each chapter the file's shape covers but the file lacks gives a whole-file problem with
        // no line.
        for (int c = shape.firstChapter; c < shape.firstChapter + shape.chapters; ++c)
            if (!chaptersSeen.contains(chapters[c])) whole(QStringLiteral("缺少“%1”一章").arg(chapters[c]));
        if (sections != shape.sections) whole(QStringLiteral("共 %1 节，应为 %2 节").arg(sections).arg(shape.sections));
        if (questions != shape.questions) whole(QStringLiteral("共 %1 题，应为 %2 题").arg(questions).arg(shape.questions));
        if (analyses != shape.analyses) whole(QStringLiteral("共 %1 条评析，应为 %2 条").arg(analyses).arg(shape.analyses));
    }
    return problems;
}

// ---- loading -------------------------------------------------------------------------------

FillInBank loadFillInBank(std::vector<FillInProblem>* problems) {
    FillInBank bank;
    std::vector<FillInProblem> found;
    for (const QString& file : FillInFiles) {
        // A parse error takes the place of reading that file. Every file is still tried, so each
        // damaged file gets its own problem.
        const content::ParseResult parsed = content::loadRecords(file);
        QString error = parsed.error;
        if (error.isEmpty()) error = readFillInRecords(parsed.records, file, bank);
        if (!error.isEmpty()) found.push_back({file, error});
    }
    // Validation runs only on a fully read bank, since counts from a partial bank would add
    // problems that follow from the read error.
    if (found.empty()) {
        // One line for all that is wrong with the merged bank: the first problem and a count.
        const std::vector<FillInProblem> invalid = validateFillInBank(bank);
        if (!invalid.empty()) {
            FillInProblem first = invalid.front();
            // Example: 5 problems give the first one followed by "（另有 4 处问题）".
            if (invalid.size() > 1) first.what += QStringLiteral("（另有 %1 处问题）").arg(invalid.size() - 1);
            found.push_back(first);
        }
    }
    // Any problem empties the bank, so every lookup then gives NoEntry or no answer.
    if (!found.empty()) bank.sections.clear();
    if (problems) *problems = found;
    return bank;
}

const FillInBank& fillInBank() {
    // A function-local static, initialised once even under concurrent first calls, so problems are
    // reported only on the first call.
    static const FillInBank bank = [] {
        std::vector<FillInProblem> problems;
        FillInBank b = loadFillInBank(&problems);
        for (const FillInProblem& p : problems) content::reportContentProblem(p.file, p.what);
        return b;
    }();
    return bank;
}

} // namespace practice
