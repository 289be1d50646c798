// The reference of the benchmarks: a bare Qt Widgets program that shows one window with one
// label. With NCRE2C_EXIT_WHEN_SHOWN set it ends as soon as the window is on screen; with
// NCRE2C_EXIT_WHEN_PAINTED set it ends once the window has been painted. With
// NCRE2C_REPORT_MEMORY set it prints, at the end, its resident memory by kind as one JSON line.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

#include <cstdio>

#include "proc_memory.h"

namespace {

// Ends the run after the first paint of the watched widget.
class QuitAfterPaint : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QApplication::quit);
        return QObject::eventFilter(o, e);
    }
};


} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("二级C"));
    label.resize(480, 455);
    QuitAfterPaint quitAfterPaint;
    if (qEnvironmentVariableIsSet("NCRE2C_EXIT_WHEN_PAINTED")) label.installEventFilter(&quitAfterPaint);
    label.show();
    if (qEnvironmentVariableIsSet("NCRE2C_EXIT_WHEN_SHOWN")) QTimer::singleShot(0, &app, &QApplication::quit);
    const int rc = app.exec();
    if (qEnvironmentVariableIsSet("NCRE2C_REPORT_MEMORY"))
        std::printf("{\"rss_anon_mib\": %.2f, \"rss_file_mib\": %.2f}\n", bench::rssMiB("RssAnon"), bench::rssMiB("RssFile"));
    return rc;
}
