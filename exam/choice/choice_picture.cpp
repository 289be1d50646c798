#include "choice_picture.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace exam::choicepage {

namespace {

const QColor BandDark(11, 62, 130);
const QColor BandLight(33, 116, 196);
const QColor Face(38, 116, 206);
const QColor EndFace(196, 52, 44);
const QColor Ink(30, 40, 60);
const QColor Muted(96, 110, 130);
const QColor QuestionGrey(226, 231, 238);

constexpr int Width = 1000, Height = 594;
constexpr int BandBottom = 33;     // the title band
constexpr int ToolBottom = 64;     // the tool row; the question area starts here
constexpr int NumberBandTop = 480; // the white band of the number panel

QFont font(const char* face, double points, bool bold = false) {
    return ui::toQFont({QString::fromUtf8(face), points, bold});
}

void text(QPainter& p, const QRect& r, const QString& s, const QFont& f, const QColor& c,
          int flags = Qt::AlignLeft | Qt::AlignVCenter) {
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, s);
}

// Two chevrons pointing left or right, in white, inside r.
void chevrons(QPainter& p, const QRectF& r, bool left) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const qreal h = r.height() / 2 - 1, cy = r.center().y();
    for (int i = 0; i < 2; ++i) {
        const qreal tip = left ? r.left() + 1 + 4 * i : r.right() - 1 - 4 * i;
        const qreal back = left ? tip + h : tip - h;
        p.drawPolyline(QPolygonF{QPointF(back, cy - h), QPointF(tip, cy), QPointF(back, cy + h)});
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

// A step button: a flat blue face with a lighter top line, its caption beside double chevrons.
void stepButton(QPainter& p, const ui::Twips& place, const QString& caption, bool previous) {
    const QRect r = ui::toPx(place);
    p.fillRect(r, Face);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), Face.lighter(140));
    p.setPen(Face.darker(150));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const int arrow = 9;
    const QRect arrows = previous ? QRect(r.left() + 4, r.top() + 4, arrow, r.height() - 8)
                                  : QRect(r.right() - 4 - arrow, r.top() + 4, arrow, r.height() - 8);
    chevrons(p, arrows, previous);
    const QRect words = previous ? r.adjusted(arrow + 5, 0, -1, 0) : r.adjusted(1, 0, -(arrow + 5), 0);
    text(p, words, caption, font("黑体", 8.25, true), Qt::white, Qt::AlignCenter);
}

// The title band: our mark, the subject, the examinee's fields and the red end button.
void titleBand(QPainter& p) {
    QLinearGradient band(0, 0, 0, BandBottom);
    band.setColorAt(0, BandLight);
    band.setColorAt(1, BandDark);
    p.fillRect(QRect(0, 0, Width, BandBottom), band);

    // Our mark: a screen with a ring on it.
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF mark(8, 5, 24, 23);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRoundedRect(mark, 5, 5);
    p.setBrush(BandDark);
    const QRectF screen = mark.adjusted(4, 4, -4, -8);
    p.drawRoundedRect(screen, 2, 2);
    p.drawRect(QRectF(mark.center().x() - 3, mark.bottom() - 6, 6, 3));
    p.setPen(QPen(QColor(245, 166, 35), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(screen.center().x() - 4, screen.center().y() - 4, 8, 8), 45 * 16, 270 * 16);
    p.setRenderHint(QPainter::Antialiasing, false);

    text(p, QRect(40, 0, 330, BandBottom), QStringLiteral("二级C语言程序设计 · 无纸化模拟考试"), font("黑体", 11, true), Qt::white);

    // The examinee: the captions, and white fields under the window's name and ticket labels.
    const QRect name = ui::toPx(NameField), ticket = ui::toPx(TicketField);
    text(p, QRect(name.left() - 64, name.top(), 60, name.height()), QStringLiteral("考生："), font("宋体", 10.5),
         QColor(220, 234, 252), Qt::AlignRight | Qt::AlignVCenter);
    for (const QRect& f : {name, ticket}) p.fillRect(f.adjusted(-1, -1, 1, 1), Qt::white);
    text(p, name, QStringLiteral("考生"), font("宋体", 10.5), Muted);
    text(p, ticket, QStringLiteral("000000000000"), font("宋体", 10.5), Muted);
    text(p, QRect(ticket.right() + 16, 0, 200, BandBottom), QStringLiteral("第一部分  选择题"), font("黑体", 10.5, true),
         QColor(255, 226, 150));

    // The red end button, with a back arrow.
    const QRect end = ui::toPx(EndButton).intersected(QRect(0, 0, Width, Height));
    p.fillRect(end, EndFace);
    p.setPen(EndFace.darker(140));
    p.drawRect(end.adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const QPointF a(end.left() + 8, end.center().y() + 1);
    p.drawLine(a, a + QPointF(12, 0));
    p.drawPolyline(QPolygonF{a + QPointF(5, -5), a, a + QPointF(5, 5)});
    p.setRenderHint(QPainter::Antialiasing, false);
    text(p, end.adjusted(24, 0, -2, 0), QStringLiteral("返回"), font("黑体", 10.5, true), Qt::white);
}

// The tool row with the upper step pair and a note on the part.
void toolRow(QPainter& p) {
    const QRect row(0, BandBottom, Width, ToolBottom - BandBottom);
    QLinearGradient g(0, row.top(), 0, row.bottom());
    g.setColorAt(0, QColor(240, 245, 252));
    g.setColorAt(1, QColor(214, 226, 242));
    p.fillRect(row, g);
    p.setPen(QColor(150, 172, 204));
    p.drawLine(row.left(), row.bottom(), row.right(), row.bottom());
    p.setPen(QColor(245, 166, 35));
    p.drawLine(0, BandBottom, Width, BandBottom);
    stepButton(p, UpperPrevious, QStringLiteral("上一题"), true);
    stepButton(p, UpperNext, QStringLiteral("下一题"), false);
    p.setPen(QColor(170, 186, 210));
    p.drawLine(160, row.top() + 6, 160, row.bottom() - 6);
    text(p, QRect(172, row.top(), 500, row.height()), QStringLiteral("单项选择题：共40题，每题1分。单击选项作答，可随时改选。"),
         font("宋体", 9), Muted);
}

// The question area: grey, with a sample question on a white sheet.
void questionArea(QPainter& p) {
    const QRect area(0, ToolBottom, Width, NumberBandTop - ToolBottom);
    p.fillRect(area, QuestionGrey);
    const QRect sheet = area.adjusted(12, 10, -12, -10);
    p.fillRect(sheet, QColor(250, 251, 253));
    p.setPen(QColor(200, 208, 220));
    p.drawRect(sheet.adjusted(0, 0, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 200, 120));
    p.drawEllipse(QPointF(sheet.left() + 20, sheet.top() + 20), 11, 11);
    p.setRenderHint(QPainter::Antialiasing, false);
    text(p, QRect(sheet.left() + 9, sheet.top() + 9, 22, 22), QStringLiteral("1"), font("宋体", 10.5), Qt::white, Qt::AlignCenter);
    text(p, QRect(sheet.left() + 44, sheet.top() + 8, 700, 24), QStringLiteral("以下叙述中正确的是（    ）。"), font("宋体", 10.5), Muted);
    const char* const options[4] = {"A)  ……", "B)  ……", "C)  ……", "D)  ……"};
    for (int i = 0; i < 4; ++i) {
        const int y = sheet.top() + 210 + 36 * i;
        p.setPen(QColor(160, 170, 185));
        p.setBrush(Qt::white);
        p.setRenderHint(QPainter::Antialiasing);
        p.drawEllipse(QPointF(sheet.left() + 52, y + 10), 6, 6);
        p.setRenderHint(QPainter::Antialiasing, false);
        text(p, QRect(sheet.left() + 64, y, 300, 20), QString::fromUtf8(options[i]), font("宋体", 10.5), Muted);
    }
}

// The white number band: sample cells under the panel, the lower step pair at the right.
void numberBand(QPainter& p) {
    const QRect band(0, NumberBandTop, Width, Height - NumberBandTop);
    p.fillRect(band, Qt::white);
    p.setPen(QColor(150, 172, 204));
    p.drawLine(band.left(), band.top(), band.right(), band.top());
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 1; k <= 40; ++k) {
        const int c = (k - 1) % 20, r = (k - 1) / 20;
        const QPointF centre(17.5 + 32 * c, NumberBandTop + 25.5 + 32 * r);
        p.setPen(QColor(170, 180, 195));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(centre, 13, 13);
        text(p, QRect(int(centre.x()) - 12, int(centre.y()) - 9, 24, 18), QString::number(k), font("宋体", 9), Muted,
             Qt::AlignCenter);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
    stepButton(p, LowerPrevious, QStringLiteral("上一题"), true);
    stepButton(p, LowerNext, QStringLiteral("下一题"), false);
}

} // namespace

QColor stepButtonFace() { return Face; }
QColor endButtonFace() { return EndFace; }

QPixmap picture() {
    QPixmap pm(Width, Height);
    QPainter p(&pm);
    p.setRenderHint(QPainter::TextAntialiasing);
    questionArea(p);
    numberBand(p);
    titleBand(p);
    toolRow(p);
    p.end();
    return pm;
}

} // namespace exam::choicepage
