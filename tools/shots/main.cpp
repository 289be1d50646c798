// ncre2c-shots OUTDIR [SCENARIO...]: renders the windows of each scenario (all when none is
// named) to OUTDIR/<scenario>-<window>.png. "--list" prints the scenarios.

#include "shots.h"

#include "shell/application.h"
#include "shell/state.h"
#include "ui/platform.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

namespace shots {
std::vector<Scenario>& scenarios() {
    static std::vector<Scenario> s;
    return s;
}
} // namespace shots

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    shell::setupApplication(app);
    ui::setPlatform(std::make_unique<ui::RecordingPlatform>());
    shell::loadAllContent();
    QTextStream out(stdout);
    const QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.first() == QLatin1String("--list")) {
        out << "usage: ncre2c-shots OUTDIR [SCENARIO...]\n";
        for (const auto& s : shots::scenarios()) out << "  " << s.name << "  " << s.about << "\n";
        return args.isEmpty() ? 2 : 0;
    }
    const QString dir = args.first();
    QDir().mkpath(dir);
    const QStringList wanted = args.mid(1);
    int written = 0;
    for (const auto& s : shots::scenarios()) {
        if (!wanted.isEmpty() && !wanted.contains(s.name)) continue;
        const auto forms = s.run();
        QCoreApplication::processEvents();
        for (ui::Form* f : forms) {
            QWidget* w = f->window();
            w->repaint();
            const QString file = QStringLiteral("%1/%2-%3.png").arg(dir, s.name, f->name());
            w->grab().save(file);
            out << file << "\n";
            ++written;
        }
        if (s.widgets) {
            for (auto& [name, w] : s.widgets()) {
                w->show();
                QCoreApplication::processEvents();
                w->repaint();
                const QString file = QStringLiteral("%1/%2-%3.png").arg(dir, s.name, name);
                w->grab().save(file);
                out << file << "\n";
                ++written;
            }
        }
        ui::destroyAllForms();
        shell::resetSharedState();
    }
    return written > 0 ? 0 : 1;
}
