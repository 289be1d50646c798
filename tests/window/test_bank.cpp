#include "test_bank.h"

#include "content/store/bank_file.h"

namespace chaptertest {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString Letters = QStringLiteral("ABCD");

QString at(int line) { return QStringLiteral("第 %1 行：").arg(line); }

bool isOneLine(const QString& s) { return !s.contains(u'\r') && !s.contains(u'\n'); }

// Every CR is followed by an LF and every LF follows a CR.
bool onlyCrLfBreaks(const QString& s) {
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (s[i] == u'\r' && (i + 1 >= s.size() || s[i + 1] != u'\n')) return false;
        if (s[i] == u'\n' && (i == 0 || s[i - 1] != u'\r')) return false;
    }
    return true;
}

// The number of a line that begins with a number and a half-width full stop ("12."), or -1.
int lineNumber(const QString& line) {
    qsizetype i = 0;
    while (i < line.size() && line[i] >= u'0' && line[i] <= u'9') ++i;
    if (i == 0 || i > 4 || i >= line.size() || line[i] != u'.') return -1;
    return line.left(i).toInt();
}

// The positions of the numbered lines of a stem.
QList<int> numberedLines(const QString& stem, QList<int>* numbers = nullptr) {
    QList<int> out;
    const QStringList lines = stem.split(CrLf);
    for (int i = 0; i < lines.size(); ++i)
        if (const int n = lineNumber(lines[i]); n >= 0) {
            out << i;
            if (numbers) *numbers << n;
        }
    return out;
}

std::optional<TestWindowId> windowArg(const QString& s) {
    if (s == QLatin1String("Form4")) return TestWindowId::Form4;
    if (s == QLatin1String("Form29")) return TestWindowId::Form29;
    return std::nullopt;
}

std::optional<int> positiveArg(const QString& s) {
    bool ok = false;
    const int n = s.toInt(&ok);
    if (!ok || n < 1 || s.startsWith(u'+')) return std::nullopt;
    return n;
}

// The question being read.
struct Pending {
    TestQuestion q;
    bool hasStem = false;
    std::array<bool, 4> hasOption{};
};

class Reader {
public:
    explicit Reader(ChapterTestBank& bank) : bank_(bank) {}

    QString record(const content::Record& r) {
        if (r.tag == QLatin1String("window")) {
            if (QString p = closeChapter(); !p.isEmpty()) return p;
            if (r.args.size() != 1 || !windowArg(r.args[0])) return at(r.line) + QStringLiteral("@window 的参数须为 Form4 或 Form29");
            if (r.text) return at(r.line) + QStringLiteral("@window 后不能有文本行");
            window_ = windowArg(r.args[0]);
            return {};
        }
        if (r.tag == QLatin1String("chapter")) {
            if (QString p = closeChapter(); !p.isEmpty()) return p;
            if (!window_) return at(r.line) + QStringLiteral("@chapter 前没有 @window");
            if (r.args.size() != 2 || !positiveArg(r.args[1]))
                return at(r.line) + QStringLiteral("@chapter 需要章名和题数（正整数）两个参数");
            if (r.text) return at(r.line) + QStringLiteral("@chapter 后不能有文本行");
            for (const TestBankChapter& c : bank_.chapters)
                if (c.name == r.args[0]) return at(r.line) + QStringLiteral("“%1”一章重复出现").arg(c.name);
            chapter_ = TestBankChapter{r.args[0], *window_, {}, r.line};
            declared_ = *positiveArg(r.args[1]);
            return {};
        }
        if (r.tag == QLatin1String("q")) {
            if (QString p = closeQuestion(); !p.isEmpty()) return p;
            if (!chapter_) return at(r.line) + QStringLiteral("@q 前没有 @chapter");
            if (r.args.size() != 1 || !positiveArg(r.args[0])) return at(r.line) + QStringLiteral("@q 需要一个正整数题号");
            if (r.text) return at(r.line) + QStringLiteral("@q 后不能有文本行");
            const int n = *positiveArg(r.args[0]);
            if (n != chapter_->size() + 1)
                return at(r.line) + QStringLiteral("“%1”的题号应为 %2，却是 %3").arg(chapter_->name).arg(chapter_->size() + 1).arg(n);
            pending_ = Pending{};
            pending_->q.number = n;
            pending_->q.line = r.line;
            return {};
        }
        const qsizetype option = r.tag.size() == 1 ? Letters.indexOf(r.tag.at(0)) : -1;
        if (option < 0 && r.tag != QLatin1String("stem")) return at(r.line) + QStringLiteral("无法识别的指令 @%1").arg(r.tag);
        if (!pending_) return at(r.line) + QStringLiteral("@%1 前没有 @q").arg(r.tag);
        if (!r.args.isEmpty() || !r.text) return at(r.line) + QStringLiteral("@%1 不带参数，其后须有文本行").arg(r.tag);
        const QString& text = *r.text;
        Pending& p = *pending_;
        const int k = p.q.number;
        if (option < 0) {
            if (p.hasStem) return at(r.line) + QStringLiteral("第 %1 题的题干重复").arg(k);
            if (text.isEmpty() || text.startsWith(CrLf) || text.endsWith(CrLf))
                return at(r.line) + QStringLiteral("第 %1 题的题干为空或以空行开头、结尾").arg(k);
            if (!onlyCrLfBreaks(text)) return at(r.line) + QStringLiteral("第 %1 题的题干含有单独的回车或换行符").arg(k);
            QList<int> numbers;
            const QList<int> numbered = numberedLines(text, &numbers);
            if (numbered.size() != 1)
                return at(r.line) + QStringLiteral("第 %1 题的题干应有一行以题号开头，实有 %2 行").arg(k).arg(numbered.size());
            if (numbers.first() != k)
                return at(r.line) + QStringLiteral("第 %1 题的题干以题号 %2 开头").arg(k).arg(numbers.first());
            p.q.stem = text;
            p.hasStem = true;
            return {};
        }
        const QString prefix = QStringLiteral("(%1)").arg(Letters.at(option));
        if (p.hasOption[option]) return at(r.line) + QStringLiteral("第 %1 题的选项 %2 重复").arg(k).arg(r.tag);
        if (!isOneLine(text)) return at(r.line) + QStringLiteral("第 %1 题的选项 %2 只能有一行").arg(k).arg(r.tag);
        if (!text.startsWith(prefix)) return at(r.line) + QStringLiteral("第 %1 题的选项 %2 不以“%3”开头").arg(k).arg(r.tag, prefix);
        if (text.mid(prefix.size()).trimmed().isEmpty())
            return at(r.line) + QStringLiteral("第 %1 题的选项 %2 在“%3”之后没有内容").arg(k).arg(r.tag, prefix);
        p.q.options[option] = text;
        p.hasOption[option] = true;
        return {};
    }

    QString finish() { return closeChapter(); }

private:
    QString closeQuestion() {
        if (!pending_) return {};
        Pending p = std::move(*pending_);
        pending_.reset();
        if (!p.hasStem) return at(p.q.line) + QStringLiteral("第 %1 题缺少题干").arg(p.q.number);
        for (int i = 0; i < 4; ++i)
            if (!p.hasOption[i]) return at(p.q.line) + QStringLiteral("第 %1 题缺少选项 %2").arg(p.q.number).arg(Letters.at(i));
        chapter_->questions.push_back(std::move(p.q));
        return {};
    }

    QString closeChapter() {
        if (QString p = closeQuestion(); !p.isEmpty()) return p;
        if (!chapter_) return {};
        TestBankChapter c = std::move(*chapter_);
        chapter_.reset();
        if (c.size() != declared_)
            return at(c.line) + QStringLiteral("“%1”声明 %2 题，实有 %3 题").arg(c.name).arg(declared_).arg(c.size());
        bank_.chapters.push_back(std::move(c));
        return {};
    }

    ChapterTestBank& bank_;
    std::optional<TestWindowId> window_;
    std::optional<TestBankChapter> chapter_;
    int declared_ = 0;
    std::optional<Pending> pending_;
};

} // namespace

// ---- lookups -------------------------------------------------------------------------------

const TestBankChapter* ChapterTestBank::find(TestWindowId w, const QString& chapter) const {
    for (const TestBankChapter& c : chapters)
        if (c.window == w && c.name == chapter) return &c;
    return nullptr;
}

std::optional<int> ChapterTestBank::size(TestWindowId w, const QString& chapter) const {
    if (const TestBankChapter* c = find(w, chapter)) return c->size();
    return std::nullopt;
}

const TestQuestion* ChapterTestBank::record(TestWindowId w, const QString& chapter, int n) const {
    const TestBankChapter* c = find(w, chapter);
    if (!c) return nullptr;
    for (const TestQuestion& q : c->questions)
        if (q.number == n) return &q;
    return nullptr;
}

int ChapterTestBank::questionCount() const {
    int n = 0;
    for (const TestBankChapter& c : chapters) n += c.size();
    return n;
}

// ---- reading and checking ------------------------------------------------------------------

QString readChapterTestRecords(const std::vector<content::Record>& records, ChapterTestBank& bank) {
    ChapterTestBank read;
    Reader reader(read);
    for (const content::Record& r : records)
        if (QString p = reader.record(r); !p.isEmpty()) return p;
    if (QString p = reader.finish(); !p.isEmpty()) return p;
    for (TestBankChapter& c : read.chapters) bank.chapters.push_back(std::move(c));
    return {};
}

QStringList validateChapterTestBank(const ChapterTestBank& bank) {
    QStringList problems;
    const std::vector<TestChapter>& want = testChapters();
    if (bank.chapters.size() != want.size())
        problems << QStringLiteral("应有 %1 章，实有 %2 章").arg(want.size()).arg(bank.chapters.size());
    auto same = [](const TestBankChapter& c, const TestChapter& w) { return c.name == w.name && c.window == w.window; };
    auto mismatched = [&](size_t i, size_t j) {
        const TestBankChapter& c = bank.chapters[i];
        const TestChapter& w = want[j];
        problems << at(c.line) + QStringLiteral("第 %1 章应是 %2 的“%3”，实为 %4 的“%5”")
                                     .arg(i + 1)
                                     .arg(windowName(w.window), w.name, windowName(c.window), c.name);
    };
    content::walkInStep(bank.chapters, want, same, [&](size_t i, size_t j) {
        const TestBankChapter& c = bank.chapters[i];
        const TestChapter& w = want[j];
        const QString where = at(c.line);
        if (c.size() != w.size) problems << where + QStringLiteral("“%1”应有 %2 题，实有 %3 题").arg(c.name).arg(w.size).arg(c.size());
        // The numbered line is the first one, but for the three questions of 指针 that begin
        // with the shared text figure of five lines.
        for (const TestQuestion& q : c.questions) {
            const bool figure = w.chapterIndex == 7 && q.number >= 6 && q.number <= 8;
            const int numbered = figure ? 5 : 0;
            if (numberedLines(q.stem).value(0, -1) != numbered)
                problems << at(q.line) + QStringLiteral("“%1”第 %2 题的题号应在题干第 %3 行").arg(c.name).arg(q.number).arg(numbered + 1);
        }
    }, mismatched);
    return problems;
}

ChapterTestBank loadChapterTestBank(QStringList* problems) {
    return content::loadBankFile<ChapterTestBank>(ChapterTestFile, readChapterTestRecords, validateChapterTestBank, problems);
}

const ChapterTestBank& chapterTestBank() {
    static const ChapterTestBank bank = content::loadForRun(loadChapterTestBank);
    return bank;
}

} // namespace chaptertest
