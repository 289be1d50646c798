#include "shots.h"

#include "exam/entry/countdown_bar.h"
#include "exam/entry/handin_sheet.h"
#include "exam/entry/score_report.h"
#include "shell/state.h"
#include "ui/clock.h"

namespace {

using namespace exam;
using ui::form;

// Gives question n the answered look on the hand-in sheet, as the exam windows write it.
void markAnswered(int n) {
    form<Form15>().Label3(n).setForeColor(0x000000FF);
    form<Form15>().Label3(n).setBackColor(0x0000FF00);
    form<Form15>().Shape2(n).setFillStyle(0);
    form<Form15>().Shape2(n).setFillColor(0x0000FF00);
}

// A paper in the exam item table, with the keys A, B, C, D in turn.
void samplePaper() {
    auto& s = shell::Module1();
    for (int n = 1; n <= 40; ++n) {
        s.ExamStem[n] = QStringLiteral("（%1）以下叙述中正确的是").arg(n);
        s.ExamOptionA[n] = QStringLiteral("(A)C语言程序总是从第一个函数开始执行");
        s.ExamOptionB[n] = QStringLiteral("(B)C语言程序中main函数必须放在程序的开始部分");
        s.ExamOptionC[n] = QStringLiteral("(C)C语言程序总是从main函数开始执行");
        s.ExamOptionD[n] = QStringLiteral("(D)C语言程序中可以没有main函数");
        s.ExamAnswerKey[n] = QString(QChar(u'A' + (n - 1) % 4));
        s.ExamAnalysis[n] = QStringLiteral("C语言程序的执行总是从main函数开始，与它在程序中的位置无关。");
    }
    s.ExamStem[41] = QStringLiteral("给定程序中，函数fun的功能是：计算形参x所指数组中N个数的平均值。\r\n"
                                    "请在程序的下划线处填入正确的内容，使程序得出正确的结果。");
    s.ExamAnswerKey[41] = QStringLiteral("【参考答案】\r\n(1) 0  (2) x[i]  (3) av");
}

// A pick of the choice window on question n: the sheet's mark and the report's row.
void pick(int n, const QString& letter) {
    auto& s = shell::Module1();
    markAnswered(n);
    form<Form1>().Label5(n).setCaption(letter);
    form<Form1>().Label4(n).setCaption(s.ExamAnswerKey[n]);
    form<Form1>().Label3(n).setCaption(s.ExamAnswerKey[n] == letter ? QStringLiteral("1") : QStringLiteral("0"));
}

shots::Register bar(QStringLiteral("exam-bar"), QStringLiteral("the countdown bar 16 min 40 s into the exam"), [] {
    auto& clock = ui::useVirtualClock();
    form<Form32>().Show();
    clock.advance(1000 * 1000);
    auto* shown = &form<Form32>();
    return std::vector<ui::Form*>{shown};
});

shots::Register barAtStart(QStringLiteral("exam-bar-start"), QStringLiteral("the countdown bar as it loads: 119:60"), [] {
    ui::useVirtualClock();
    form<Form32>().Show();
    return std::vector<ui::Form*>{&form<Form32>()};
});

shots::Register sheet(QStringLiteral("exam-sheet"), QStringLiteral("the hand-in sheet with about half the questions answered"), [] {
    for (int n = 1; n <= 40; n += 2) markAnswered(n);
    markAnswered(41);
    markAnswered(43);
    RefreshHandInCounts();
    form<Form15>().Show();
    return std::vector<ui::Form*>{&form<Form15>()};
});

shots::Register report(QStringLiteral("exam-report"),
                       QStringLiteral("the score report after a hand-in: right, wrong, re-picked and unanswered"), [] {
                           samplePaper();
                           for (int n = 1; n <= 30; ++n) pick(n, n % 3 == 0 ? QStringLiteral("D") : shell::Module1().ExamAnswerKey[n]);
                           pick(7, QStringLiteral("A"));
                           pick(7, QStringLiteral("C"));
                           form<Form1>().Show();
                           return std::vector<ui::Form*>{&form<Form1>()};
                       });

shots::Register reportOperation(QStringLiteral("exam-report-41"), QStringLiteral("the score report on question 41"), [] {
    samplePaper();
    form<Form1>().Show();
    form<Form1>().Label2_Click(41);
    return std::vector<ui::Form*>{&form<Form1>()};
});

} // namespace
