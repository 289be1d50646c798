#include "harness.h"

#include <QFile>
#include <QTemporaryDir>

#include "exam/entry/run_start.h"
#include "shell/main_menu.h"
#include "shell/state.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>

namespace check {

ui::RecordingPlatform& freshRun() {
    // Qt Test puts its own message handler in place when the tests start; the filter goes on top
    // of it here, once, so these notes neither clutter the log nor use up its warning budget.
    static const bool quiet = (quietPlatformWarnings(), true);
    Q_UNUSED(quiet);
    ui::destroyAllForms();
    shell::resetSharedState();
    auto rec = std::make_unique<ui::RecordingPlatform>();
    auto& ref = *rec;
    ui::setPlatform(std::move(rec));
    ui::useVirtualClock();
    exam::setRunStart(nullptr); // the program's own start steps
    ui::setFallback([] { ui::form<shell::Form59>().Show(); });
    return ref;
}

ui::VirtualClock& virtualClock() {
    if (auto* v = dynamic_cast<ui::VirtualClock*>(&ui::clock())) return *v;
    return ui::useVirtualClock();
}

void settle() {
    QCoreApplication::processEvents();
    ui::flushUnloaded();
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

void rightPress(ui::TextBox& box) {
    QWidget* vp = box.viewport();
    QTest::mousePress(vp, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(vp, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
}

void closeByFrame(ui::Form& f) {
    QCloseEvent e;
    QApplication::sendEvent(f.window(), &e);
}

QStringList visibleNames() {
    QStringList out;
    for (ui::Form* f : ui::visibleForms()) out << f->name();
    return out;
}

QStringList loadedNames() {
    QStringList out;
    for (ui::Form* f : ui::allForms())
        if (f->loaded()) out << f->name();
    return out;
}

void useDesignScreen() {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
    static QTemporaryDir dir; // read when the application starts
    QFile config(dir.filePath(QStringLiteral("screen.json")));
    if (!config.open(QIODevice::WriteOnly)) return;
    config.write(R"({"screens": [{"name": "design", "x": 0, "y": 0, "width": 1024, "height": 768,
                                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
}

void quietPlatformWarnings() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
        if (type == QtWarningMsg && msg.startsWith(QStringLiteral("This plugin does not support"))) return;
        if (previous) previous(type, ctx, msg);
    });
}

} // namespace check
