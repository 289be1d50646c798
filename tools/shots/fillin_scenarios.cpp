#include "shots.h"

#include "practice/choice/choice_window.h"
#include "practice/program/fillin_window.h"
#include "shell/popups.h"

namespace {

using namespace practice;
using ui::form;

// Fill-in practice of a section, entered as the examinee does: "填空题" in the choice window.
Form5& enter(const QString& chapter, const QString& section) {
    ChoiceWindow& t = choiceWindowFor(chapter);
    t.Label3().setCaption(chapter);
    t.Label4().setCaption(section);
    t.Show();
    t.Combo3().pickFromList(1);
    return form<Form5>();
}

void next(Form5& f, int times) {
    for (int i = 0; i < times; ++i) f.Command1_Click(1);
}

shots::Register start(QStringLiteral("fillin-start"), QStringLiteral("the fill-in window just entered"), [] {
    Form5& f = enter(QStringLiteral("数据结构与算法"), QStringLiteral("线性表及其顺序存储结构"));
    return std::vector<ui::Form*>{&f};
});

shots::Register program(QStringLiteral("fillin-program"),
                        QStringLiteral("a question with a program listing, an answer typed"), [] {
    Form5& f = enter(QStringLiteral("循环结构"), QStringLiteral("break和continue语句作用"));
    next(f, 1);
    f.Text1().setText(QStringLiteral("i%3==0"));
    return std::vector<ui::Form*>{&f};
});

shots::Register figure(QStringLiteral("fillin-figure"), QStringLiteral("the stem with the text figure of storage cells"), [] {
    Form5& f = enter(QStringLiteral("指针"), QStringLiteral("对指针变量的操作"));
    next(f, 1);
    return std::vector<ui::Form*>{&f};
});

shots::Register review(QStringLiteral("fillin-review"), QStringLiteral("Form9 after 评析 of a question with an analysis"), [] {
    Form5& f = enter(QStringLiteral("数据结构与算法"), QStringLiteral("栈和队列"));
    next(f, 6);
    f.Text1().setText(QStringLiteral("先进先出"));
    f.Command2_Click();
    return std::vector<ui::Form*>{&f, &form<shell::Form9>()};
});

} // namespace
