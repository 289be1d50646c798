#include "picture_canvas.h"

namespace exam::pictures {

QFont pictureFont(const char* face, double points, bool bold) { return ui::toQFont({QString::fromUtf8(face), points, bold}); }

Canvas::Canvas(const ui::Twips& place) : Canvas(place, place) {}

Canvas::Canvas(const ui::Twips& place, const ui::Twips& client)
    : origin_(ui::toPx(place).topLeft()), pm_(ui::toPx(place).size()), p_(&pm_) {
    p_.setRenderHint(QPainter::Antialiasing);
    p_.setRenderHint(QPainter::TextAntialiasing);
    p_.translate(-origin_);
    window_ = QRect(origin_, pm_.size());
    shown_ = window_ & ui::toPx(client);
}

QPixmap Canvas::done() {
    p_.end();
    return pm_;
}

void Canvas::text(const QRect& r, const QString& s, const QFont& f, const QColor& c, int flags) {
    p_.setFont(f);
    p_.setPen(c);
    p_.drawText(r, flags | Qt::TextWordWrap, s);
}

void Canvas::button(const ui::Twips& place, const QString& caption, double points, const QColor& face, const QColor& ink) {
    const QRect r = ui::toPx(place) & shown_;
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.fillRect(r, face);
    p_.fillRect(QRect(r.left(), r.top(), r.width(), 1), face.lighter(140));
    p_.setPen(face.darker(150));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(r.adjusted(0, 0, -1, -1));
    p_.setRenderHint(QPainter::Antialiasing, true);
    text(r, caption, pictureFont("黑体", points, true), ink, Qt::AlignCenter);
}

void Canvas::leaveButton(const ui::Twips& place, const QColor& face, double points) {
    const QRect r = ui::toPx(place) & shown_;
    // The edge on the button's outermost pixels, crisp as the other buttons' edges.
    p_.setRenderHint(QPainter::Antialiasing, false);
    p_.fillRect(r, face);
    p_.setPen(face.darker(140));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(r.adjusted(0, 0, -1, -1));
    p_.setRenderHint(QPainter::Antialiasing, true);
    // The sign and the words together, in the middle of the button.
    const QFont f = pictureFont("黑体", points, true);
    const QString words = QStringLiteral("退出系统");
    const int wordsWidth = QFontMetrics(f).horizontalAdvance(words);
    const int left = r.left() + qMax(6, (r.width() - 18 - wordsWidth) / 2);
    const QRectF sign(left, r.center().y() - 7, 14, 14);
    p_.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p_.drawArc(sign, 120 * 16, 300 * 16);
    p_.drawLine(QPointF(sign.center().x(), sign.top() - 1), QPointF(sign.center().x(), sign.center().y()));
    text(QRect(left + 18, r.top(), r.right() - left - 18, r.height()), words, f, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace exam::pictures
