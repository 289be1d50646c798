// The chapter test: the twin test windows Form4 and Form29 at the start, at the longest program
// stem of a chapter and with a grid half answered; the review window Form3 after the marking of a
// chapter of four sections and of a public-basics chapter, and with a long review record shown.

#include "shots.h"

#include "shell/main_menu.h"
#include "shell/state.h"
#include "tests/review/review_bank.h"
#include "tests/review/review_window.h"
#include "tests/window/test_bank.h"
#include "tests/window/test_window.h"

namespace {

using namespace chaptertest;
using ui::form;

// The main menu's road into the test, then a pick of `chapter` in the list of Form4.
ChapterTestWindow& pick(const QString& chapter) {
    form<shell::Form59>().Show();
    form<shell::Form59>().Command3_Click();
    Form4& four = form<Form4>();
    if (!chapter.isEmpty()) four.Combo1().pickFromList(chapterBoxList().indexOf(chapter));
    return testWindow(isForm4Chapter(chapter) || chapter.isEmpty() ? TestWindowId::Form4 : TestWindowId::Form29);
}

// "下一题" up to question n.
void stepTo(ChapterTestWindow& w, int n) {
    for (int i = 0; i < n; ++i) w.cmd_Click(1);
}

// The question of the window's chapter whose stem has the most lines (the first of them).
int longestStem(ChapterTestWindow& w) {
    const QString chapter = w.Combo1().Text();
    int longest = 1;
    qsizetype lines = 0;
    for (int n = 1; const TestQuestion* q = chapterTestBank().record(w.id(), chapter, n); ++n)
        if (const qsizetype count = q->stem.count(QLatin1Char('\n')) + 1; count > lines) {
            longest = n;
            lines = count;
        }
    return longest;
}

// Answers the first `count` questions: option i of question k is (k + i) % 4, every fifth left
// empty.
void answer(ChapterTestWindow& w, int count) {
    for (int k = 1; k <= count; ++k) {
        shell::Module1().CurrentQuestionNo = k;
        if (k % 5 != 0) w.Optbutton(k % 4).setValue(true);
    }
    shell::Module1().CurrentQuestionNo = 0;
}

std::vector<ui::Form*> one(ui::Form& f) { return {&f}; }

shots::Register start4(QStringLiteral("test-start-form4"), QStringLiteral("Form4 as the main menu opens it"), [] {
    return one(pick(QString()));
});

shots::Register start29(QStringLiteral("test-start-form29"), QStringLiteral("Form29 after 数据结构与算法 was picked in Form4"),
                        [] { return one(pick(QStringLiteral("数据结构与算法"))); });

shots::Register program4(QStringLiteral("test-program-form4"), QStringLiteral("Form4, 循环结构 at its longest program stem"), [] {
    ChapterTestWindow& w = pick(QStringLiteral("循环结构"));
    stepTo(w, longestStem(w));
    w.Optbutton(0).setValue(true);
    return one(w);
});

shots::Register program29(QStringLiteral("test-program-form29"), QStringLiteral("Form29, 数组 at its longest program stem"), [] {
    ChapterTestWindow& w = pick(QStringLiteral("数组"));
    stepTo(w, longestStem(w));
    return one(w);
});

shots::Register half4(QStringLiteral("test-half-form4"), QStringLiteral("Form4, 指针 with questions 1..20 of the grid answered"), [] {
    ChapterTestWindow& w = pick(QStringLiteral("指针"));
    answer(w, 20);
    stepTo(w, 1);
    return one(w);
});

shots::Register half29(QStringLiteral("test-half-form29"), QStringLiteral("Form29, 数组 with questions 1..20 of the grid answered"), [] {
    ChapterTestWindow& w = pick(QStringLiteral("数组"));
    answer(w, 20);
    stepTo(w, 1);
    return one(w);
});

// A marking of `chapter` with the answers of answer(): the review window.
Form3& review(const QString& chapter, int answered) {
    ChapterTestWindow& w = pick(chapter);
    answer(w, answered);
    w.Command1_Click();
    return form<Form3>();
}

shots::Register review4(QStringLiteral("review-four-sections"), QStringLiteral("Form3 after 顺序结构 (four sections) was marked"),
                        [] { return one(review(QStringLiteral("顺序结构"), 12)); });

shots::Register reviewBasics(QStringLiteral("review-basics"), QStringLiteral("Form3 after 数据结构与算法 (public basics) was marked"),
                             [] { return one(review(QStringLiteral("数据结构与算法"), 18)); });

shots::Register reviewLongTitle(QStringLiteral("review-long-title"),
                                QStringLiteral("Form3 after the chapter of the longest name was marked"),
                                [] { return one(review(QStringLiteral("C语言中用户标识符的作用域和存储类"), 10)); });

shots::Register reviewRecord(QStringLiteral("review-record"), QStringLiteral("Form3 showing the longest review record of 数组"), [] {
    const QString chapter = QStringLiteral("数组");
    Form3& f = review(chapter, 21);
    // The longest record of the chapter, clicked as the examinee would.
    int longest = 1;
    qsizetype lines = 0;
    for (int n = 1; n <= 21; ++n)
        if (const ReviewRecord* r = reviewBank().find(chapter, n); r && r->lines.size() > lines) {
            longest = n;
            lines = r->lines.size();
        }
    f.NumberCell_Click(longest);
    return one(f);
});

} // namespace
