#include "shots.h"

#include "practice/program/example_windows.h"
#include "shell/popups.h"
#include "shell/study_hub.h"

#include <QScrollBar>

namespace {

using namespace practice;
using ui::form;

// The hub's road into the examples of chapter k ("程序实例" is the last item of its list).
void enterExamples(int k) {
    auto& hub = form<shell::Form2>();
    hub.Show();
    hub.Optton(k).setValue(true);
    hub.List1().setListIndex(hub.List1().ListCount() - 1);
    hub.Command1_Click();
}

// The programming window of chapter k on set s, with its reference in the answer window.
std::vector<ui::Form*> programming(int k, int s) {
    enterExamples(k);
    form<Form7>().Combo3().pickFromList(1);
    auto& g = form<Form8>();
    g.List1().setListIndex(s);
    g.Command1_Click();
    return {&g, &form<shell::Form47>()};
}

shots::Register errorFix(QStringLiteral("examples-errorfix"),
                         QStringLiteral("改错题 with the longest listing (结构体…, 第一套), the hint and the answer"), [] {
                             enterExamples(13);
                             auto& f = form<Form7>();
                             f.Text1().setText(QStringLiteral("（1）struct student"));
                             f.Text3().setText(QStringLiteral("（1）struct student;"));
                             f.Command1_Click();
                             return std::vector<ui::Form*>{&f, &form<shell::Form58>(), &form<shell::Form47>()};
                         });

shots::Register errorFixAnalysis(QStringLiteral("examples-analysis"),
                                 QStringLiteral("改错题 of 作用域和存储类 scrolled to its footer; the answer is the analysis alone"), [] {
                                     enterExamples(11);
                                     form<Form7>().Command1_Click();
                                     // Scrolled to the end: the hint footer under the program.
                                     QScrollBar* bar = form<Form7>().Text2().verticalScrollBar();
                                     bar->setValue(bar->maximum());
                                     return std::vector<ui::Form*>{&form<Form7>(), &form<shell::Form47>()};
                                 });

shots::Register rules(QStringLiteral("examples-programming"),
                      QStringLiteral("编程题 of 字符型数据, 第二套 (statement and four rules)"), [] { return programming(5, 1); });

shots::Register longest(QStringLiteral("examples-reference"),
                        QStringLiteral("编程题 of 字符串, 第二套, with the longest reference program"),
                        [] { return programming(9, 1); });

shots::Register reading(QStringLiteral("examples-reading"),
                        QStringLiteral("编程题 reading task of 作用域和存储类 (15 lines)"), [] { return programming(11, 0); });

} // namespace
