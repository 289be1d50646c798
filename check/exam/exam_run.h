#pragma once
// What the exam's tests share: the answered look written as the exam windows write it.

#include "exam/entry/handin_sheet.h"

namespace check {

// Marks question n answered on the hand-in sheet, in the writers' order.
inline void markAnswered(int n) {
    auto& sheet = ui::form<exam::Form15>();
    sheet.Label3(n).setForeColor(0x000000FF);
    sheet.Label3(n).setBackColor(0x0000FF00);
    sheet.Shape2(n).setFillStyle(0);
    sheet.Shape2(n).setFillColor(0x0000FF00);
}

} // namespace check
