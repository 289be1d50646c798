#pragma once
// Helpers for driving windows in tests.

#include "ui/clock.h"
#include "ui/design.h"
#include "ui/platform.h"

#include <QTest>

namespace check {

// A fresh run: every window destroyed, shared state as at program start, a recording platform
// in place (returned), a new virtual clock at 0 (no tick comes unless the test advances it or
// fires a timer), the mock exam's own start steps, and the program's fallback installed.
ui::RecordingPlatform& freshRun();
// The virtual clock of the run: window timers tick only when a test advances it.
ui::VirtualClock& virtualClock();

// Processes pending events and deletes the widgets of unloaded windows.
void settle();

// A left click in the middle of a widget, as a user's (press and release).
void click(QWidget* w);
// A right-button press on a text box's text area.
void rightPress(ui::TextBox& box);
// Closes a window through its frame's close box.
void closeByFrame(ui::Form& f);

// Names of the windows now visible, and now loaded, in creation order.
QStringList visibleNames();
QStringList loadedNames();

// Drops the offscreen platform's notes about window features it lacks (raise, activate).
void quietPlatformWarnings();

// Before the application is made: on the offscreen platform, the screen of the run is the one
// the window designs assume, 1024 × 768 (the platform's own is 800 × 800).
void useDesignScreen();

} // namespace check

// main() of a test executable: the program's application set-up, then the test class.
#define NCRE_TEST_MAIN(TestClass)                                                                  \
    int main(int argc, char** argv) {                                                              \
        check::useDesignScreen();                                                                  \
        QApplication app(argc, argv);                                                              \
        check::quietPlatformWarnings();                                                            \
        shell::setupApplication(app);                                                              \
        TestClass t;                                                                               \
        const int rc = QTest::qExec(&t, argc, argv);                                               \
        ui::destroyAllForms();                                                                     \
        return rc;                                                                                 \
    }

#include "shell/application.h"
