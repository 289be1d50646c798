#include "look.h"

#include <QFontDatabase>
#include <QHash>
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

namespace {

QString firstInstalled(std::initializer_list<const char*> families) {
    const QStringList installed = QFontDatabase::families();
    for (const char* f : families) {
        const QString name = QString::fromUtf8(f);
        if (installed.contains(name)) return name;
    }
    return QString::fromUtf8(*families.begin());
}

} // namespace

QString familyFor(const QString& face) {
    static QHash<QString, QString> cache;
    auto it = cache.constFind(face);
    if (it != cache.constEnd()) return *it;
    QString family;
    if (face == QStringLiteral("黑体") || face == QStringLiteral("微软雅黑"))
        family = firstInstalled({"Noto Sans CJK SC", "WenQuanYi Zen Hei", "Droid Sans Fallback"});
    else if (face == QStringLiteral("华文新魏") || face == QStringLiteral("楷体"))
        family = firstInstalled({"AR PL UKai CN", "Noto Serif CJK SC"});
    else // 宋体 and anything unknown: a Ming face with ASCII at half the width of a CJK character and
        // tight lines, like the original face
        family = firstInstalled({"AR PL UMing CN", "Noto Sans Mono CJK SC", "Noto Sans CJK SC"});
    cache.insert(face, family);
    return family;
}

QFont toQFont(const FontSpec& f) {
    QFont font(familyFor(f.face));
    // Sizes are fixed at 96 dpi, as the designs were drawn, so that texts fit their boxes.
    font.setPixelSize(int(std::lround(f.points * 96.0 / 72.0)));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    return font;
}

} // namespace ui
