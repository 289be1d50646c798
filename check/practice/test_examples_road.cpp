// The study hub's road into the program examples, for every chapter: from the main menu through
// the hub's "程序实例" to Form7 with its hint, both sets of both windows with "评析" and "提示",
// the switches between the twins and the way back to the hub.

#include "support/harness.h"

#include "shell/syllabus_tree.h"

#include "practice/choice/choice_window.h"
#include "practice/program/example_banks.h"
#include "practice/program/example_windows.h"
#include "shell/main_menu.h"
#include "shell/popups.h"
#include "shell/state.h"
#include "shell/study_hub.h"

#include <QEvent>

using namespace practice;
using shell::Form2;
using shell::Form47;
using shell::Form58;
using ui::form;

namespace {

// Drives the program for each of the 20 chapters. It starts from Form59's Command2 and goes into
// the hub Form2, whose list ends with 程序实例 only for chapters with error-fix sets. From there it
// opens Form7 together with the Form58 hint, walks every set of Form7 and Form8, and compares
// their boxes and Form47 with the bank lookups. Finally it goes back to the hub. The two tables
// give the number of sets per chapter index for each window. A second entry then checks that Form7
// starts again on set 0. Each row starts from check::freshRun() and ends with check::settle().
const QString CrLf = QStringLiteral("\r\n");
const QString ExampleItem = QStringLiteral("程序实例");
const QString EntryHint =
    QStringLiteral("您现在看到的是“改错题”训练界面，单击习题类型旁的下拉三角按钮，可选择“编程题”切换到“编程题”训练界面。");

// Indexed by the chapter number k, where 0 means no sets. A 0 in ErrorFixSets ends that row early,
// because the hub then offers no entry.
const int ErrorFixSets[20] = {0, 2, 1, 2, 2, 1, 2, 2, 2, 2, 2, 1, 1, 2, 0, 1, 0, 0, 0, 0};
const int ProgrammingSets[20] = {0, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1, 1, 2, 0, 1, 0, 0, 0, 0};

// Remembers what a label showed when it was first painted.
class FirstPaint : public QObject {
public:
    // The label must outlive the filter. The filter records the label's text at its first Paint
    // event and always returns false, so the painting itself goes on.
    explicit FirstPaint(ui::Label& l) : label_(l) { l.installEventFilter(this); }
    bool painted = false;
    QString caption;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == &label_ && e->type() == QEvent::Paint && !painted) {
            painted = true;
            caption = label_.text();
        }
        return false;
    }

private:
    ui::Label& label_;
};

void clickItem(ui::ListBox& l, int i) {
    // Clicks at the centre of the item's rectangle in the viewport, so the selection goes through
    // the list's own mouse handling instead of setting the index directly.
    QTest::mouseClick(l.viewport(), Qt::LeftButton, Qt::NoModifier, l.visualItemRect(l.item(i)).center());
}

} // namespace

class ExampleRoadTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }
    void cleanup() { check::settle(); }

    void everyChapterEndToEnd_data() {
        QTest::addColumn<int>("k");
        for (int k = 0; k < 20; ++k) QTest::newRow(qPrintable(shell::chapterName(k))) << k;
    }
    void everyChapterEndToEnd() {
        QFETCH(int, k);
        const QString chapter = shell::chapterName(k);
        form<shell::Form59>().Show();
        check::click(&form<shell::Form59>().Command2());
        Form2& hub = form<Form2>();
        QVERIFY(hub.visible());
        check::click(&hub.Optton(k));
        QVERIFY(hub.Optton(k).Value());
        QCOMPARE(hub.Optton(k).Caption(), chapter);
        int item = -1;
        for (int i = 0; i < hub.List1().ListCount(); ++i)
            if (hub.List1().List(i) == ExampleItem) item = i;
        if (ErrorFixSets[k] == 0) {
            QCOMPARE(item, -1); // the hub offers no program examples for this chapter
            return;
        }
        // The examples item must be the last entry of the hub's list.
        QCOMPARE(item, hub.List1().ListCount() - 1);
        clickItem(hub.List1(), item);
        QCOMPARE(hub.List1().Text(), ExampleItem);

        // The hint window must never show its design text on this road.
        FirstPaint hintPaint(form<Form58>().Label1());
        check::click(&hub.Command1());
        check::settle();
        QVERIFY(form<Form58>().visible());
        QCOMPARE(form<Form58>().Label1().Caption(), EntryHint);
        QVERIFY(hintPaint.painted);
        QCOMPARE(hintPaint.caption, EntryHint);

        Form7& f = form<Form7>();
        QVERIFY(f.visible());
        QVERIFY(!hub.visible());
        QVERIFY(hub.loaded());
        QVERIFY(!form<Form6>().visible());
        QVERIFY(!form<Form31>().visible());
        QCOMPARE(shell::Module1().CurrentQuestionNo.value(), 0);
        QCOMPARE(f.Label3().Caption(), chapter);
        QCOMPARE(f.Label4().Caption(), ExampleItem);
        QCOMPARE(f.Combo3().Text(), QStringLiteral("改错题"));
        QCOMPARE(f.List1().ListCount(), ErrorFixSets[k]);
        QCOMPARE(f.List1().ListIndex(), 0);

        // Going from the last set to the first makes each click a change of selection, unless the
        // chapter has only one set.
        for (int s = ErrorFixSets[k] - 1; s >= 0; --s) {
            clickItem(f.List1(), s);
            QCOMPARE(f.List1().ListIndex(), s);
            const QString listing = FindErrorFixListing(chapter, std::int16_t(s)).value();
            // The listing box holds the bank listing, a CRLF and the fixed footer.
            QCOMPARE(f.Text2().Text(), listing + CrLf + ErrorFixFooter);
            QVERIFY(listing.startsWith(QStringLiteral("%1_%2.").arg(k + 1).arg(s + 1)));
            check::click(&f.Command1());
            QVERIFY(form<Form47>().visible());
            QCOMPARE(form<Form47>().Text1().Text(), FindErrorFixAnswer(chapter, std::int16_t(s)).value());
        }

        // Picking 编程题 hides Form7 and shows Form8 for the same chapter.
        f.Combo3().pickFromList(1);
        Form8& g = form<Form8>();
        QVERIFY(g.visible());
        QVERIFY(!f.visible());
        QCOMPARE(g.Label3().Caption(), chapter);
        QCOMPARE(g.Label4().Caption(), ExampleItem);
        QCOMPARE(g.List1().ListCount(), ProgrammingSets[k]);
        QCOMPARE(g.List1().ListIndex(), 0);
        for (int s = ProgrammingSets[k] - 1; s >= 0; --s) {
            clickItem(g.List1(), s);
            const QString task = FindProgrammingTask(chapter, std::int16_t(s)).value();
            QCOMPARE(g.Text1().Text(), task);
            QVERIFY(task.startsWith(QStringLiteral("%1_%2.").arg(k + 1).arg(s + 1)));
            check::click(&g.Command1());
            QCOMPARE(form<Form47>().Text1().Text(), FindProgrammingReference(chapter, std::int16_t(s)).value());
        }
        // Picking 改错题 in Form8 brings Form7 back on its first set.
        g.Combo3().pickFromList(0);
        QVERIFY(f.visible());
        QCOMPARE(f.List1().ListIndex(), 0);

        check::click(&form<Form58>().Command1());
        check::click(&f.Command8());
        check::settle();
        QVERIFY(hub.visible());
        QVERIFY(hub.Optton(k).Value());
        QCOMPARE(hub.List1().Text(), ExampleItem);

        // A second entry starts afresh, on the first set.
        check::click(&hub.Command1());
        check::settle();
        QVERIFY(form<Form7>().visible());
        // Form8, which was loaded during the first pass, is not loaded on the second entry.
        QVERIFY(!form<Form8>().loaded());
        QCOMPARE(form<Form7>().List1().ListIndex(), 0);
        QCOMPARE(form<Form7>().Text2().Text(), FindErrorFixListing(chapter, 0).value() + CrLf + ErrorFixFooter);
    }
};

NCRE_TEST_MAIN(ExampleRoadTest)
#include "test_examples_road.moc"
