#include "startup.h"

#include "shell/application.h"
#include "shell/main_menu.h"
#include "ui/form.h"
#include "ui/look.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace app {

int run(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::setupApplication(app);
    shell::startProgram();
    // Without a Chinese font every text shows as empty boxes: say once what is missing.
    if (!ui::chineseFontInstalled())
        std::fputs("ncre2c: no installed font covers Chinese text, so the windows show empty boxes; "
                   "install fonts-noto-cjk (sudo apt-get install fonts-noto-cjk).\n",
                   stderr);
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
