#include "review_bank.h"

#include "content/store/bank_file.h"
#include "tests/window/chapters.h"

#include "shell/syllabus_tree.h"

#include <QSet>

namespace chaptertest {

namespace {

constexpr int MinLines = 4, MaxLines = 19, MaxLineLength = 85;

QString at(int line) { return QStringLiteral("第 %1 行：").arg(line); }

bool isAnswerLine(const QString& line) {
    return line.size() == AnswerLinePrefix.size() + 1 && line.startsWith(AnswerLinePrefix) &&
           QStringLiteral("ABCD").contains(line.back());
}

// The record's place in the table: chapter name, number, and which irregular record it is.
bool isFigureRecord(const ReviewRecord& r) {
    return r.chapter == shell::chapterName(7) && r.number >= 6 && r.number <= 8;
}
bool isRecordWithoutOptions(const ReviewRecord& r) { return r.chapter == shell::chapterName(10) && r.number == 4; }
bool isRecordWithIndentedB(const ReviewRecord& r) { return r.chapter == shell::chapterName(19) && r.number == 14; }

// Where the option lines of a record are wrong; empty when they are sound.
QString optionProblem(const ReviewRecord& r) {
    const QStringList& l = r.lines;
    const qsizetype n = l.size();
    auto starts = [&](qsizetype i, const char* marker) { return i >= 0 && l[i].startsWith(QLatin1String(marker)); };
    if (isRecordWithoutOptions(r)) {
        for (const QString& line : l)
            if (line.startsWith(QLatin1String("(A)"))) return QStringLiteral("这道题不应有选项行");
        return {};
    }
    const bool pairs = n >= 3 && starts(n - 3, "(A)") && l[n - 3].contains(QLatin1String("(B)")) && starts(n - 2, "(C)") &&
                       l[n - 2].contains(QLatin1String("(D)"));
    const bool indentedB = isRecordWithIndentedB(r) && n >= 4 && l[n - 4].startsWith(QLatin1String(" (B)"));
    const bool singles = n >= 5 && starts(n - 5, "(A)") && (starts(n - 4, "(B)") || indentedB) && starts(n - 3, "(C)") &&
                         starts(n - 2, "(D)");
    if (isFigureRecord(r) && !singles) return QStringLiteral("这道题的四个选项应各占一行");
    if (!pairs && !singles) return QStringLiteral("答案行之前应是两行（每行两个选项）或四行（每行一个选项）选项");
    return {};
}

} // namespace

const ReviewRecord* ReviewBank::find(const QString& chapter, int n) const {
    for (const ReviewRecord& r : records)
        if (r.number == n && r.chapter == chapter) return &r;
    return nullptr;
}

std::optional<QString> ReviewBank::lookup(const QString& chapter, int n) const {
    if (const ReviewRecord* r = find(chapter, n)) return r->text();
    return std::nullopt;
}

QString readReviewRecords(const std::vector<content::Record>& records, ReviewBank& bank) {
    ReviewBank read;
    QSet<QString> keys;
    for (const content::Record& r : records) {
        if (r.tag != QLatin1String("record")) return at(r.line) + QStringLiteral("无法识别的指令 @%1").arg(r.tag);
        bool ok = false;
        const int n = r.args.size() == 2 ? r.args[1].toInt(&ok) : 0;
        if (!ok || n < 1 || r.args[1].startsWith(u'+')) return at(r.line) + QStringLiteral("@record 需要章名和题号（正整数）两个参数");
        const QString where = at(r.line) + QStringLiteral("“%1”第 %2 题").arg(r.args[0]).arg(n);
        const QString key = r.args[0] + QChar(0) + QString::number(n);
        if (keys.contains(key)) return where + QStringLiteral("重复");
        keys.insert(key);
        if (!r.text) return where + QStringLiteral("缺少文本行");
        const QStringList lines = r.text->split(QStringLiteral("\r\n"));
        if (lines.size() < MinLines || lines.size() > MaxLines)
            return where + QStringLiteral("应有 %1 至 %2 行，实有 %3 行").arg(MinLines).arg(MaxLines).arg(lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            if (line.isEmpty()) return where + QStringLiteral("第 %1 行是空行").arg(i + 1);
            if (line.contains(u'\t') || line.contains(u'\r') || line.contains(u'\n'))
                return where + QStringLiteral("第 %1 行含有制表符或换行符").arg(i + 1);
            if (line.size() > MaxLineLength)
                return where + QStringLiteral("第 %1 行有 %2 个字符，超过 %3 个").arg(i + 1).arg(line.size()).arg(MaxLineLength);
        }
        if (!isAnswerLine(lines.last())) return where + QStringLiteral("最后一行应是“正确答案：”和答案字母");
        read.records.push_back({r.args[0], n, lines, r.line});
    }
    for (ReviewRecord& r : read.records) bank.records.push_back(std::move(r));
    return {};
}

QStringList validateReviewBank(const ReviewBank& bank) {
    QStringList problems;
    // The chapters in syllabus order, each with its records 1..N.
    std::vector<std::pair<QString, int>> want;
    for (int k = 0; k < shell::ChapterCount; ++k) {
        const QString name = shell::chapterName(k);
        for (int n = 1; n <= findTestChapter(name)->size; ++n) want.emplace_back(name, n);
    }
    if (bank.records.size() != want.size())
        problems << QStringLiteral("应有 %1 条评析，实有 %2 条").arg(want.size()).arg(bank.records.size());
    for (size_t i = 0; i < bank.records.size() && i < want.size(); ++i) {
        const ReviewRecord& r = bank.records[i];
        const QString where = at(r.line) + QStringLiteral("“%1”第 %2 题").arg(r.chapter).arg(r.number);
        if (r.chapter != want[i].first || r.number != want[i].second) {
            problems << at(r.line) + QStringLiteral("第 %1 条评析应是“%2”第 %3 题，实为“%4”第 %5 题")
                                         .arg(i + 1)
                                         .arg(want[i].first)
                                         .arg(want[i].second)
                                         .arg(r.chapter)
                                         .arg(r.number);
            break; // the records after it are out of step as well
        }
        const int stemAt = isFigureRecord(r) ? 5 : 0;
        const QString number = QString::number(r.number) + QLatin1Char('.');
        if (stemAt >= r.lines.size() - 1 || !r.lines[stemAt].startsWith(number)) {
            problems << where + QStringLiteral("的第 %1 行应以“%2”开头").arg(stemAt + 1).arg(number);
            continue;
        }
        if (QString p = optionProblem(r); !p.isEmpty()) problems << where + QStringLiteral("：") + p;
        if (isFigureRecord(r) && r.lines.size() != 11)
            problems << where + QStringLiteral("应有 11 行，实有 %1 行").arg(r.lines.size());
        if (isRecordWithoutOptions(r) && r.lines.size() != 9)
            problems << where + QStringLiteral("应有 9 行，实有 %1 行").arg(r.lines.size());
    }
    return problems;
}

ReviewBank loadReviewBank(QStringList* problems) {
    return content::loadBankFile<ReviewBank>(ReviewFile, readReviewRecords, validateReviewBank, problems);
}

const ReviewBank& reviewBank() {
    static const ReviewBank bank = content::loadForRun(loadReviewBank);
    return bank;
}

} // namespace chaptertest
