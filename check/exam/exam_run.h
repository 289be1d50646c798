#pragma once
// What the exam's tests share: the answered look written as the exam windows write it, and a
// log of the calls that go to the windows still to come (the choice window, its bank windows
// and the start of the choice part).

#include "exam/entry/handin_sheet.h"
#include "exam/entry/run_windows.h"

#include <QStringList>

namespace check {

// Marks question n answered on the hand-in sheet, in the writers' order.
inline void markAnswered(int n) {
    auto& sheet = ui::form<exam::Form15>();
    sheet.Label3(n).setForeColor(0x000000FF);
    sheet.Label3(n).setBackColor(0x0000FF00);
    sheet.Shape2(n).setFillStyle(0);
    sheet.Shape2(n).setFillColor(0x0000FF00);
}

// The calls to the windows still to come, in order, from now on.
inline QStringList& pendingCalls() {
    static QStringList calls;
    return calls;
}
inline void followPendingCalls() {
    pendingCalls().clear();
    exam::setPendingCallObserver([](const QString& call) { pendingCalls() << call; });
}

} // namespace check
