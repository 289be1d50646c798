// A seeded random walk of user actions over every window the program shows: clicks on any
// visible control, list and combo picks, typed text of every kind, frame closes, time passing in leaps and
// every answer to a message box. After every action at least one window is visible and the
// question counter holds a value the practice, test or exam choice window on screen allows.
// NCRE2C_WALK_SEED replays a walk; NCRE2C_WALK_STEPS sets its length.

#include "support/harness.h"

#include "exam/operation/main_window.h"
#include "exam/choice/choice_window.h"
#include "exam/entry/login.h"
#include "exam/entry/rules.h"
#include "exam/entry/set_chooser.h"
#include "shell/main_menu.h"
#include "shell/mode_choice.h"
#include "shell/state.h"
#include "shell/study_hub.h"

#include "practice/choice/choice_bank.h"
#include "practice/choice/choice_window.h"
#include "practice/program/example_windows.h"
#include "practice/program/fillin_bank.h"
#include "practice/program/fillin_window.h"
#include "tests/window/test_bank.h"
#include "tests/window/test_window.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>

namespace {

const QStringList kTexts = {
    QString(),
    QStringLiteral("   "),
    QStringLiteral("　全角　空格　"),
    QStringLiteral("<b>x</b>"),
    QStringLiteral("&&a &b"),
    QStringLiteral("printf(\"%d\\n\", a);"),
    QStringLiteral("选择题"),
    QStringLiteral("填空题"),
    QStringLiteral("第一套"),
    QStringLiteral("第7套"),
    QStringLiteral("358627415368"), // the examinee's ticket number
    QStringLiteral(" 358627415368"),
    QString(5000, QLatin1Char('x')),
    QString::fromUtf8("\x01\x02\t\x1b[31m"),
    QStringLiteral("a\r\nb\nc"),
};

// The last question number of a section, from a lookup far past its end; 0 when the section has
// no stems (there "下一题" counts on without bound).
constexpr int FarPastEnd = 1 << 24;

int lastChoiceQuestion(const practice::ChoiceBank& bank, const QString& chapter, const QString& section) {
    const practice::StemLookup r = bank.stem(chapter, section, FarPastEnd);
    return r.result == practice::StemLookup::PastEnd ? r.last : 0;
}

int lastFillInQuestion(const QString& chapter, const QString& section) {
    const practice::FillInStemResult r = practice::fillInBank().FindFillInStem(chapter, section, FarPastEnd);
    return r.kind == practice::FillInStemResult::PastEnd ? r.last : 0;
}

// What is wrong with the shared question counter, given the practice window on screen; empty
// when nothing is. The counter is never negative; with a choice or fill-in window on screen it
// stays within 0..N of a section that has N stems; the program examples never move it from the
// 0 the hub set. With a test window on screen whose chapter text names one of its own chapters
// it stays within 0..N of that chapter (a typed text of no chapter leaves it unbounded).
QString counterProblem() {
    const int n = int(shell::Module1().CurrentQuestionNo);
    if (n < 0) return QStringLiteral("negative question number %1").arg(n);
    for (ui::Form* f : ui::visibleForms())
        if (auto* t = dynamic_cast<chaptertest::ChapterTestWindow*>(f)) {
            const std::optional<int> last = chaptertest::chapterTestBank().size(t->id(), t->Combo1().Text());
            if (last && n > *last)
                return QStringLiteral("%1 on screen with question number %2 of %3").arg(f->name()).arg(n).arg(*last);
        }
    // The exam choice window keeps it within its 40 questions (0 before the first is shown).
    if (ui::form<exam::Form38>().visible() && n > 40)
        return QStringLiteral("Form38 on screen with question number %1").arg(n);
    QList<ui::Form*> practice;
    for (ui::Form* f : ui::visibleForms())
        if (dynamic_cast<practice::ChoiceWindow*>(f) || dynamic_cast<practice::Form5*>(f) ||
            dynamic_cast<practice::Form7*>(f) || dynamic_cast<practice::Form8*>(f))
            practice << f;
    if (practice.size() != 1) return {};
    ui::Form* f = practice.first();
    int last = 0;
    if (auto* t = dynamic_cast<practice::Form6*>(f))
        last = lastChoiceQuestion(practice::form6Bank(), t->Label3().Caption(), t->Label4().Caption());
    else if (auto* t = dynamic_cast<practice::Form31*>(f))
        last = lastChoiceQuestion(practice::form31Bank(), t->Label3().Caption(), t->Label4().Caption());
    else if (auto* t = dynamic_cast<practice::Form5*>(f))
        last = lastFillInQuestion(t->Label6().Caption(), t->Label3().Caption());
    else if (n != 0)
        return QStringLiteral("%1 on screen with question number %2").arg(f->name()).arg(n);
    if (last > 0 && n > last)
        return QStringLiteral("%1 on screen with question number %2 of %3").arg(f->name()).arg(n).arg(last);
    return {};
}

bool isRoadWindow(ui::Form* f) {
    static const QStringList road = {"Form59", "Form2", "Form33", "Form6", "Form31", "Form5", "Form7", "Form8",
                                     "Form4", "Form29", "Form3", "Form10", "Form12", "Form13", "Form14", "Form43",
                                     "Form38"};
    return road.contains(f->name());
}

// How often a window is picked to act on: the practice and test windows most, then the other
// road windows, then side windows and messages.
int weight(ui::Form* f) {
    static const QStringList practice = {"Form6", "Form31", "Form5", "Form7", "Form8", "Form4", "Form29", "Form38"};
    return practice.contains(f->name()) ? 12 : isRoadWindow(f) ? 4 : 1;
}

struct Walker {
    QRandomGenerator rng;
    QStringList trail;
    ui::RecordingPlatform* platform = nullptr;

    explicit Walker(quint32 seed) : rng(seed) {}

    // The answer the next message box gets, whatever its buttons.
    void scriptAnswer() {
        static const ui::MsgAnswer answers[] = {ui::MsgAnswer::Ok, ui::MsgAnswer::Cancel, ui::MsgAnswer::Yes,
                                                ui::MsgAnswer::No};
        platform->answers = {answers[rng.bounded(4)]};
    }

    template <class T>
    QList<T*> visibleOf(const QList<ui::Form*>& forms) {
        QList<T*> out;
        for (ui::Form* f : forms)
            for (T* c : f->window()->findChildren<T*>())
                if (c->isVisibleTo(f->window()) && c->isEnabled()) out << c;
        return out;
    }

    QString text() { return kTexts.at(int(rng.bounded(kTexts.size()))); }

    // One action on a random visible window; returns a description for the trail.
    QString act() {
        // The windows of the study road get most of the actions; side windows and messages,
        // which stay on screen until closed, get fewer and are often closed.
        QList<ui::Form*> forms;
        for (ui::Form* f : ui::visibleForms())
            for (int k = weight(f); k > 0; --k) forms << f;
        if (forms.isEmpty()) return QStringLiteral("nothing visible");
        ui::Form* f = forms.at(int(rng.bounded(forms.size())));
        const QList<ui::Form*> one{f};
        scriptAnswer();
        // Time passes now and then, in leaps from a second to beyond the exam's two hours, so that
        // the countdown's alarm and time-out come inside walks.
        if (rng.bounded(12) == 0) {
            static const int leaps[] = {1, 3, 60, 63, 600, 3600, 7200, 8000};
            const int s = leaps[rng.bounded(8)];
            check::virtualClock().advance(qint64(s) * 1000);
            return QStringLiteral("%1 s pass").arg(s);
        }
        const quint32 kind = !isRoadWindow(f) && rng.bounded(3) == 0 ? 3 : rng.bounded(10);
        switch (kind) {
        case 0: {
            auto l = visibleOf<ui::ListBox>(one);
            if (l.isEmpty() || l.first()->count() == 0) break;
            ui::ListBox* box = l.at(int(rng.bounded(l.size())));
            if (box->count() == 0) break;
            const int row = int(rng.bounded(box->count()));
            const QRect r = box->visualItemRect(box->item(row));
            if (rng.bounded(4) == 0) QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            else QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            return QStringLiteral("%1: list item %2").arg(f->name()).arg(row);
        }
        case 1: {
            auto c = visibleOf<ui::ComboBox>(one);
            if (c.isEmpty()) break;
            ui::ComboBox* box = c.at(int(rng.bounded(c.size())));
            if (rng.bounded(2) == 0 && box->count() > 0) {
                const int i = int(rng.bounded(box->count()));
                box->pickFromList(i);
                return QStringLiteral("%1: combo pick %2").arg(f->name()).arg(i);
            }
            if (box->lineEdit()) {
                box->lineEdit()->setText(text());
                QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            }
            return QStringLiteral("%1: combo typed").arg(f->name());
        }
        case 2: {
            auto t = visibleOf<ui::TextBox>(one);
            if (t.isEmpty()) break;
            ui::TextBox* box = t.at(int(rng.bounded(t.size())));
            if (rng.bounded(3) == 0) {
                check::rightPress(*box);
                if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
                return QStringLiteral("%1: right press on a text box").arg(f->name());
            }
            if (!box->isReadOnly()) box->insertPlainText(text());
            return QStringLiteral("%1: typed").arg(f->name());
        }
        case 3:
            // The main menu's close box ends the program, like "退出": rarely.
            if (f->name() == QStringLiteral("Form59") && rng.bounded(100) != 0) break;
            check::closeByFrame(*f);
            return QStringLiteral("%1: closed by frame").arg(f->name());
        default: {
            QList<QWidget*> clickable;
            for (auto* w : visibleOf<ui::CommandButton>(one)) clickable << w;
            for (auto* w : visibleOf<ui::OptionButton>(one)) clickable << w;
            for (auto* w : visibleOf<ui::CheckBox>(one)) clickable << w;
            for (auto* w : visibleOf<ui::Label>(one)) clickable << w;
            for (auto* w : visibleOf<ui::Image>(one)) clickable << w;
            if (clickable.isEmpty()) break;
            // Half of the clicks go to command buttons, which lead on; the rest to anything.
            const auto buttons = visibleOf<ui::CommandButton>(one);
            QWidget* w = !buttons.isEmpty() && rng.bounded(2) == 0 ? buttons.at(int(rng.bounded(buttons.size())))
                                                                   : clickable.at(int(rng.bounded(clickable.size())));
            // Ending the program is rarely the interesting move: mostly walk on instead.
            if (auto* b = qobject_cast<ui::CommandButton*>(w);
                b && b->Caption() == QStringLiteral("退出") && f->name() == QStringLiteral("Form59") && rng.bounded(100) != 0)
                break;
            const QString what = w->metaObject()->className();
            check::click(w);
            return QStringLiteral("%1: click %2").arg(f->name(), what);
        }
        }
        return QStringLiteral("%1: no-op").arg(f->name());
    }

    // The mock exam's choice part of a paper, in either mode: the start and 开始作答 by clicks.
    QString enterChoicePart() {
        static const QStringList papers = {QStringLiteral("第1套"), QStringLiteral("第2套"), QStringLiteral("第3套"),
                                           QStringLiteral("第19套"), QStringLiteral("第7套")};
        const int mode = int(rng.bounded(2));
        check::click(&ui::form<shell::Form59>().Command4());
        check::click(&ui::form<shell::Form33>().Option1(mode));
        check::click(&ui::form<shell::Form33>().Command4());
        const QString paper = papers.at(int(rng.bounded(papers.size())));
        if (mode == 0) {
            ui::form<exam::Form10>().Combo1().pickFromList(ui::form<exam::Form10>().Combo1().findText(paper));
            check::click(&ui::form<exam::Form10>().Command2());
        } else {
            platform->answers = {ui::MsgAnswer::Yes};
            check::click(&ui::form<exam::Form12>().Image5());
            check::click(&ui::form<exam::Form13>().Image4());
            ui::form<exam::Form14>().Timer1().fire(); // draws 第1套 (the recording platform's rnd() is 0)
            ui::form<exam::Form10>().Combo1().setText(paper);
            check::click(&ui::form<exam::Form14>().Check1());
            check::click(&ui::form<exam::Form14>().Image3());
        }
        check::click(&ui::form<exam::Form43>().Image3()); // 开始作答
        return QStringLiteral("new run: the choice part of %1, mode %2").arg(paper).arg(mode);
    }

    // A new run, entered by clicks: at the main menu, at the mock exam's entry, in the chapter test
    // of a random chapter, in the mock exam's choice part, or in the practice of a random chapter
    // and section (its "程序实例" a third of the time where it has one).
    QString enter() {
        platform = &check::freshRun();
        shell::startProgram();
        const quint32 where = rng.bounded(7);
        if (where == 6) return enterChoicePart();
        if (where == 0) return QStringLiteral("new run at the main menu");
        if (where == 1) { // the mock exam's entry, in either mode
            check::click(&ui::form<shell::Form59>().Command4());
            const int mode = int(rng.bounded(2));
            check::click(&ui::form<shell::Form33>().Option1(mode));
            check::click(&ui::form<shell::Form33>().Command4());
            return QStringLiteral("new run at the mock exam, mode %1").arg(mode);
        }
        if (where == 2) {
            check::click(&ui::form<shell::Form59>().Command3());
            const int item = int(rng.bounded(20));
            ui::form<chaptertest::Form4>().Combo1().pickFromList(item);
            return QStringLiteral("new run: chapter test, item %1").arg(item);
        }
        check::click(&ui::form<shell::Form59>().Command2());
        shell::Form2& hub = ui::form<shell::Form2>();
        const int chapter = int(rng.bounded(20));
        check::click(&hub.Optton(chapter));
        ui::ListBox& list = hub.List1();
        if (list.count() == 0) return QStringLiteral("new run at the hub");
        int row = int(rng.bounded(list.count()));
        const auto examples = list.findItems(QStringLiteral("程序实例"), Qt::MatchExactly);
        if (!examples.isEmpty() && rng.bounded(3) == 0) row = list.row(examples.first());
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, list.visualItemRect(list.item(row)).center());
        check::click(&hub.Command1());
        return QStringLiteral("new run: chapter %1, %2").arg(chapter).arg(list.item(row)->text());
    }
};

// Steps per leg: each leg is a new run entered at a random place, so every window of the road is
// reached in one walk.
constexpr int LegSteps = 500;

} // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:

    void walk() {
        const quint32 seed = qEnvironmentVariableIsSet("NCRE2C_WALK_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("NCRE2C_WALK_SEED"))
                                 : quint32(QRandomGenerator::global()->generate());
        const int steps = qEnvironmentVariableIsSet("NCRE2C_WALK_STEPS") ? qEnvironmentVariableIntValue("NCRE2C_WALK_STEPS")
                                                                          : 10000;
        qInfo("random walk seed %u (replay with NCRE2C_WALK_SEED=%u), %d steps", seed, seed, steps);
        Walker w(seed);
        int restarts = 0;
        QMap<QString, int> seen; // steps each window was on screen, for the report at the end
        for (int i = 0; i < steps; ++i) {
            if (i % LegSteps == 0) {
                w.trail = QStringList{w.enter()};
                check::settle();
            }
            for (ui::Form* f : ui::visibleForms()) ++seen[f->name()];
            const QString what = w.act();
            w.trail << what;
            if (w.trail.size() > 12) w.trail.removeFirst();
            if (ui::programEnded()) { // "退出": start a new run
                ++restarts;
                w.trail = QStringList{w.enter()};
                continue;
            }
            if (i % 50 == 0) check::settle();
            const QString where = QStringLiteral("seed %1, step %2, last actions:\n  %3").arg(seed).arg(i).arg(w.trail.join("\n  "));
            QVERIFY2(!ui::visibleForms().empty(), qPrintable(QStringLiteral("nothing visible; ") + where));
            const QString counter = counterProblem();
            QVERIFY2(counter.isEmpty(), qPrintable(counter + QStringLiteral("; ") + where));
            // A message box opens over a window on screen, or over none in particular.
            for (size_t m = 0; m < w.platform->messages.size(); ++m)
                QVERIFY2(w.platform->ownerOnScreen[m],
                         qPrintable(QStringLiteral("message “%1” over a window not on screen; ").arg(w.platform->messages[m].text) + where));
            w.platform->messages.clear();
            w.platform->ownerOnScreen.clear();
        }
        check::settle();
        QStringList report;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it) report << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo("walk done: %d runs ended by 退出 and restarted; steps on screen: %s", restarts, qPrintable(report.join(", ")));
    }
};

NCRE_TEST_MAIN(RandomWalkTest)
#include "test_random_walk.moc"
