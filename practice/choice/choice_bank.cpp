#include "choice_bank.h"

#include <QSet>

namespace practice {

// ---- lookups -------------------------------------------------------------------------------

namespace {

template <class Entry>
const Entry* findSection(const std::vector<Entry>& table, const QString& chapter, const QString& section) {
    // Exact comparison, first match wins; the search stops there even if the entry has
    // nothing for the number asked.
    for (const Entry& e : table)
        if (e.chapter == chapter && e.section == section) return &e;
    return nullptr;
}

} // namespace

StemLookup ChoiceBank::stem(const QString& chapter, const QString& section, int n) const {
    StemLookup r;
    const StemSection* s = findSection(stems, chapter, section);
    if (!s) return r;
    for (const ChoiceStem& q : s->questions)
        if (q.number == n) {
            r.result = StemLookup::Question;
            r.question = &q;
            return r;
        }
    if (n > s->StemCount()) {
        r.result = StemLookup::PastEnd;
        r.last = s->StemCount();
    } else {
        r.result = StemLookup::BeforeStart;
    }
    return r;
}

std::optional<int> ChoiceBank::key(const QString& chapter, const QString& section, int n) const {
    if (const KeySection* s = findSection(keys, chapter, section))
        for (const auto& [number, index] : s->keys)
            if (number == n) return index;
    return std::nullopt;
}

std::optional<QString> ChoiceBank::analysis(const QString& chapter, const QString& section, int n) const {
    if (const AnalysisSection* s = findSection(analyses, chapter, section))
        for (const auto& [number, text] : s->analyses)
            if (number == n) return text;
    return std::nullopt;
}

int ChoiceBank::stemQuestionCount() const {
    int n = 0;
    for (const StemSection& s : stems) n += s.StemCount();
    return n;
}

int ChoiceBank::keyPairCount() const {
    int n = 0;
    for (const KeySection& s : keys) n += static_cast<int>(s.keys.size());
    return n;
}

int ChoiceBank::analysisCount() const {
    int n = 0;
    for (const AnalysisSection& s : analyses) n += static_cast<int>(s.analyses.size());
    return n;
}

// ---- building from records -----------------------------------------------------------------

namespace {

const QString OptionTags = QStringLiteral("ABCD");

// The question being read, before it is sorted into the tables.
struct PendingQuestion {
    int number = 0;
    int line = 0;
    std::optional<QString> stem;
    std::array<std::optional<QString>, 4> options;
    std::vector<int> keys;
    std::vector<QString> analyses;
    bool damaged = false;    // a problem was reported inside it: what it lacks follows from that one
    bool unnumbered = false; // its @q gave no number, or it had no @q at all
};

struct PendingSection {
    QString chapter, section;
    QString file;
    int line = 0;
    std::vector<PendingQuestion> questions;
};

// Whether some line of a stem begins with the question's number (the question line may follow
// a text figure).
bool stemCarriesNumber(const QString& stem, int number) {
    const QString digits = QString::number(number);
    for (const QString& line : stem.split(QStringLiteral("\r\n"))) {
        if (!line.startsWith(digits)) continue;
        if (line.size() == digits.size() || !line.at(digits.size()).isDigit()) return true;
    }
    return false;
}

class Builder {
public:
    Builder(ChoiceBank& bank, QStringList* problems) : bank_(bank), problems_(problems) {}

    void read(const SourceRecords& src) {
        file_ = src.file;
        for (const content::Record& r : src.records) record(r);
    }

    void finish() {
        closeSection();
    }

private:
    void problem(int line, const QString& what) {
        if (question_) question_->damaged = true;
        if (problems_) *problems_ << QStringLiteral("%1：第 %2 行：%3").arg(file_).arg(line).arg(what);
    }

    // Starts the next question: in the open section or, when there is none, apart (it is checked
    // and then dropped).
    void openQuestion(int number, int line, bool unnumbered, bool damaged) {
        PendingQuestion q{number, line, {}, {}, {}, {}, damaged, unnumbered};
        if (section_) {
            section_->questions.push_back(std::move(q));
            question_ = &section_->questions.back();
        } else {
            apart_ = std::move(q);
            question_ = &apart_;
        }
    }

    // A part that cannot belong to the open question (there is none, or it has that part already)
    // was reported; it starts a question of its own, which takes the parts after it: most likely
    // its @q line is what was lost, and those parts are not reported one by one. It goes by the
    // number after the open question's.
    void unannouncedQuestion(int line) { openQuestion(question_ ? question_->number + 1 : 1, line, true, true); }

    void record(const content::Record& r) {
        if (r.tag == QLatin1String("section")) {
            closeSection();
            // A section whose directive is wrong is still read, so that its questions are checked
            // as usual rather than each reported as outside a section.
            section_ = PendingSection{r.args.value(0), r.args.value(1), file_, r.line, {}};
            if (r.args.size() != 2 || r.text) {
                problem(r.line, QStringLiteral("@section 需要章名和节名两个参数"));
                return;
            }
            const QString key = r.args[0] + QChar(0x1F) + r.args[1];
            if (pairs_.contains(key)) problem(r.line, QStringLiteral("“%1”“%2”一节重复出现").arg(r.args[0], r.args[1]));
            pairs_.insert(key);
            return;
        }
        if (r.tag == QLatin1String("q")) {
            // Read whatever its directive holds, so that its parts are its own, not strays.
            bool ok = false;
            const int n = r.args.size() == 1 ? r.args[0].toInt(&ok) : 0;
            const bool sound = ok && n >= 1 && !r.text;
            openQuestion(sound ? n : 0, r.line, !sound, false);
            if (!section_) problem(r.line, QStringLiteral("@q 前没有 @section"));
            else if (!sound) problem(r.line, QStringLiteral("@q 需要一个正整数题号"));
            return;
        }
        const qsizetype option = r.tag.size() == 1 ? OptionTags.indexOf(r.tag.at(0)) : -1;
        const bool known = option >= 0 || r.tag == QLatin1String("stem") || r.tag == QLatin1String("key") ||
                           r.tag == QLatin1String("analysis");
        if (!known) {
            problem(r.line, QStringLiteral("无法识别的指令 @%1").arg(r.tag));
            return;
        }
        if (!question_) {
            problem(r.line, QStringLiteral("@%1 前没有 @q").arg(r.tag));
            unannouncedQuestion(r.line);
        }
        if (r.tag == QLatin1String("key")) {
            const qsizetype j = r.args.size() == 1 && r.args[0].size() == 1 ? OptionTags.indexOf(r.args[0].at(0)) : -1;
            if (j < 0 || r.text) {
                problem(r.line, QStringLiteral("@key 的答案须为 A、B、C、D 之一"));
                return;
            }
            question_->keys.push_back(static_cast<int>(j));
            return;
        }
        if (!r.args.isEmpty() || !r.text) {
            problem(r.line, QStringLiteral("@%1 不带参数，其后须有文本行").arg(r.tag));
            return;
        }
        if (r.tag == QLatin1String("analysis")) {
            question_->analyses.push_back(*r.text);
            return;
        }
        if (r.tag == QLatin1String("stem")) {
            if (question_->stem) {
                problem(r.line, QStringLiteral("第 %1 题的题干重复").arg(question_->number));
                unannouncedQuestion(r.line);
            }
            question_->stem = *r.text;
            return;
        }
        if (question_->options[option]) {
            problem(r.line, QStringLiteral("第 %1 题的选项 %2 重复").arg(question_->number).arg(r.tag));
            unannouncedQuestion(r.line);
        }
        question_->options[option] = *r.text;
    }

    // Sorts the section's questions into the three tables, after checking its stems. A stem's
    // number must be its place among the section's stems; a number that follows the last one given
    // is in step too (a question missing or repeated before it was reported there, and the
    // questions after it are not all reported again). A damaged question is not reported again
    // for what it lacks, and one without a number of its own is not checked for it.
    void closeSection() {
        question_ = nullptr;
        if (!section_) return;
        PendingSection s = std::move(*section_);
        section_.reset();

        StemSection stems{s.chapter, s.section, {}};
        KeySection keys{s.chapter, s.section, {}};
        AnalysisSection analyses{s.chapter, s.section, {}};
        int last = 0; // the number of the last stem, or of a damaged question that lost its stem
        for (const PendingQuestion& q : s.questions) {
            for (int j : q.keys) keys.keys.emplace_back(q.number, j);
            for (const QString& a : q.analyses) analyses.analyses.emplace_back(q.number, a);
            bool anyOption = false;
            for (const auto& o : q.options) anyOption = anyOption || o.has_value();
            if (!q.stem) {
                if (anyOption && !q.damaged) problem(q.line, QStringLiteral("第 %1 题有选项而没有题干").arg(q.number));
                else if (anyOption && !q.unnumbered) last = q.number; // its stem was damaged: it keeps its place
                continue;
            }
            ChoiceStem stem;
            stem.number = q.number;
            stem.stem = *q.stem;
            const bool inStep = q.unnumbered || q.number == stems.StemCount() + 1 || q.number == last + 1;
            for (int i = 0; i < 4; ++i) {
                const QString prefix = QStringLiteral("(%1)").arg(OptionTags.at(i));
                if (!q.options[i]) {
                    if (!q.damaged) problem(q.line, QStringLiteral("第 %1 题缺少选项 %2").arg(q.number).arg(OptionTags.at(i)));
                    continue;
                }
                if (!q.options[i]->startsWith(prefix))
                    problem(q.line, QStringLiteral("第 %1 题的选项 %2 不以“%3”开头").arg(q.number).arg(OptionTags.at(i)).arg(prefix));
                stem.options[i] = *q.options[i];
            }
            if (stem.stem.isEmpty() || stem.stem.startsWith(QStringLiteral("\r\n")) || stem.stem.endsWith(QStringLiteral("\r\n")))
                problem(q.line, QStringLiteral("第 %1 题的题干为空或以空行开头、结尾").arg(q.number));
            else if (inStep && !q.unnumbered && !stemCarriesNumber(stem.stem, q.number)) // else its @q is what is wrong
                problem(q.line, QStringLiteral("第 %1 题的题干没有以题号开头的行").arg(q.number));
            if (!inStep) problem(q.line, QStringLiteral("题干编号应为 %1，却是 %2").arg(stems.StemCount() + 1).arg(stem.number));
            if (!q.unnumbered) last = q.number;
            stems.questions.push_back(std::move(stem));
        }
        if (!stems.questions.empty()) bank_.stems.push_back(std::move(stems));
        if (!keys.keys.empty()) bank_.keys.push_back(std::move(keys));
        if (!analyses.analyses.empty()) bank_.analyses.push_back(std::move(analyses));
    }

    ChoiceBank& bank_;
    QStringList* problems_;
    QString file_;
    std::optional<PendingSection> section_;
    PendingQuestion apart_; // a question outside any section
    PendingQuestion* question_ = nullptr;
    QSet<QString> pairs_;
};

} // namespace

namespace {

BankExtent extentOf(const ChoiceBank& bank) {
    return {static_cast<int>(bank.stems.size()), bank.stemQuestionCount(), static_cast<int>(bank.keys.size()),
            bank.keyPairCount(), static_cast<int>(bank.analyses.size()), bank.analysisCount()};
}

BankExtent operator-(const BankExtent& a, const BankExtent& b) {
    return {a.stemSections - b.stemSections, a.stemQuestions - b.stemQuestions, a.keySections - b.keySections,
            a.keyPairs - b.keyPairs, a.analysisSections - b.analysisSections, a.analyses - b.analyses};
}

QStringList extentProblems(const BankExtent& have, const BankExtent& want) {
    QStringList out;
    auto compare = [&](const QString& what, int h, int w) {
        if (h != w) out << QStringLiteral("%1为 %2，应为 %3").arg(what).arg(h).arg(w);
    };
    compare(QStringLiteral("题干表的节数"), have.stemSections, want.stemSections);
    compare(QStringLiteral("题干数"), have.stemQuestions, want.stemQuestions);
    compare(QStringLiteral("答案表的节数"), have.keySections, want.keySections);
    compare(QStringLiteral("答案数"), have.keyPairs, want.keyPairs);
    compare(QStringLiteral("分析表的节数"), have.analysisSections, want.analysisSections);
    compare(QStringLiteral("分析数"), have.analyses, want.analyses);
    return out;
}

} // namespace

ChoiceBank buildChoiceBank(const std::vector<SourceRecords>& sources, QStringList* problems,
                           std::vector<BankExtent>* fileExtents) {
    ChoiceBank bank;
    Builder b(bank, problems);
    BankExtent before;
    for (const SourceRecords& src : sources) {
        b.read(src);
        b.finish(); // a section never runs on into the next file
        if (fileExtents) {
            // The tables only grow at their ends, so a file's part is what it added.
            const BankExtent after = extentOf(bank);
            fileExtents->push_back(after - before);
            before = after;
        }
    }
    return bank;
}

QStringList extentProblems(const ChoiceBank& bank, const BankExtent& expected) {
    return extentProblems(extentOf(bank), expected);
}

// ---- the two banks -------------------------------------------------------------------------

QStringList form6BankFiles() { return {QStringLiteral("choice/form6.txt"), QStringLiteral("choice/form6-b.txt")}; }
QStringList form31BankFiles() { return {QStringLiteral("choice/form31.txt"), QStringLiteral("choice/form31-b.txt")}; }

std::vector<BankExtent> form6FileExtents() { return {{17, 89, 17, 89, 17, 89}, {12, 48, 12, 48, 12, 48}}; }
std::vector<BankExtent> form31FileExtents() { return {{8, 96, 8, 96, 8, 96}, {12, 51, 35, 135, 35, 131}}; }

namespace {

BankExtent total(const std::vector<BankExtent>& parts) {
    BankExtent sum;
    for (const BankExtent& e : parts) {
        sum.stemSections += e.stemSections;
        sum.stemQuestions += e.stemQuestions;
        sum.keySections += e.keySections;
        sum.keyPairs += e.keyPairs;
        sum.analysisSections += e.analysisSections;
        sum.analyses += e.analyses;
    }
    return sum;
}

} // namespace

BankExtent form6BankExtent() { return total(form6FileExtents()); }
BankExtent form31BankExtent() { return total(form31FileExtents()); }

ChoiceBank loadChoiceBank(const QStringList& files, const std::vector<BankExtent>& expected, QStringList* problems) {
    QStringList found;
    std::vector<SourceRecords> sources;
    for (const QString& file : files) {
        content::ParseResult parsed = content::loadRecords(file);
        if (!parsed.ok()) {
            found << QStringLiteral("%1：%2").arg(file, parsed.error);
            continue;
        }
        sources.push_back({file, std::move(parsed.records)});
    }
    ChoiceBank bank;
    if (found.isEmpty()) {
        std::vector<BankExtent> parts;
        bank = buildChoiceBank(sources, &found, &parts);
        // The size is checked file by file, so that a short or overlong file is the one named.
        for (size_t i = 0; found.isEmpty() && i < sources.size(); ++i) {
            const BankExtent want = i < expected.size() ? expected[i] : BankExtent{};
            for (const QString& p : extentProblems(parts[i], want))
                found << QStringLiteral("%1：%2").arg(sources[i].file, p);
        }
    }
    if (!found.isEmpty()) {
        // One report for the whole bank: its first problem and how many more there are.
        QString first = found.first();
        if (found.size() > 1) first += QStringLiteral("（另有 %1 处问题）").arg(found.size() - 1);
        const qsizetype cut = first.indexOf(QStringLiteral("："));
        content::reportContentProblem(first.left(cut), first.mid(cut + 1));
        bank = ChoiceBank{};
    }
    if (problems) *problems = found;
    return bank;
}

const ChoiceBank& form6Bank() {
    static const ChoiceBank bank = loadChoiceBank(form6BankFiles(), form6FileExtents());
    return bank;
}

const ChoiceBank& form31Bank() {
    static const ChoiceBank bank = loadChoiceBank(form31BankFiles(), form31FileExtents());
    return bank;
}

void loadChoiceBanks() {
    form6Bank();
    form31Bank();
}

} // namespace practice
