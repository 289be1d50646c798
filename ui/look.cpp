#include "look.h"

#include <QFontDatabase>
#include <cmath>

namespace ui {

QColor toQColor(VbColor c) {
    if (c & 0x80000000u) {
        // The desktop scheme the designs were drawn against.
        switch (c & 0xFF) {
        case 0x05: return QColor(255, 255, 255);   // window background
        case 0x08: return QColor(0, 0, 0);         // window text
        case 0x0B: return QColor(244, 247, 252);   // inactive border
        case 0x0D: return QColor(10, 36, 106);     // highlight
        case 0x0E: return QColor(255, 255, 255);   // highlight text
        case 0x12: return QColor(0, 0, 0);         // button text
        case 0x0F:                                 // button face
        default: return QColor(240, 240, 240);
        }
    }
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

QStringList familiesFor(const QString& face) {
    // Tried in order when a text is drawn; the first installed face wins. Listing them instead
    // of asking which are installed keeps the whole font database from loading at start-up.
    if (face == QStringLiteral("黑体") || face == QStringLiteral("微软雅黑"))
        return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Droid Sans Fallback")};
    if (face == QStringLiteral("华文新魏") || face == QStringLiteral("楷体"))
        return {QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")};
    // 宋体 and anything unknown: ASCII at half the width of a CJK character, like the original
    // face, so that program listings and text figures stay aligned; and "l" unlike "1", which
    // the Ming face installed here draws alike.
    return {QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Sans CJK SC")};
}

QString familyFor(const QString& face) { return familiesFor(face).first(); }

QFont toQFont(const FontSpec& f) {
    QFont font;
    font.setFamilies(familiesFor(f.face));
    // Sizes are fixed at 96 dpi, as the designs were drawn, so that texts fit their boxes.
    font.setPixelSize(int(std::lround(f.points * 96.0 / 72.0)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

bool chineseFontInstalled() { return !QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty(); }

} // namespace ui
