#include "shots.h"

#include "exam/choice/bank_windows.h"
#include "exam/choice/choice_start.h"
#include "exam/choice/choice_window.h"
#include "exam/entry/set_chooser.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/state.h"
#include "ui/platform.h"

#include <QMessageBox>

namespace {

using namespace exam;
using ui::form;

// The choice part of `paper` opened as 开始作答 opens it, in training or exam mode.
Form38& open(const QString& paper, bool training) {
    form<shell::Form33>().Option1(training ? 0 : 1).setValue(true);
    form<Form10>().Combo1().setText(paper);
    startChoicePart();
    return form<Form38>();
}

shots::Register first(QStringLiteral("exam-choice"), QStringLiteral("the exam choice window as 开始作答 opens it on 第1套"), [] {
    open(QStringLiteral("第1套"), false);
    return std::vector<ui::Form*>{&form<Form38>()};
});

shots::Register program(QStringLiteral("exam-choice-program"),
                        QStringLiteral("第2套 question 38, the longest program stem, reached through the panel"), [] {
                            Form38& w = open(QStringLiteral("第2套"), false);
                            w.Label3_Click(38);
                            return std::vector<ui::Form*>{&w};
                        });

shots::Register threeLines(QStringLiteral("exam-choice-three-lines"),
                           QStringLiteral("第1套 question 24, options of three lines, picked right in training mode"), [] {
                               Form38& w = open(QStringLiteral("第1套"), true);
                               w.Label3_Click(24);
                               ui::form<Form38>().Option1(0).click();
                               return std::vector<ui::Form*>{&w};
                           });

shots::Register threeLinesAll(QStringLiteral("exam-choice-three-lines-13"),
                              QStringLiteral("第3套 question 13, all four options of three lines"), [] {
                                  Form38& w = open(QStringLiteral("第3套"), false);
                                  w.Label3_Click(13);
                                  return std::vector<ui::Form*>{&w};
                              });

shots::Register mixedLines(QStringLiteral("exam-choice-mixed-lines"),
                           QStringLiteral("全真模拟试题（第14套） question 27: two options of two lines, two of three"), [] {
                               Form38& w = open(QStringLiteral("第1套"), false);
                               writePaper(*form25Bank().find(QStringLiteral("全真模拟试题（第14套）")));
                               w.Label3_Click(27);
                               return std::vector<ui::Form*>{&w};
                           });

shots::Register half(QStringLiteral("exam-choice-half"),
                     QStringLiteral("half the panel answered in training mode, question 7 picked wrong"), [] {
                         Form38& w = open(QStringLiteral("第3套"), true);
                         for (int n = 1; n <= 40; n += 2) {
                             w.Label3_Click(n);
                             w.Option1((n / 2) % 4).click();
                         }
                         w.Label3_Click(7);
                         const int key = shell::Module1().ExamAnswerKey[7].at(0).unicode() - u'A';
                         w.Option1((key + 1) % 4).click();
                         return std::vector<ui::Form*>{&w};
                     });

shots::Register end(QStringLiteral("exam-choice-end"), QStringLiteral("the message past question 40"), [] {
    shots::Widgets out;
    out.emplace_back(QStringLiteral("box"), std::unique_ptr<QWidget>(ui::makeMessageBox(
                                                {Form38::allDoneText(), ui::MsgButtons::Ok, ui::MsgIcon::None, QStringLiteral("提示")})));
    return out;
});

} // namespace
