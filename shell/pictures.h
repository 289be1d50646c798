#pragma once
// Pictures of the program, drawn at run time: the window icon and the main menu's background.

#include <QIcon>
#include <QPixmap>

namespace shell {

QIcon windowIcon();
// The main menu's background square (482 x 482 pixels).
QPixmap menuBackground();

} // namespace shell
