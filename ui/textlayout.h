#pragma once
// Plain text laid out with the line step of the original Song face (about 1.125 em), so that
// wrapped captions fit the boxes the designs give them. The installed CJK faces have taller
// line metrics than that; drawing through here keeps their glyphs and the designs' spacing.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

namespace ui {

// Distance between two baselines for a font.
int lineStep(const QFont& font);

struct PlainTextLayout {
    Qt::Alignment horizontal = Qt::AlignLeft; // AlignLeft, AlignRight or AlignHCenter
    bool wrap = true;                         // at word boundaries, or anywhere in long words
    bool centreVertically = false;
};

// Height the text takes in `width` pixels.
int plainTextHeight(const QString& text, const QFont& font, int width, const PlainTextLayout& how);
// Draws the text (lines split at "\n") into `box` with the painter's pen; returns the rectangle used.
QRect drawPlainText(QPainter& p, const QRect& box, const QString& text, const QFont& font,
                    const PlainTextLayout& how);

} // namespace ui
