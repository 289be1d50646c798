#include "textlayout.h"

#include <QFontMetrics>
#include <QTextLayout>
#include <cmath>

namespace ui {

namespace {

int pixelSizeOf(const QFont& font) {
    if (font.pixelSize() > 0) return font.pixelSize();
    return int(std::lround(font.pointSizeF() * 96.0 / 72.0));
}

// Visits the lines of the text laid out in `width`: f(line, top).
template <class F>
int layOut(const QString& text, const QFont& font, int width, const PlainTextLayout& how, F&& f) {
    const int step = lineStep(font);
    const QFontMetrics fm(font);
    // Shift lines up by the face's extra room above the glyphs.
    const int lift = qMax(0, fm.ascent() - int(std::lround(pixelSizeOf(font) * 0.95)));
    int top = 0;
    QTextOption option(how.horizontal);
    option.setWrapMode(how.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, top - lift));
            top += step;
        }
        layout.endLayout();
        f(layout);
    }
    return top;
}

} // namespace

int lineStep(const QFont& font) { return qMax(1, int(std::lround(pixelSizeOf(font) * 1.125))); }

int plainTextHeight(const QString& text, const QFont& font, int width, const PlainTextLayout& how) {
    return layOut(text, font, width, how, [](const QTextLayout&) {});
}

QRect drawPlainText(QPainter& p, const QRect& box, const QString& text, const QFont& font,
                    const PlainTextLayout& how) {
    const int height = plainTextHeight(text, font, box.width(), how);
    int y = box.top();
    if (how.centreVertically && height < box.height()) y += (box.height() - height) / 2;
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    layOut(text, font, box.width(), how, [&](const QTextLayout& layout) { layout.draw(&p, QPointF(box.left(), y)); });
    p.restore();
    return QRect(box.left(), y, box.width(), qMin(height, box.height()));
}

} // namespace ui
