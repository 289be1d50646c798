#include "bank_windows.h"

#include "exam/entry/examinee.h"
#include "exam/entry/set_chooser.h"
#include "shell/state.h"

namespace exam {

void writePaper(const Paper& paper) {
    auto& s = shell::Module1();
    for (int k = 1; k <= PaperQuestions; ++k) {
        const PaperQuestion& q = paper.questions[size_t(k - 1)];
        s.ExamStem[k] = q.stem;
        s.ExamOptionA[k] = q.options[0];
        s.ExamOptionB[k] = q.options[1];
        s.ExamOptionC[k] = q.options[2];
        s.ExamOptionD[k] = q.options[3];
        s.ExamAnswerKey[k] = q.key;
        s.ExamAnalysis[k] = q.analysis;
    }
}

void ExamChoiceBank::Form_Load() {
    // The current paper is read afresh for each comparison; the first equal title wins. A damaged
    // bank holds no paper, so its match writes nothing.
    for (const QString& name : paperNames()) {
        if (CurrentSet() != name) continue;
        if (const Paper* paper = bank().find(name)) writePaper(*paper);
        return;
    }
}

void Form11::build(ui::Design& d) {
    d.window(QStringLiteral("提示"), {ui::Centered, ui::Centered, 8460, 3240}, ui::Border::FixedSingle);
    d.windowBackColor(0x00C0E0FF);
}

void Form25::build(ui::Design& d) {
    d.window(QStringLiteral("NCRE无纸化_二级C考试系统_[选择题]姓名：模拟1，准考证号：") + ExamTicketNumber,
             {ui::Centered, ui::Centered, 11310, 7725}, ui::Border::FixedSingle);
    d.windowBackColor(ui::color::White);
}

} // namespace exam
