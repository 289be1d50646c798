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
    const int rc = app.exec();
    ui::destroyAllForms();
    return rc;
}

} // namespace app
