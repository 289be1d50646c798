#pragma once
// The program's widget style: Fusion, which shows the designs' back colours, with scroll bars
// drawn as the classic desktop draws them — a grey handle and arrow buttons on a light groove,
// so that the handle is the darker, obvious part.

class QStyle;

namespace ui {

// A new instance of the style, for QApplication::setStyle (which takes ownership).
QStyle* makeStyle();

} // namespace ui
