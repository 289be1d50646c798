// The reference of the start-up benchmark: a bare Qt Widgets program that shows one window
// with one label. With NCRE2C_EXIT_WHEN_SHOWN set it ends as soon as the window is on screen.

#include <QApplication>
#include <QLabel>
#include <QTimer>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("二级C"));
    label.resize(480, 455);
    label.show();
    if (qEnvironmentVariableIsSet("NCRE2C_EXIT_WHEN_SHOWN")) QTimer::singleShot(0, &app, &QApplication::quit);
    return app.exec();
}
