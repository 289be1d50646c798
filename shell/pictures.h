#pragma once
// Pictures of the program, drawn at run time: the window icon and the main menu's background.

#include <QIcon>
#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace shell {

QIcon windowIcon();
// The main menu's background square, as shipped in the program's resources.
inline constexpr int MenuBackgroundSize = 482;
inline constexpr const char* MenuBackgroundResource = ":/ncre2c/menu_background.rgb32";
QPixmap menuBackground();
// Draws that picture, and gives its raw pixels (RGB32, rows top to bottom) as shipped in
// shell/pictures/menu_background.rgb32 (written by tools/pictures).
QImage drawMenuBackground();
QByteArray menuBackgroundPixels();

} // namespace shell
