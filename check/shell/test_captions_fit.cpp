// Every caption of every window shows whole: each line of a label, option or button caption lies
// inside its control, for the design captions and for the texts the program writes into them
// (chapter names, messages, the options of every practice question).

#include "support/harness.h"

#include "practice/choice/choice_bank.h"
#include "practice/choice/choice_window.h"
#include "practice/program/example_windows.h"
#include "practice/program/fillin_window.h"
#include "shell/main_menu.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/share_contact.h"
#include "shell/study_hub.h"
#include "shell/syllabus_tree.h"
#include "shell/syllabus_window.h"
#include "tests/review/review_window.h"
#include "tests/scoring/marking.h"
#include "tests/scoring/scoring_tables.h"
#include "tests/window/chapters.h"
#include "tests/window/test_bank.h"
#include "tests/window/test_window.h"

using ui::form;

namespace {

// Every window of the program, loaded.
std::vector<ui::Form*> everyWindow() {
    std::vector<ui::Form*> all{&form<shell::Form59>(), &form<shell::Form2>(),   &form<shell::Form33>(),
                               &form<shell::Form21>(), &form<shell::Form46>(),  &form<shell::Form19>(),
                               &form<shell::Form58>(), &form<shell::Form17>(),  &form<shell::Form9>(),
                               &form<shell::Form47>(), &form<shell::Form45>(),  &form<shell::Form48>(),
                               &form<shell::Form49>(), &form<practice::Form6>(), &form<practice::Form31>(),
                               &form<practice::Form5>(), &form<practice::Form7>(), &form<practice::Form8>(),
                               &form<chaptertest::Form4>(), &form<chaptertest::Form29>(), &form<chaptertest::Form3>()};
    for (ui::Form* f : all) f->Load();
    return all;
}

// The captions of a window that do not show whole, one line each.
QStringList clipped(ui::Form& f) {
    QStringList out;
    QWidget* w = f.window();
    const auto where = [&](const char* kind, const ui::ControlBase& c, const QString& caption) {
        const QString index = c.Index() >= 0 ? QStringLiteral("(%1)").arg(c.Index()) : QString();
        return QStringLiteral("%1 %2%3 \"%4\"").arg(f.name(), QLatin1String(kind), index, caption);
    };
    for (ui::Label* l : w->findChildren<ui::Label*>())
        if (!l->CaptionFits()) out << where("label", *l, l->Caption());
    for (ui::OptionButton* o : w->findChildren<ui::OptionButton*>())
        if (!o->CaptionFits()) out << where("option", *o, o->Caption());
    for (ui::CommandButton* b : w->findChildren<ui::CommandButton*>())
        if (!b->CaptionFits()) out << where("button", *b, b->Caption());
    return out;
}

} // namespace

class CaptionsFitTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }
    void cleanup() { check::settle(); }

    void designCaptions() {
        QStringList bad;
        for (ui::Form* f : everyWindow()) bad << clipped(*f);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    }

    // The texts the windows write into their own or each other's captions.
    void messagesAndTitles() {
        everyWindow();
        QStringList bad;
        const auto tryCaption = [&](ui::Form& f, ui::Label& l, const QString& text) {
            l.setCaption(text);
            if (!l.CaptionFits()) bad << QStringLiteral("%1 label \"%2\"").arg(f.name(), text);
        };
        for (const QString& m : {practice::ChoiceWindow::firstQuestionText(), practice::ChoiceWindow::endText(),
                                 chaptertest::ChapterTestWindow::endText(), chaptertest::markingRules(chaptertest::TestWindowId::Form29).guardText})
            tryCaption(form<shell::Form46>(), form<shell::Form46>().Label1(), m);
        for (const QString& m : {chaptertest::ChapterTestWindow::chooseChapterText(), chaptertest::ChapterTestWindow::pressNextText(),
                                 chaptertest::markingRules(chaptertest::TestWindowId::Form4).guardText})
            tryCaption(form<shell::Form19>(), form<shell::Form19>().Label1(), m);
        // The review: the chapter as its title, the section names of every scoring table.
        chaptertest::Form3& review = form<chaptertest::Form3>();
        for (const chaptertest::TestChapter& c : chaptertest::testChapters()) {
            review.setReviewedChapter(c.name);
            if (!review.Label2().CaptionFits()) bad << QStringLiteral("Form3 label \"%1\"").arg(c.name);
        }
        for (const chaptertest::ChapterScoringTable& t : chaptertest::scoringTables().tables)
            for (size_t i = 0; i < t.sections.size(); ++i) tryCaption(review, review.NameCell(int(i) + 1), t.sections[i].name);
        for (int k = 0; k < shell::ChapterCount; ++k)
            for (practice::ChoiceWindow* t : {static_cast<practice::ChoiceWindow*>(&form<practice::Form6>()),
                                              static_cast<practice::ChoiceWindow*>(&form<practice::Form31>())}) {
                tryCaption(*t, t->Label3(), shell::chapterName(k));
                for (const QString& section : shell::syllabusTree().sections(k)) tryCaption(*t, t->Label4(), section);
            }
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    }

    // The options of every question of the practice banks, in the option buttons of their twin.
    void practiceOptions() {
        everyWindow();
        QStringList bad;
        const auto tryBank = [&](practice::ChoiceWindow& t, const practice::ChoiceBank& bank) {
            for (const practice::StemSection& s : bank.stems)
                for (const practice::ChoiceStem& q : s.questions)
                    for (int i = 0; i < 4; ++i) {
                        t.Optbutton(i).setCaption(q.options[i]);
                        if (!t.Optbutton(i).CaptionFits())
                            bad << QStringLiteral("%1 %2 %3 %4: %5").arg(t.name(), s.chapter, s.section).arg(q.number).arg(q.options[i]);
                    }
        };
        tryBank(form<practice::Form6>(), practice::form6Bank());
        tryBank(form<practice::Form31>(), practice::form31Bank());
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    }

    // The options of every chapter-test question, in the option buttons of its test window.
    void chapterTestOptions() {
        everyWindow();
        QStringList bad;
        for (const chaptertest::TestBankChapter& c : chaptertest::chapterTestBank().chapters) {
            chaptertest::ChapterTestWindow& t = chaptertest::testWindow(c.window);
            for (const chaptertest::TestQuestion& q : c.questions)
                for (int i = 0; i < 4; ++i) {
                    t.Optbutton(i).setCaption(q.options[i]);
                    if (!t.Optbutton(i).CaptionFits())
                        bad << QStringLiteral("%1 %2 %3: %4").arg(t.name(), c.name).arg(q.number).arg(q.options[i]);
                }
        }
        QVERIFY(!chaptertest::chapterTestBank().empty());
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    }
};

NCRE_TEST_MAIN(CaptionsFitTest)
#include "test_captions_fit.moc"
