#include "textlayout.h"

#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QTextLayout>
#include <cmath>

namespace ui {

namespace {

int pixelSizeOf(const QFont& font) {
    if (font.pixelSize() > 0) return font.pixelSize();
    return int(std::lround(font.pointSizeF() * 96.0 / 72.0));
}

QTextOption optionFor(const PlainTextLayout& how) {
    QTextOption option(how.horizontal);
    option.setWrapMode(how.wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    return option;
}

// Visits the laid-out paragraphs of the text: f(layout). Lines are `step` apart.
template <class F>
int layOut(const QString& text, const QFont& font, int width, const PlainTextLayout& how, int step, F&& f) {
    const QFontMetrics fm(font);
    // Shift lines up by the face's extra room above the glyphs.
    const int lift = qMax(0, fm.ascent() - int(std::lround(pixelSizeOf(font) * 0.95)));
    int top = 0;
    const QTextOption option = optionFor(how);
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

// The lines the text breaks into in `width`.
QStringList linesOf(const QString& text, const QFont& font, int width, const PlainTextLayout& how) {
    QStringList lines;
    const QTextOption option = optionFor(how);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

// How far the ink of `text` reaches below its baseline, in whole pixels (0: the row of the
// baseline itself), measured by drawing it: the font's own metrics are a pixel or two generous,
// which matters when two lines of captions must share a box two ems high.
int inkBelowBaseline(const QFont& font, const QString& text) {
    static QHash<QString, int> cache;
    const QString key = font.key() + QLatin1Char('\x1f') + text;
    if (const auto it = cache.constFind(key); it != cache.constEnd()) return *it;
    const QFontMetrics fm(font);
    const int width = qMax(1, fm.horizontalAdvance(text) + 4), below = fm.descent() + 4;
    const int baseline = fm.ascent() + 2;
    QImage img(width, baseline + below, QImage::Format_Grayscale8);
    img.fill(255);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(2, baseline), text);
    }
    int lowest = 0;
    for (int y = img.height() - 1; y > baseline && lowest == 0; --y) {
        const uchar* row = img.constScanLine(y);
        for (int x = 0; x < width; ++x)
            if (row[x] < 160) {
                lowest = y - baseline;
                break;
            }
    }
    if (cache.size() > 4096) cache.clear();
    cache.insert(key, lowest);
    return lowest;
}

// Distance from a line's top to its baseline, as layOut places lines.
int baselineOf(const QFont& font) {
    const QFontMetrics fm(font);
    const int lift = qMax(0, fm.ascent() - int(std::lround(pixelSizeOf(font) * 0.95)));
    return fm.ascent() - lift;
}

} // namespace

int lineStep(const QFont& font) { return qMax(1, int(std::lround(pixelSizeOf(font) * 1.125))); }

int plainTextHeight(const QString& text, const QFont& font, int width, const PlainTextLayout& how) {
    return int(linesOf(text, font, width, how).size()) * lineStep(font);
}

PlainTextFit fitPlainText(const QString& text, const QFont& font, const QSize& box, const PlainTextLayout& how) {
    PlainTextFit fit;
    const QStringList lines = linesOf(text, font, box.width(), how);
    fit.lines = int(lines.size());
    fit.step = lineStep(font);
    if (fit.lines > 0) {
        // The last line's ink must end inside the box; the lines above it may close up to one
        // em, where CJK glyphs still stand clear of each other.
        const int em = pixelSizeOf(font);
        const int lastBottom = baselineOf(font) + inkBelowBaseline(font, lines.last()) + 1;
        const auto needed = [&](int step) { return (fit.lines - 1) * step + lastBottom; };
        if (fit.lines > 1 && needed(fit.step) > box.height())
            fit.step = qBound(em, (box.height() - lastBottom) / (fit.lines - 1), fit.step);
        fit.fits = needed(fit.step) <= box.height();
    }
    fit.height = fit.lines * fit.step;
    return fit;
}

QRect drawPlainText(QPainter& p, const QRect& box, const QString& text, const QFont& font,
                    const PlainTextLayout& how) {
    const PlainTextFit fit = fitPlainText(text, font, box.size(), how);
    int y = box.top();
    if (how.centreVertically && fit.height < box.height()) y += (box.height() - fit.height) / 2;
    p.save();
    if (how.clip) p.setClipRect(box, Qt::IntersectClip);
    layOut(text, font, box.width(), how, fit.step, [&](const QTextLayout& layout) { layout.draw(&p, QPointF(box.left(), y)); });
    p.restore();
    return QRect(box.left(), y, box.width(), qMin(fit.height, box.height()));
}

} // namespace ui
