#pragma once
// Units, colours and fonts of the window designs.
//
// Designs give places in twips (15 to a pixel at 96 dpi), colours as &H00BBGGRR values and
// fonts by their Windows face names. This header turns them into Qt values. Colours are kept as
// the raw 32-bit values in the controls so that code can compare them.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace ui {

using VbColor = std::uint32_t;

// Common values of the designs.
namespace color {
inline constexpr VbColor Red = 0x000000FF;
inline constexpr VbColor Yellow = 0x0000FFFF;
inline constexpr VbColor Pink = 0x00FF80FF;
inline constexpr VbColor Green = 0x0000FF00;
inline constexpr VbColor White = 0x00FFFFFF;
inline constexpr VbColor Black = 0x00000000;
// System colours (high bit set, low byte is the system colour index).
inline constexpr VbColor WindowBackground = 0x80000005;
inline constexpr VbColor WindowText = 0x80000008;
inline constexpr VbColor ButtonFace = 0x8000000F;
inline constexpr VbColor ButtonText = 0x80000012;
inline constexpr VbColor InactiveBorder = 0x8000000B;
} // namespace color

// Resolves a design colour (plain or system) to an RGB colour.
QColor toQColor(VbColor c);

// A place in twips: left, top, width, height.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

constexpr int twipsToPx(int twips) { return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15); }
inline QRect toPx(const Twips& t) {
    return QRect(twipsToPx(t.left), twipsToPx(t.top), twipsToPx(t.width), twipsToPx(t.height));
}

// A design font: the Windows face name and its size in points.
struct FontSpec {
    QString face = QStringLiteral("宋体");
    double points = 9;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The installed faces that stand in for a design face, best first. 宋体 keeps fixed-width ASCII, as the
// program listings and text figures rely on.
QStringList familiesFor(const QString& face);
// The first of them.
QString familyFor(const QString& face);
QFont toQFont(const FontSpec& f);
// Whether any installed font covers Simplified Chinese (without one every text shows as boxes).
// It asks the font database, which the first text drawn has filled already.
bool chineseFontInstalled();

} // namespace ui
