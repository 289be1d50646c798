#pragma once
// Plain text laid out with the line step of the original Song face (about 1.125 em), so that
// wrapped captions fit the boxes the designs give them. The installed CJK faces have taller
// line metrics than that; drawing through here keeps their glyphs and the designs' spacing.
// Where even that step would push the last line out of its box, the lines close up (down to one
// em, where CJK glyphs still stand clear of each other), so that every line shows whole.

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
    bool clip = true; // clipped to the box (tests draw unclipped to see where the ink goes)
};

// How a text sits in a box: its lines, the step between them and the height they take.
struct PlainTextFit {
    int lines = 0;
    int step = 0;
    int height = 0;   // lines × step
    bool fits = true; // every line shows whole inside the box
};

// Height the text takes in `width` pixels at the normal line step.
int plainTextHeight(const QString& text, const QFont& font, int width, const PlainTextLayout& how);
// The lines of the text in `box`, with the step that lets them show whole where one exists.
PlainTextFit fitPlainText(const QString& text, const QFont& font, const QSize& box, const PlainTextLayout& how);
// Draws the text (lines split at "\n") into `box` with the painter's pen; returns the rectangle used.
QRect drawPlainText(QPainter& p, const QRect& box, const QString& text, const QFont& font,
                    const PlainTextLayout& how);

} // namespace ui
