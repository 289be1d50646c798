#include "introduction.h"

namespace exam {

namespace {
const QString What = QStringLiteral("考试说明");
} // namespace

QString introductionFromRecords(const std::vector<content::Record>& records, QString* problem) {
    return content::singleTextFromRecords(records, IntroductionLineCount, What, problem);
}

QString loadIntroduction(QString* problem) {
    return content::loadSingleText(IntroductionFile, IntroductionLineCount, What, problem);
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
