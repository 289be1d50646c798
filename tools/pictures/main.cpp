// ncre2c-pictures OUTDIR: draws the pictures the program ships (shell/pictures/) into OUTDIR.

#include "shell/pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        QTextStream(stderr) << "usage: ncre2c-pictures OUTDIR\n";
        return 2;
    }
    QDir().mkpath(args.first());
    const QString file = args.first() + QStringLiteral("/menu_background.rgb32");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(shell::menuBackgroundPixels()) < 0) return 1;
    QTextStream(stdout) << file << "\n";
    return 0;
}
