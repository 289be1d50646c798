#include "startup.h"

#include "shell/application.h"
#include "shell/main_menu.h"
#include "ui/form.h"

#include <QApplication>
#include <QTimer>

namespace app {

int run(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::setupApplication(app);
    shell::startProgram();
    // For the start-up benchmark: end as soon as the main menu is on screen.
    if (qEnvironmentVariableIsSet("NCRE2C_EXIT_WHEN_SHOWN")) QTimer::singleShot(0, [] { ui::endProgram(); });
    // The content loads right after the menu is on screen (every bank also loads on first use),
    // and any damage is reported once.
    QTimer::singleShot(0, [] {
        if (ui::programEnded()) return;
        shell::loadAllContent();
        shell::reportContentProblems();
    });
    const int rc = app.exec();
    ui::destroyAllForms();
    return rc;
}

} // namespace app
