// The reference of the benchmarks: a bare Qt Widgets program that shows one window with one
// label. With NCRE2C_EXIT_WHEN_SHOWN set it ends as soon as the window is on screen; with
// NCRE2C_EXIT_WHEN_PAINTED set it ends once the window has been painted. With
// NCRE2C_REPORT_MEMORY set it prints, at the end, its resident memory by kind as one JSON line.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

// Ends the run after the first paint of the watched widget.
class QuitAfterPaint : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint) QTimer::singleShot(0, qApp, &QApplication::quit);
        return QObject::eventFilter(o, e);
    }
};

// Resident memory of this process by kind, in MiB: "RssAnon" (private) or "RssFile" (mapped files).
double rssMiB(const char* kind) {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray key = QByteArray(kind) + ':';
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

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
        std::printf("{\"rss_anon_mib\": %.2f, \"rss_file_mib\": %.2f}\n", rssMiB("RssAnon"), rssMiB("RssFile"));
    return rc;
}
