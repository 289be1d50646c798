// ncre2c-complete-content SOURCE TARGET: copies content folder SOURCE to TARGET and completes the
// copy with the chapter-test fixture where its question or review bank is not there yet (see
// fixture.h). The real-display walk runs the program on such a copy.

#include "fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: ncre2c-complete-content SOURCE TARGET\n");
        return 2;
    }
    if (!QDir(args[0]).exists() || !check::copyCompleteContent(args[0], args[1])) {
        std::fprintf(stderr, "cannot copy %s to %s\n", qPrintable(args[0]), qPrintable(args[1]));
        return 1;
    }
    return 0;
}
