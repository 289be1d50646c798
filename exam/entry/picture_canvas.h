#pragma once
// What the exam's pictures share: a canvas addressed in pixels of the window (or page) the
// picture is shown in, its texts, and the drawn buttons that lie under the hot spots.

#include "ui/look.h"

#include <QPainter>
#include <QPixmap>

namespace exam::pictures {

// A design face at a size, for the texts of the pictures.
QFont pictureFont(const char* face, double points, bool bold = false);

class Canvas {
public:
    // A picture for the place it takes in its window: a point (x, y) of the window is drawn at
    // (x - place.left, y - place.top) of the picture.
    explicit Canvas(const ui::Twips& place);
    // The same, for a window whose client area is `client` (in twips of the window): where the
    // picture reaches past it, the buttons are drawn within the client area.
    Canvas(const ui::Twips& place, const ui::Twips& client);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QPainter& p() { return p_; }
    // The picture's area, in pixels of the window.
    QRect window() const { return window_; }
    QPixmap done();

    void text(const QRect& r, const QString& s, const QFont& f, const QColor& c, int flags = Qt::AlignLeft | Qt::AlignVCenter);

    // A drawn button: a flat face with a thin darker edge and a lighter top line, the caption in
    // bold 黑体. A button whose place reaches past the shown part is drawn whole on the part of
    // its place that shows, edge and caption included, so the window never cuts it.
    void button(const ui::Twips& place, const QString& caption, double points, const QColor& face,
                const QColor& ink = Qt::white);
    // The 退出系统 button: the face with a power sign before the words.
    void leaveButton(const ui::Twips& place, const QColor& face, double points);

private:
    QPoint origin_;
    QPixmap pm_;
    QPainter p_;
    QRect window_;
    QRect shown_; // the part of the picture the window shows, in pixels of the window
};

} // namespace exam::pictures
