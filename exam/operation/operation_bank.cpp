#include "operation_bank.h"

#include "exam/entry/set_chooser.h"

#include "content/store/bank_file.h"

namespace exam {

namespace {

const QString CrLf = QStringLiteral("\r\n");

QString at(int line) { return QStringLiteral("第 %1 行：").arg(line); }

// The six entries of a record, in the order they are written and applied.
struct EntrySlot {
    const char* tag;
    int question;
};
constexpr std::array<EntrySlot, 6> EntryOrder{{
    {"task", 41}, {"answer", 41}, {"task", 42}, {"answer", 42}, {"task", 43}, {"answer", 43},
}};

// Entry k of EntryOrder in a record (const or not).
template <class Record>
auto& slotOf(Record& r, int k) {
    const size_t q = size_t(EntryOrder[size_t(k)].question - FirstOperationQuestion);
    return EntryOrder[size_t(k)].tag == QLatin1String("task") ? r.task[q] : r.answer[q];
}

QString slotName(int k) { return QStringLiteral("@%1 %2").arg(QLatin1String(EntryOrder[size_t(k)].tag)).arg(EntryOrder[size_t(k)].question); }

// The papers in compare order, with the lines of each entry (in the order of EntryOrder). Only
// the answer of question 43 of the older records is built whole.
struct PaperRow {
    int paper;
    std::array<int, 6> lines;
};

constexpr std::array<PaperRow, OperationRecordCount> PaperTable{{
    {1, {5, 9, 7, 8, 5, 11}},   {2, {6, 2, 3, 2, 12, 8}},   {3, {6, 3, 3, 2, 10, 11}},  {4, {6, 3, 5, 2, 5, 13}},
    {5, {6, 3, 3, 2, 5, 15}},   {6, {6, 3, 5, 2, 5, 5}},    {7, {6, 3, 3, 2, 5, 4}},    {8, {6, 3, 3, 2, 5, 12}},
    {9, {6, 3, 4, 2, 5, 10}},   {10, {6, 3, 4, 2, 5, 12}},  {11, {5, 3, 4, 3, 5, 12}},  {12, {5, 3, 6, 2, 4, 22}},
    {13, {5, 3, 6, 2, 4, 17}},  {14, {5, 2, 5, 1, 10, 17}}, {15, {5, 3, 5, 2, 10, 19}}, {16, {6, 3, 3, 3, 5, 15}},
    {17, {6, 2, 4, 2, 5, 11}},  {18, {6, 2, 4, 2, 5, 11}},  {19, {6, 3, 4, 2, 5, 10}},  {20, {6, 3, 4, 2, 5, 13}},
}};

QString keyOf(int paper) {
    return paper == 1 ? paperTitle(1) : QStringLiteral("全真模拟试题（第%1套）").arg(paper);
}

BuildForm formOf(int paper, int k) {
    return paper != 1 && k == 5 ? BuildForm::Whole : BuildForm::Lines;
}

} // namespace

QString OperationEntry::text() const {
    if (form == BuildForm::Whole) return lines.join(CrLf);
    QString out;
    for (const QString& line : lines) out += CrLf + line;
    return out;
}

const OperationRecord* OperationBank::find(const QString& title) const {
    for (const OperationRecord& r : records)
        if (r.key == title) return &r;
    return nullptr;
}

QString readOperationRecords(const std::vector<content::Record>& records, OperationBank& bank) {
    std::vector<OperationRecord> read;
    int next = 0; // the entry expected next in the current record
    auto finish = [&]() -> QString {
        if (read.empty() || next == int(EntryOrder.size())) return {};
        return at(read.back().line) + QStringLiteral("“%1”缺少 %2").arg(read.back().key, slotName(next));
    };
    for (const content::Record& r : records) {
        if (r.tag == QLatin1String("record")) {
            if (QString p = finish(); !p.isEmpty()) return p;
            if (r.args.size() != 1) return at(r.line) + QStringLiteral("@record 需要一个试卷标题");
            if (r.text) return at(r.line) + QStringLiteral("@record 后不能有文本行");
            OperationRecord rec;
            rec.key = r.args[0];
            rec.line = r.line;
            read.push_back(std::move(rec));
            next = 0;
            continue;
        }
        if (r.tag != QLatin1String("task") && r.tag != QLatin1String("answer"))
            return at(r.line) + QStringLiteral("未知的指令 @%1").arg(r.tag);
        if (read.empty()) return at(r.line) + QStringLiteral("@%1 前没有 @record").arg(r.tag);
        if (r.args.size() != 2) return at(r.line) + QStringLiteral("@%1 需要题号和 lines 或 whole 两个参数").arg(r.tag);
        if (next == int(EntryOrder.size()))
            return at(r.line) + QStringLiteral("“%1”已有六项，多出 @%2 %3").arg(read.back().key, r.tag, r.args[0]);
        const EntrySlot& expected = EntryOrder[size_t(next)];
        if (r.tag != QLatin1String(expected.tag) || r.args[0] != QString::number(expected.question))
            return at(r.line) + QStringLiteral("这里应是 %1，实为 @%2 %3").arg(slotName(next), r.tag, r.args[0]);
        OperationEntry& entry = slotOf(read.back(), next);
        if (r.args[1] == QLatin1String("lines")) entry.form = BuildForm::Lines;
        else if (r.args[1] == QLatin1String("whole")) entry.form = BuildForm::Whole;
        else return at(r.line) + QStringLiteral("组成方式应是 lines 或 whole，实为“%1”").arg(r.args[1]);
        if (!r.text) return at(r.line) + QStringLiteral("%1 后缺少文本行").arg(slotName(next));
        entry.lines = r.text->split(CrLf);
        ++next;
    }
    if (QString p = finish(); !p.isEmpty()) return p;
    bank.records = std::move(read);
    return {};
}

QStringList validateOperationBank(const OperationBank& bank) {
    QStringList problems;
    const auto& recs = bank.records;
    if (recs.size() != PaperTable.size())
        problems << QStringLiteral("应有 %1 套试卷的操作题，实有 %2 套").arg(PaperTable.size()).arg(recs.size());
    auto same = [](const OperationRecord& r, const PaperRow& row) { return r.key == keyOf(row.paper); };
    auto mismatched = [&](size_t i, size_t j) {
        problems << at(recs[i].line) + QStringLiteral("第 %1 条记录应是“%2”，实为“%3”").arg(i + 1).arg(keyOf(PaperTable[j].paper), recs[i].key);
    };
    content::walkInStep(recs, PaperTable, same, [&](size_t i, size_t j) {
        const OperationRecord& r = recs[i];
        const PaperRow& row = PaperTable[j];
        const QString where = at(r.line) + QStringLiteral("“%1”").arg(r.key);
        for (int k = 0; k < int(EntryOrder.size()); ++k) {
            const OperationEntry& e = slotOf(r, k);
            if (e.form != formOf(row.paper, k))
                problems << where + QStringLiteral("%1 应按%2组成").arg(slotName(k),
                                                                      formOf(row.paper, k) == BuildForm::Whole
                                                                          ? QStringLiteral("整段（whole）")
                                                                          : QStringLiteral("逐行（lines）"));
            if (e.lines.size() != row.lines[size_t(k)])
                problems << where + QStringLiteral("%1 应有 %2 行，实有 %3 行").arg(slotName(k)).arg(row.lines[size_t(k)]).arg(e.lines.size());
        }
        const QString a41 = r.answer[0].text(), a42 = r.answer[1].text(), a43 = r.answer[2].text();
        if (a41 == a42 || a41 == a43 || a42 == a43) problems << where + QStringLiteral("有两道题的参考答案相同");
    }, mismatched);
    return problems;
}

OperationBank loadOperationBank(QStringList* problems) {
    return content::loadBankFile<OperationBank>(OperationFile, readOperationRecords, validateOperationBank, problems);
}

const OperationBank& operationBank() {
    static const OperationBank bank = content::loadForRun(loadOperationBank);
    return bank;
}

void applyOperationRecord(const OperationRecord& record, shell::SharedState& state) {
    // Each text is built from the record's own lines; no entry of the table serves as a staging
    // list (the choice questions' entries stay as they are).
    for (int q = 0; q < 3; ++q) {
        state.ExamStem[size_t(FirstOperationQuestion + q)] = record.task[size_t(q)].text();
        state.ExamAnswerKey[size_t(FirstOperationQuestion + q)] = record.answer[size_t(q)].text();
    }
}

// ---- Form34 --------------------------------------------------------------------------------

void Form34::build(ui::Design& d) { d.window(QStringLiteral("Form34"), {0, 0, 1500, 900}, ui::Border::None); }

void Form34::Form_Load() {
    if (const OperationRecord* r = operationBank().find(CurrentSet())) applyOperationRecord(*r, shell::Module1());
}

} // namespace exam
