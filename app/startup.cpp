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
    shell::loadAllContent();
    shell::startProgram();
    QTimer::singleShot(0, [] { shell::reportContentProblems(); });
    // For the start-up benchmark: end as soon as the main menu is on screen.
    if (qEnvironmentVariableIsSet("NCRE2C_EXIT_WHEN_SHOWN")) QTimer::singleShot(0, [] { ui::endProgram(); });
    const int rc = app.exec();
    ui::destroyAllForms();
    return rc;
}

} // namespace app
