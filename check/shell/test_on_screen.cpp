// Every window stays on the screen: where a designed place would reach past the screen's
// available area, the window moves just enough to lie inside it, frame included; a window larger
// than the area keeps its top-left corner on it; where the designs fit, nothing moves.

#include "support/harness.h"

#include "exam/choice/bank_windows.h"
#include "exam/choice/choice_window.h"
#include "exam/entry/countdown_bar.h"
#include "exam/entry/handin_sheet.h"
#include "exam/entry/login.h"
#include "exam/entry/rules.h"
#include "exam/entry/score_report.h"
#include "exam/entry/set_chooser.h"
#include "exam/operation/analysis.h"
#include "exam/operation/main_window.h"
#include "practice/choice/choice_window.h"
#include "practice/program/example_windows.h"
#include "practice/program/fillin_window.h"
#include "shell/main_menu.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/share_contact.h"
#include "shell/study_hub.h"
#include "shell/syllabus_window.h"
#include "tests/review/review_window.h"
#include "tests/window/test_window.h"

#include <QScreen>

using ui::form;

namespace {

// Every window that comes on screen, loaded.
std::vector<ui::Form*> everyWindow() {
    std::vector<ui::Form*> all{
        &form<shell::Form59>(),      &form<shell::Form2>(),       &form<shell::Form33>(),    &form<shell::Form21>(),
        &form<shell::Form46>(),      &form<shell::Form19>(),      &form<shell::Form58>(),    &form<shell::Form17>(),
        &form<shell::Form9>(),       &form<shell::Form47>(),      &form<shell::Form45>(),    &form<shell::Form48>(),
        &form<shell::Form49>(),      &form<practice::Form6>(),    &form<practice::Form31>(), &form<practice::Form5>(),
        &form<practice::Form7>(),    &form<practice::Form8>(),    &form<chaptertest::Form4>(),
        &form<chaptertest::Form29>(), &form<chaptertest::Form3>(), &form<exam::Form10>(),    &form<exam::Form12>(),
        &form<exam::Form13>(),       &form<exam::Form14>(),       &form<exam::Form32>(),     &form<exam::Form15>(),
        &form<exam::Form1>(),        &form<exam::Form43>(),       &form<exam::Form44>(),     &form<exam::Form38>()};
    for (ui::Form* f : all) f->Load();
    return all;
}

QString str(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

} // namespace

class OnScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    // Each screen size, each window, without a frame and (windows with a title) with one such as a
    // window manager puts around them.
    void everyWindowOpensInsideTheScreen_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QStringList>("moving"); // the windows that move, when the designs fit
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QStringList{"?"};
        // The screen the designs assume: only the countdown bar reaches past its right edge.
        QTest::newRow("1024x768") << QRect(0, 0, 1024, 768) << QStringList{"Form32"};
        // The bar at the top of the screen comes down below the panel.
        QTest::newRow("1366x768 below a panel") << QRect(0, 24, 1366, 744) << QStringList{"Form32"};
        QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QStringList{};
    }
    void everyWindowOpensInsideTheScreen() {
        QFETCH(QRect, screen);
        QFETCH(QStringList, moving);
        QStringList moved;
        for (ui::Form* f : everyWindow()) {
            const bool titled = !(f->window()->windowFlags() & Qt::FramelessWindowHint);
            for (const QMargins frame : {QMargins(), QMargins(1, 24, 1, 1)}) {
                if (!titled && !frame.isNull()) continue;
                const QRect designed = ui::designedPlace(f->designPlace(), screen);
                const QRect place = ui::placeOnScreen(f->designPlace(), screen, frame);
                const QRect outer = place.marginsAdded(frame);
                const QString what = QStringLiteral("%1 at %2 (designed %3, frame top %4)")
                                         .arg(f->name(), str(place), str(designed)).arg(frame.top());
                QCOMPARE(place.size(), designed.size());
                QVERIFY2(screen.contains(outer.topLeft()), qPrintable(what));
                if (outer.width() <= screen.width())
                    QVERIFY2(outer.left() >= screen.left() && outer.right() <= screen.right(), qPrintable(what));
                if (outer.height() <= screen.height())
                    QVERIFY2(outer.top() >= screen.top() && outer.bottom() <= screen.bottom(), qPrintable(what));
                if (screen.contains(designed.marginsAdded(frame))) QVERIFY2(place == designed, qPrintable(what));
                else if (frame.isNull()) moved << f->name();
            }
        }
        if (moving != QStringList{"?"}) QCOMPARE(moved, moving);
    }

    // Moved just enough: the bar's right end at the screen's right edge, the sheet's bottom at
    // the bottom; a window wider than the screen with its left edge and title (frame) on it.
    void movedJustEnough() {
        form<exam::Form32>().Load();
        form<exam::Form15>().Load();
        const QRect bar = ui::placeOnScreen(form<exam::Form32>().designPlace(), QRect(0, 0, 1024, 768));
        QCOMPARE(bar, QRect(1024 - 965, 0, 965, 46));
        const QRect sheet = ui::placeOnScreen(form<exam::Form15>().designPlace(), QRect(0, 0, 800, 600));
        QCOMPARE(sheet, QRect(0, 600 - 587, 804, 587)); // a little wider than the screen: its left edge on it
        const QRect wide = ui::keepOnScreen(QRect(-40, 30, 900, 500), QMargins(2, 20, 2, 2), QRect(0, 0, 800, 600));
        QCOMPARE(wide.topLeft(), QPoint(2, 30));
    }

    // On the screen of this run (1024 × 768, the screen the designs assume), the windows
    // themselves: the bar with its clock and 交卷 on the screen; a window put at a place past the
    // edge comes back inside when it is shown again.
    void theWindowsLieOnTheScreenOfTheRun() {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(screen, QRect(0, 0, 1024, 768));
        exam::Form32& bar = form<exam::Form32>();
        bar.Show();
        for (QWidget* w : std::initializer_list<QWidget*>{&bar.Label5(), &bar.Label3(), &bar.Image2()}) {
            const QRect global(w->mapToGlobal(QPoint(0, 0)), w->size());
            QVERIFY2(screen.contains(global), qPrintable(w->objectName() + QStringLiteral(" at ") + str(global)));
        }
        exam::Form15& sheet = form<exam::Form15>();
        sheet.Show();
        const QRect designed = sheet.window()->geometry();
        QCOMPARE(designed.topLeft(), QPoint(100, 100)); // it fits: nothing moved
        sheet.Hide();
        sheet.window()->move(700, 500);
        sheet.Show();
        QCOMPARE(sheet.window()->geometry(), QRect(1024 - 804, 768 - 587, 804, 587));
    }
};

NCRE_TEST_MAIN(OnScreenTest)
#include "test_on_screen.moc"
