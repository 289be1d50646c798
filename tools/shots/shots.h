#pragma once
// Scenarios of the picture tool: each puts some windows into a state worth looking at and
// names the windows to render.

#include "ui/form.h"

#include <functional>
#include <vector>

namespace shots {

struct Scenario {
    QString name;
    QString about;
    // Sets the windows up; returns the windows to render, in order.
    std::function<std::vector<ui::Form*>()> run;
};

std::vector<Scenario>& scenarios();

struct Register {
    Register(const QString& name, const QString& about, std::function<std::vector<ui::Form*>()> run) {
        scenarios().push_back({name, about, std::move(run)});
    }
};

} // namespace shots
