#include "introduction.h"

namespace exam {

QString introductionFromRecords(const std::vector<content::Record>& records, QString* problem) {
    auto fail = [problem](const QString& what) {
        if (problem) *problem = what;
        return QString();
    };
    auto at = [](const content::Record& r, const QString& what) { return QStringLiteral("第 %1 行：%2").arg(r.line).arg(what); };
    std::optional<QString> text;
    for (const content::Record& r : records) {
        if (r.tag != QStringLiteral("text")) return fail(at(r, QStringLiteral("未知的指令 @%1").arg(r.tag)));
        if (!r.args.isEmpty()) return fail(at(r, QStringLiteral("@text 不带参数")));
        if (text) return fail(at(r, QStringLiteral("@text 出现了两次")));
        if (!r.text) return fail(at(r, QStringLiteral("@text 没有文本")));
        text = *r.text;
    }
    if (!text) return fail(QStringLiteral("缺少 @text"));
    const qsizetype lines = text->count(QStringLiteral("\r\n")) + 1;
    if (lines != IntroductionLineCount)
        return fail(QStringLiteral("考试说明应有 %1 行，却有 %2 行").arg(IntroductionLineCount).arg(lines));
    if (problem) problem->clear();
    return *text;
}

QString loadIntroduction(QString* problem) {
    const content::ParseResult parsed = content::loadRecords(IntroductionFile);
    if (!parsed.ok()) {
        if (problem) *problem = parsed.error;
        return QString();
    }
    return introductionFromRecords(parsed.records, problem);
}

const QString& examIntroduction() {
    static const QString text = [] {
        QString problem;
        QString t = loadIntroduction(&problem);
        if (!problem.isEmpty()) content::reportContentProblem(IntroductionFile, problem);
        return t;
    }();
    return text;
}

} // namespace exam
