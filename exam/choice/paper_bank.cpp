#include "paper_bank.h"

#include <optional>

namespace exam {

const Paper* PaperBank::find(const QString& name) const {
    for (const Paper& p : papers)
        if (p.name == name) return &p;
    return nullptr;
}

namespace {

const QString Letters = QStringLiteral("ABCD");
const QString CrLf = QStringLiteral("\r\n");

// The texts of the question being read, each absent until its directive comes.
struct PendingQuestion {
    int number = 0;
    int line = 0;
    std::optional<QString> stem, key, analysis;
    std::array<std::optional<QString>, 4> options;
    bool damaged = false; // a problem was reported inside it: the parts it lacks follow from that one
};

class Builder {
public:
    Builder(const QStringList& names, QStringList* problems) : names_(names), problems_(problems) {}

    void read(const content::Record& r) {
        if (r.tag == QLatin1String("paper")) return paper(r);
        if (r.tag == QLatin1String("q")) return question(r);
        const qsizetype option = r.tag.size() == 1 ? Letters.indexOf(r.tag.at(0)) : -1;
        const bool isText = option >= 0 || r.tag == QLatin1String("stem") || r.tag == QLatin1String("analysis");
        if (!isText && r.tag != QLatin1String("key")) return problem(r.line, QStringLiteral("无法识别的指令 @%1").arg(r.tag));
        if (!question_) {
            problem(r.line, QStringLiteral("@%1 前没有 @q").arg(r.tag));
            unannouncedQuestion(r.line);
        }
        if (r.tag == QLatin1String("key")) return key(r);
        if (!r.args.isEmpty() || !r.text) return problem(r.line, QStringLiteral("@%1 不带参数，其后须有文本行").arg(r.tag));
        const QString& text = *r.text;
        if (text.isEmpty() || text.split(CrLf).contains(QString()))
            problem(r.line, QStringLiteral("第 %1 题的 @%2 有空文本或空行").arg(question_->number).arg(r.tag));
        auto slotOf = [&](PendingQuestion& q) {
            return option >= 0 ? &q.options[size_t(option)] : r.tag == QLatin1String("stem") ? &q.stem : &q.analysis;
        };
        std::optional<QString>* slot = slotOf(*question_);
        if (*slot) {
            problem(r.line, QStringLiteral("第 %1 题的 @%2 重复").arg(question_->number).arg(r.tag));
            unannouncedQuestion(r.line);
            slot = slotOf(*question_);
        }
        if (option >= 0) {
            const QChar letter = Letters.at(option);
            const QString half = QStringLiteral("(%1)").arg(letter), full = QStringLiteral("（%1）").arg(letter);
            if (!text.startsWith(half) && !text.startsWith(full))
                problem(r.line, QStringLiteral("第 %1 题的选项 %2 不以“%3”或“%4”开头").arg(question_->number).arg(letter).arg(half, full));
        }
        *slot = text;
    }

    // Ends the file: the last paper closes, and every paper of the bank must have come.
    PaperBank finish(int lastLine) {
        closePaper(lastLine);
        if (bank_.papers.size() < size_t(names_.size()))
            problem(0, QStringLiteral("缺少试卷“%1”").arg(names_.at(qsizetype(bank_.papers.size()))));
        return failed_ ? PaperBank{} : std::move(bank_);
    }

private:
    void problem(int line, const QString& what) {
        failed_ = true;
        if (question_) question_->damaged = true;
        if (!problems_) return;
        *problems_ << (line > 0 ? QStringLiteral("第 %1 行：%2").arg(line).arg(what) : QStringLiteral("文件结尾：%1").arg(what));
    }

    // A paper whose directive is wrong is still read (under the name it gives, or else the one
    // due), so that its questions are checked as usual rather than each reported as outside a paper.
    void paper(const content::Record& r) {
        closePaper(r.line);
        const qsizetype next = qsizetype(bank_.papers.size());
        paper_ = Paper{r.args.size() == 1 ? r.args[0] : names_.value(next), {}};
        read_ = last_ = 0;
        if (r.args.size() != 1 || r.text) return problem(r.line, QStringLiteral("@paper 需要一个试卷名，且不带文本行"));
        if (next >= names_.size()) return problem(r.line, QStringLiteral("多出的试卷“%1”").arg(r.args[0]));
        if (r.args[0] != names_.at(next))
            return problem(r.line, QStringLiteral("试卷应为“%1”，却是“%2”").arg(names_.at(next), r.args[0]));
    }

    // A question is read whatever its directive holds, so that its parts are its own and are not
    // reported as strays. Its number must be its place in the paper; a number that follows the one
    // before it is in step too (a question missing or repeated before it was reported there, and
    // the questions after it are not all reported again).
    void question(const content::Record& r) {
        closeQuestion();
        bool ok = false;
        const int n = r.args.size() == 1 ? r.args[0].toInt(&ok) : 0;
        ++read_;
        question_ = PendingQuestion{ok ? n : read_, r.line, {}, {}, {}, {}, false};
        if (!paper_) return problem(r.line, QStringLiteral("@q 前没有 @paper"));
        if (!ok || r.text) return problem(r.line, QStringLiteral("@q 需要一个题号，且不带文本行"));
        const bool inStep = n == read_ || n == last_ + 1;
        last_ = n;
        if (!inStep || n > PaperQuestions) problem(r.line, QStringLiteral("题号应为 %1，却是 %2").arg(read_).arg(n));
    }

    // A part that cannot belong to the open question (there is none, or it has that part already)
    // was reported; it starts a question of its own, which takes the parts after it: most likely
    // its @q line is what was lost, and those parts are not reported one by one.
    void unannouncedQuestion(int line) {
        closeQuestion();
        ++read_;
        question_ = PendingQuestion{read_, line, {}, {}, {}, {}, true};
    }

    void key(const content::Record& r) {
        const bool letter = r.args.size() == 1 && r.args[0].size() == 1 && Letters.contains(r.args[0].at(0));
        if (!letter || r.text) return problem(r.line, QStringLiteral("@key 的答案须为 A、B、C、D 之一"));
        if (question_->key) {
            problem(r.line, QStringLiteral("第 %1 题的 @key 重复").arg(question_->number));
            unannouncedQuestion(r.line);
        }
        question_->key = r.args[0];
    }

    void closeQuestion() {
        if (!question_) return;
        PendingQuestion q = std::move(*question_);
        question_.reset();
        QStringList missing;
        if (!q.stem) missing << QStringLiteral("@stem");
        for (int i = 0; i < 4; ++i)
            if (!q.options[i]) missing << QStringLiteral("@%1").arg(Letters.at(i));
        if (!q.key) missing << QStringLiteral("@key");
        if (!q.analysis) missing << QStringLiteral("@analysis");
        if (!missing.isEmpty() && !q.damaged)
            problem(q.line, QStringLiteral("第 %1 题缺少 %2").arg(q.number).arg(missing.join(QStringLiteral("、"))));
        if (!paper_ || !missing.isEmpty() || q.number < 1 || q.number > PaperQuestions) return;
        PaperQuestion& out = paper_->questions[size_t(q.number - 1)];
        out.stem = *q.stem;
        for (int i = 0; i < 4; ++i) out.options[size_t(i)] = *q.options[size_t(i)];
        out.key = *q.key;
        out.analysis = *q.analysis;
    }

    // A paper is short when it ends before its last question: fewer questions were read, and the
    // last number is below it too (else a number reported out of step already tells the damage).
    void closePaper(int line) {
        closeQuestion();
        if (!paper_) return;
        if (read_ < PaperQuestions && last_ < PaperQuestions)
            problem(line, QStringLiteral("试卷“%1”只有 %2 道题，应为 %3 道").arg(paper_->name).arg(read_).arg(PaperQuestions));
        bank_.papers.push_back(std::move(*paper_));
        paper_.reset();
    }

    const QStringList& names_;
    QStringList* problems_;
    PaperBank bank_;
    std::optional<Paper> paper_;
    std::optional<PendingQuestion> question_;
    int read_ = 0; // questions of the paper read so far, each @q and each unannounced one
    int last_ = 0; // the number of the paper's last @q
    bool failed_ = false;
};

} // namespace

PaperBank buildPaperBank(const std::vector<content::Record>& records, const QStringList& names, QStringList* problems) {
    Builder b(names, problems);
    int last = 0;
    for (const content::Record& r : records) {
        b.read(r);
        last = r.line;
    }
    return b.finish(last);
}

PaperBank loadPaperBank(const QString& file, const QStringList& names, QStringList* problems) {
    QStringList found;
    PaperBank bank;
    content::ParseResult parsed = content::loadRecords(file);
    if (!parsed.ok()) found << parsed.error;
    else bank = buildPaperBank(parsed.records, names, &found);
    if (!found.isEmpty()) {
        // One report for the whole bank: its first problem and how many more there are.
        QString first = found.first();
        if (found.size() > 1) first += QStringLiteral("（另有 %1 处问题）").arg(found.size() - 1);
        content::reportContentProblem(file, first);
        bank = PaperBank{};
    }
    if (problems) *problems = found;
    return bank;
}

QStringList form11Papers() { return {QStringLiteral("第1套"), QStringLiteral("第2套"), QStringLiteral("第3套")}; }

QStringList form25Papers() { return {QStringLiteral("全真模拟试题（第1套）"), QStringLiteral("全真模拟试题（第14套）")}; }

const PaperBank& form11Bank() {
    static const PaperBank bank = loadPaperBank(Form11File, form11Papers());
    return bank;
}

const PaperBank& form25Bank() {
    static const PaperBank bank = loadPaperBank(Form25File, form25Papers());
    return bank;
}

void loadPaperBanks() {
    form11Bank();
    form25Bank();
}

} // namespace exam
