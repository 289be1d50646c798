// The reference of the benchmarks: a bare Qt Widgets program that shows one window with one
// label. With NCRE2C_EXIT_WHEN_SHOWN set it ends as soon as the window is on screen; with
// NCRE2C_EXIT_WHEN_PAINTED set it ends once the window has been painted.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>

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
    return app.exec();
}
