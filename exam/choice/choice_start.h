#pragma once
// The start of the mock exam's choice part: 开始作答 on the choice page of the exam main window.

#include <QString>

namespace exam {

class ExamChoiceBank;

// The bank window that serves the paper titled `set`: Form11 for "第1套", "第2套" and "第3套",
// Form25 for "第19套", "第20套", "第113套" and "第114套", none for any other text. The titles
// compare exactly: no trimming, no reading of the number.
ExamChoiceBank* choiceBankFor(const QString& set);

// Opens the choice window on question 1 of the current paper, in this order: loads the paper's
// bank when it is not loaded (its load fills entries 1..40 of the exam item table; a bank still
// loaded fills nothing), hides "试题评析" (loading the choice window when needed) and clears
// its options, sets CurrentQuestionNo to 1, writes question 1's stem and options into the choice
// window and its key and analysis into the analysis window (which stays as it is, shown or not),
// shows the choice window and hides the exam main window. No guard: every call runs all steps.
void startChoicePart();

} // namespace exam
