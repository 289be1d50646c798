// The choice practice windows Form6 and Form31: the start state after the study hub's entry, a
// question with a long program stem, and the questions with the longest options.

#include "shots.h"

#include "practice/choice/choice_window.h"
#include "shell/state.h"
#include "shell/study_hub.h"
#include "shell/syllabus_tree.h"

namespace {

using namespace practice;
using ui::form;

// The examinee's road through the study hub, then "下一题" up to question `question`, and a
// pick of option `pick` (none when -1).
ChoiceWindow& open(const QString& chapter, const QString& section, int question = 0, int pick = -1) {
    shell::Form2& hub = form<shell::Form2>();
    hub.Show();
    for (int k = 0; k < shell::ChapterCount; ++k)
        if (shell::chapterName(k) == chapter) {
            hub.Optton(k).setValue(true);
            hub.List1().setListIndex(shell::syllabusTree().sections(k).indexOf(section));
        }
    hub.Command1_Click();
    ChoiceWindow& w = choiceWindowFor(chapter);
    for (int i = 0; i < question; ++i) w.cmd_Click(1);
    if (pick >= 0) w.Optbutton(pick).setValue(true);
    return w;
}

std::vector<ui::Form*> one(ui::Form& f) { return {&f}; }

shots::Register start6(QStringLiteral("choice-start-form6"), QStringLiteral("Form6 right after the hub's entry"), [] {
    return one(open(QStringLiteral("程序设计基本概念"), QStringLiteral("程序和程序设计")));
});

shots::Register start31(QStringLiteral("choice-start-form31"), QStringLiteral("Form31 right after the hub's entry"), [] {
    return one(open(QStringLiteral("数据结构与算法"), QStringLiteral("算法")));
});

shots::Register program6(QStringLiteral("choice-program-form6"),
                         QStringLiteral("Form6, 选择结构 question 7: a 14-line program stem, key picked"), [] {
                             ChoiceWindow& w = open(QStringLiteral("选择结构"), QStringLiteral("选择结构"), 7);
                             w.Optbutton(*w.bank().key(w.Label3().Caption(), w.Label4().Caption(), 7)).setValue(true);
                             return one(w);
                         });

shots::Register program31(QStringLiteral("choice-program-form31"),
                          QStringLiteral("Form31, 算法 question 10: a four-line program stem, a wrong pick"), [] {
                              return one(open(QStringLiteral("数据结构与算法"), QStringLiteral("算法"), 10, 0));
                          });

shots::Register long6(QStringLiteral("choice-long-form6"),
                      QStringLiteral("Form6, break和continue语句作用 question 2: its longest options"), [] {
                          return one(open(QStringLiteral("循环结构"), QStringLiteral("break和continue语句作用"), 2));
                      });

shots::Register long31(QStringLiteral("choice-long-form31"),
                       QStringLiteral("Form31, 线性表及其顺序存储结构 question 7: its longest options"), [] {
                           return one(open(QStringLiteral("数据结构与算法"), QStringLiteral("线性表及其顺序存储结构"), 7, 3));
                       });

// Options of the longest length the captions must hold (62 characters, mostly CJK), in both
// twins' option places.
shots::Register widest(QStringLiteral("choice-widest"), QStringLiteral("both twins with 62-character options"), [] {
    const QString cjk = QStringLiteral("在循环体中使用break语句和continue语句的作用相同，都是结束循环并接着执行循环后面的语句且不再判断条件是否成立以及其他");
    std::vector<ui::Form*> out;
    for (ChoiceWindow* w : {static_cast<ChoiceWindow*>(&form<Form6>()), static_cast<ChoiceWindow*>(&form<Form31>())}) {
        w->Show();
        const char letters[] = "ABCD";
        for (int i = 0; i < 4; ++i) {
            QString text = QStringLiteral("(%1)").arg(QLatin1Char(letters[i])) + cjk;
            w->Optbutton(i).setCaption(text.left(62));
        }
        w->Text2().setFontSize(14);
        w->Text2().setText(QStringLiteral("3.以下叙述中正确的是（）。"));
        out.push_back(w);
    }
    return out;
});

} // namespace
