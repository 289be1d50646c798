#include "choice_start.h"

#include "bank_windows.h"
#include "choice_window.h"

#include "exam/entry/run_windows.h"
#include "exam/entry/set_chooser.h"
#include "shell/popups.h"
#include "shell/state.h"

namespace exam {

using ui::form;

ExamChoiceBank* choiceBankFor(const QString& set) {
    static const QStringList form11 = {QStringLiteral("第1套"), QStringLiteral("第2套"), QStringLiteral("第3套")};
    static const QStringList form25 = {QStringLiteral("第19套"), QStringLiteral("第20套"), QStringLiteral("第113套"),
                                       QStringLiteral("第114套")};
    if (form11.contains(set)) return &form<Form11>();
    if (form25.contains(set)) return &form<Form25>();
    return nullptr;
}

void startChoicePart() {
    // The bank fills the table on its first load only; it has nothing to show.
    if (ExamChoiceBank* bank = choiceBankFor(CurrentSet())) bank->Load();

    Form38& w = form<Form38>();
    w.Command1().setVisible(false);
    // A window still loaded from an earlier start may hold a pick: question 1 opens unanswered.
    for (int i = 0; i < 4; ++i) w.Option1(i).setValue(false);

    auto& s = shell::Module1();
    s.CurrentQuestionNo = 1;
    w.Text1().setText(s.ExamStem[1]);
    w.Option1(0).setCaption(s.ExamOptionA[1]);
    w.Option1(1).setCaption(s.ExamOptionB[1]);
    w.Option1(2).setCaption(s.ExamOptionC[1]);
    w.Option1(3).setCaption(s.ExamOptionD[1]);
    w.ArrangeOptions();
    form<shell::Form9>().Text1().setText(analysisWindowText(1));

    w.Show();
    hideExamMainWindow();
}

} // namespace exam
