#include "scoring_tables.h"

#include "content/store/bank_file.h"

namespace chaptertest {

namespace {

QString at(int line) { return QStringLiteral("第 %1 行：").arg(line); }

std::optional<int> wholeArg(const QString& s) {
    bool ok = false;
    const int n = s.toInt(&ok);
    if (!ok || n < 1 || s.startsWith(u'+')) return std::nullopt;
    return n;
}

class Reader {
public:
    explicit Reader(ScoringTables& out) : out_(out) {}

    QString record(const content::Record& r) {
        if (r.text) return at(r.line) + QStringLiteral("@%1 后不能有文本行").arg(r.tag);
        if (r.tag == QLatin1String("window")) {
            if (QString p = closeTable(); !p.isEmpty()) return p;
            if (r.args == QStringList{QStringLiteral("Form4")}) window_ = TestWindowId::Form4;
            else if (r.args == QStringList{QStringLiteral("Form29")}) window_ = TestWindowId::Form29;
            else return at(r.line) + QStringLiteral("@window 的参数须为 Form4 或 Form29");
            return {};
        }
        if (r.tag == QLatin1String("table")) {
            if (QString p = closeTable(); !p.isEmpty()) return p;
            if (!window_) return at(r.line) + QStringLiteral("@table 前没有 @window");
            if (r.args.size() != 3 || !wholeArg(r.args[1]) || *wholeArg(r.args[1]) > 40)
                return at(r.line) + QStringLiteral("@table 需要章名、题数（1 至 40）和评语类别三个参数");
            ChapterScoringTable t;
            t.chapter = r.args[0];
            t.window = *window_;
            t.N = *wholeArg(r.args[1]);
            if (r.args[2] == QLatin1String("c")) t.kind = VerdictKind::CChapter;
            else if (r.args[2] == QLatin1String("basics")) t.kind = VerdictKind::PublicBasics;
            else return at(r.line) + QStringLiteral("评语类别须为 c 或 basics");
            t.line = r.line;
            table_ = std::move(t);
            hasKeys_ = false;
            return {};
        }
        if (r.tag == QLatin1String("section")) {
            if (!table_) return at(r.line) + QStringLiteral("@section 前没有 @table");
            if (hasKeys_) return at(r.line) + QStringLiteral("@section 应在 @keys 之前");
            if (r.args.size() != 4 || !wholeArg(r.args[1]) || !wholeArg(r.args[2]) || !wholeArg(r.args[3]))
                return at(r.line) + QStringLiteral("@section 需要名称、首题、末题和除数四个参数");
            const ScoringSection s{r.args[0], *wholeArg(r.args[1]), *wholeArg(r.args[2]), *wholeArg(r.args[3])};
            const int expectedFirst = table_->sections.empty() ? 1 : table_->sections.back().last + 1;
            if (s.first != expectedFirst)
                return at(r.line) + QStringLiteral("“%1”应从第 %2 题开始，却从第 %3 题开始").arg(s.name).arg(expectedFirst).arg(s.first);
            if (s.last < s.first || s.last > table_->N)
                return at(r.line) + QStringLiteral("“%1”的末题须在第 %2 至 %3 题之间").arg(s.name).arg(s.first).arg(table_->N);
            if (table_->sections.size() == 4) return at(r.line) + QStringLiteral("“%1”最多有四个评分章节").arg(table_->chapter);
            table_->sections.push_back(s);
            return {};
        }
        if (r.tag == QLatin1String("keys")) {
            if (!table_) return at(r.line) + QStringLiteral("@keys 前没有 @table");
            if (hasKeys_) return at(r.line) + QStringLiteral("@keys 重复");
            const QString keys = r.args.join(QString());
            for (QChar c : keys)
                if (c != u'A' && c != u'B' && c != u'C' && c != u'D')
                    return at(r.line) + QStringLiteral("答案只能是 A、B、C、D");
            if (keys.size() != table_->N)
                return at(r.line) + QStringLiteral("“%1”应有 %2 个答案，实有 %3 个").arg(table_->chapter).arg(table_->N).arg(keys.size());
            table_->keys = keys;
            hasKeys_ = true;
            return {};
        }
        return at(r.line) + QStringLiteral("无法识别的指令 @%1").arg(r.tag);
    }

    QString closeTable() {
        if (!table_) return {};
        ChapterScoringTable t = std::move(*table_);
        table_.reset();
        if (t.sections.empty()) return at(t.line) + QStringLiteral("“%1”没有评分章节").arg(t.chapter);
        if (t.sections.back().last != t.N)
            return at(t.line) + QStringLiteral("“%1”的评分章节应到第 %2 题为止").arg(t.chapter).arg(t.N);
        if (!hasKeys_) return at(t.line) + QStringLiteral("“%1”缺少答案（@keys）").arg(t.chapter);
        for (const ChapterScoringTable& other : out_.tables)
            if (other.window == t.window && other.chapter == t.chapter)
                return at(t.line) + QStringLiteral("“%1”的评分表重复").arg(t.chapter);
        out_.tables.push_back(std::move(t));
        return {};
    }

private:
    ScoringTables& out_;
    std::optional<TestWindowId> window_;
    std::optional<ChapterScoringTable> table_;
    bool hasKeys_ = false;
};

} // namespace

const ChapterScoringTable* ScoringTables::find(TestWindowId w, const QString& chapter) const {
    for (const ChapterScoringTable& t : tables)
        if (t.window == w && t.chapter == chapter) return &t;
    return nullptr;
}

QString readScoringRecords(const std::vector<content::Record>& records, ScoringTables& tables) {
    ScoringTables read;
    Reader reader(read);
    for (const content::Record& r : records)
        if (QString p = reader.record(r); !p.isEmpty()) return p;
    if (QString p = reader.closeTable(); !p.isEmpty()) return p;
    for (ChapterScoringTable& t : read.tables) tables.tables.push_back(std::move(t));
    return {};
}

QStringList validateScoringTables(const ScoringTables& tables) {
    QStringList problems;
    const std::vector<TestChapter>& want = testChapters();
    if (tables.tables.size() != want.size())
        problems << QStringLiteral("应有 %1 张评分表，实有 %2 张").arg(want.size()).arg(tables.tables.size());
    auto same = [](const ChapterScoringTable& t, const TestChapter& w) { return t.chapter == w.name && t.window == w.window; };
    auto mismatched = [&](size_t i, size_t j) {
        const ChapterScoringTable& t = tables.tables[i];
        const TestChapter& w = want[j];
        problems << at(t.line) + QStringLiteral("第 %1 张评分表应是 %2 的“%3”，实为 %4 的“%5”")
                                     .arg(i + 1)
                                     .arg(windowName(w.window), w.name, windowName(t.window), t.chapter);
    };
    content::walkInStep(tables.tables, want, same, [&](size_t i, size_t j) {
        const ChapterScoringTable& t = tables.tables[i];
        const TestChapter& w = want[j];
        const QString where = at(t.line);
        if (t.N != w.size) problems << where + QStringLiteral("“%1”应有 %2 题，实有 %3 题").arg(t.chapter).arg(w.size).arg(t.N);
        const VerdictKind kind = w.chapterIndex >= 16 ? VerdictKind::PublicBasics : VerdictKind::CChapter;
        if (t.kind != kind)
            problems << where + QStringLiteral("“%1”的评语类别应为 %2").arg(t.chapter, kind == VerdictKind::CChapter ? QStringLiteral("c") : QStringLiteral("basics"));
        if (t.sections.size() < 2)
            problems << where + QStringLiteral("“%1”应有两至四个评分章节").arg(t.chapter);
        for (const ScoringSection& s : t.sections)
            if (s.divisor != s.size())
                problems << where + QStringLiteral("“%1”的除数应为其题数 %2，实为 %3").arg(s.name).arg(s.size()).arg(s.divisor);
    }, mismatched);
    return problems;
}

ScoringTables loadScoringTables(QStringList* problems) {
    return content::loadBankFile<ScoringTables>(ScoringFile, readScoringRecords, validateScoringTables, problems);
}

const ScoringTables& scoringTables() {
    static const ScoringTables tables = content::loadForRun(loadScoringTables);
    return tables;
}

} // namespace chaptertest
