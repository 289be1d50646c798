#pragma once
// Scenarios of the picture tool: each puts some windows into a state worth looking at and
// names the windows to render.

#include "ui/form.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace shots {

// A widget that is no window of the program (a message box), rendered as <scenario>-<name>.png.
using Widgets = std::vector<std::pair<QString, std::unique_ptr<QWidget>>>;

struct Scenario {
    QString name;
    QString about;
    // Sets the windows up; returns the windows to render, in order.
    std::function<std::vector<ui::Form*>()> run;
    // Makes further widgets to render after the windows (optional).
    std::function<Widgets()> widgets = {};
};

std::vector<Scenario>& scenarios();

struct Register {
    Register(const QString& name, const QString& about, std::function<std::vector<ui::Form*>()> run) {
        scenarios().push_back({name, about, std::move(run)});
    }
    Register(const QString& name, const QString& about, std::function<Widgets()> widgets) {
        scenarios().push_back({name, about, [] { return std::vector<ui::Form*>{}; }, std::move(widgets)});
    }
};

} // namespace shots
