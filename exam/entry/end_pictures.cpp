#include "end_pictures.h"

#include "ui/look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace exam {

namespace {

QFont font(const char* face, double points, bool bold = false) {
    return ui::toQFont({QString::fromUtf8(face), points, bold});
}

// A heading band with a document icon and its title, across the whole of r.
void drawHeading(QPainter& p, const QRect& r, const QString& title) {
    QLinearGradient band(r.topLeft(), r.bottomLeft());
    band.setColorAt(0, QColor(226, 236, 250));
    band.setColorAt(1, QColor(192, 212, 242));
    p.fillRect(r, band);
    p.setPen(QColor(96, 128, 186));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());

    const int side = qMin(20, r.height() - 8);
    const QRectF icon(r.left() + 10, r.center().y() - side / 2.0 + 0.5, side, side);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 92, 172));
    p.drawRoundedRect(icon, 4, 4);
    p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const qreal y = icon.top() + side * (0.32 + 0.2 * i);
        p.drawLine(QPointF(icon.left() + side * 0.25, y), QPointF(icon.right() - side * (i == 2 ? 0.45 : 0.25), y));
    }
    p.setRenderHint(QPainter::Antialiasing, false);

    p.setPen(QColor(20, 52, 120));
    p.setFont(font("黑体", 11, true));
    p.drawText(QRect(int(icon.right()) + 10, r.top(), 300, r.height()), Qt::AlignLeft | Qt::AlignVCenter, title);
}

// A small circle of the legend, filled or white.
void drawLegendCircle(QPainter& p, const QPointF& centre, const QColor& fill) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(fill);
    p.drawEllipse(centre, 7, 7);
    p.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace

QPixmap barPicture() {
    QPixmap pm(956, 41);
    QPainter p(&pm);
    QLinearGradient sky(0, 0, 0, 41);
    sky.setColorAt(0, QColor(52, 106, 190));
    sky.setColorAt(1, QColor(25, 66, 146));
    p.fillRect(pm.rect(), sky);
    p.setPen(QColor(255, 255, 255, 60));
    p.drawLine(0, 0, 955, 0);

    // The subject's title.
    p.setPen(QColor(210, 226, 250));
    p.setFont(font("宋体", 9));
    p.drawText(QRect(12, 3, 280, 15), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("全国计算机等级考试 · 无纸化模拟"));
    p.setPen(Qt::white);
    p.setFont(font("黑体", 11, true));
    p.drawText(QRect(12, 19, 280, 19), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("二级C语言程序设计"));
    p.setPen(QColor(255, 255, 255, 70));
    p.drawLine(300, 7, 300, 34);

    p.setRenderHint(QPainter::Antialiasing);
    // A person: head and shoulders.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(339, 15), 5, 5);
    QPainterPath shoulders;
    shoulders.moveTo(329, 31);
    shoulders.cubicTo(329, 22, 349, 22, 349, 31);
    shoulders.closeSubpath();
    p.drawPath(shoulders);

    // The name and ticket fields, in the colour of their labels.
    p.setPen(QPen(QColor(190, 196, 255), 1));
    p.setBrush(QColor(128, 128, 255));
    p.drawRoundedRect(QRectF(357.5, 6.5, 78, 28), 4, 4);
    p.drawRoundedRect(QRectF(445.5, 6.5, 110, 28), 4, 4);
    p.drawRoundedRect(QRectF(645.5, 6.5, 70, 28), 4, 4); // behind the hide/show toggle

    // Double chevron and monitor, under the toggle.
    QPen icon(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(icon);
    p.setBrush(Qt::NoBrush);
    for (int dx : {0, 6}) {
        const QPointF chevron[] = {{652.0 + dx, 14}, {657.0 + dx, 20}, {652.0 + dx, 26}};
        p.drawPolyline(chevron, 3);
    }
    p.drawRoundedRect(QRectF(680, 11, 26, 15), 2, 2);
    p.drawLine(QPointF(693, 26), QPointF(693, 29));
    p.drawLine(QPointF(687, 30), QPointF(699, 30));

    // Check list, under the hand-in sheet's hot spot.
    p.drawRoundedRect(QRectF(729, 9, 22, 25), 2, 2);
    for (int i = 0; i < 3; ++i) {
        const qreal y = 15 + 6.5 * i;
        const QPointF tick[] = {{732.5, y}, {734.5, y + 2}, {738, y - 2}};
        p.drawPolyline(tick, 3);
        p.drawLine(QPointF(741, y), QPointF(748, y));
    }

    // Question mark.
    p.drawEllipse(QPointF(784, 21), 11, 11);
    p.setFont(font("黑体", 11, true));
    p.drawText(QRectF(773, 10, 22, 22), Qt::AlignCenter, QStringLiteral("?"));

    // The time field under the minutes and seconds.
    p.setPen(QPen(QColor(150, 170, 210), 1));
    p.setBrush(QColor(240, 240, 240));
    p.drawRoundedRect(QRectF(809.5, 11.5, 68, 26), 4, 4);

    // The red 交卷 button.
    QLinearGradient red(0, 3, 0, 38);
    red.setColorAt(0, QColor(236, 78, 60));
    red.setColorAt(1, QColor(196, 30, 24));
    p.setPen(QPen(QColor(150, 20, 16), 1));
    p.setBrush(red);
    p.drawRoundedRect(QRectF(883.5, 3.5, 69, 34), 6, 6);
    p.setPen(Qt::white);
    p.setFont(font("黑体", 12, true));
    p.drawText(QRectF(883, 3, 70, 35), Qt::AlignCenter, QStringLiteral("交卷"));
    return pm;
}

QPixmap sheetPicture() {
    QPixmap pm(803, 586);
    pm.fill(QColor(248, 250, 253));
    QPainter p(&pm);

    // The header: three counts, the unused 标记 field and the legend.
    const QRect header(0, 0, 803, 34);
    p.fillRect(header, QColor(234, 240, 248));
    p.setPen(QColor(180, 194, 216));
    p.drawLine(0, header.bottom(), 802, header.bottom());
    p.setFont(font("宋体", 10.5, true));
    p.setPen(QColor(30, 40, 60));
    struct Caption {
        const char* text;
        int right; // the caption ends where its "[" label begins
    };
    for (const Caption& c : {Caption{"总题量", 70}, Caption{"已作答", 190}, Caption{"未作答", 318}, Caption{"标记", 446}})
        p.drawText(QRect(c.right - 70, 8, 68, 17), Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(c.text));
    // The 标记 count, drawn like the labels of the other three.
    p.fillRect(QRect(448, 8, 41, 17), QColor(224, 224, 224));
    p.setFont(font("宋体", 9));
    p.setPen(Qt::black);
    p.drawText(QRect(448, 8, 41, 17), Qt::AlignCenter, QStringLiteral("[ 0 ]"));

    p.setFont(font("宋体", 9));
    p.setPen(QColor(30, 40, 60));
    drawLegendCircle(p, {566, 17}, QColor(0, 255, 0));
    p.drawText(QRect(578, 8, 50, 17), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("已作答"));
    drawLegendCircle(p, {646, 17}, Qt::white);
    p.drawText(QRect(658, 8, 50, 17), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("未作答"));
    // A small flag for 标记.
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.drawLine(722, 9, 722, 25);
    p.fillRect(QRect(723, 9, 9, 7), QColor(230, 120, 0));
    p.setPen(QColor(30, 40, 60));
    p.drawText(QRect(738, 8, 50, 17), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("标记"));

    drawHeading(p, QRect(0, 40, 803, 32), QStringLiteral("选择题"));
    return pm;
}

QPixmap sheetHeading(SheetHeading which) {
    struct Strip {
        int width, height;
        const char* title;
    };
    const Strip s = which == SheetHeading::FillIn   ? Strip{818, 32, "程序填空题"}
                    : which == SheetHeading::Modify ? Strip{821, 31, "程序修改题"}
                                                    : Strip{821, 33, "程序设计题"};
    QPixmap pm(s.width, s.height);
    QPainter p(&pm);
    drawHeading(p, pm.rect(), QString::fromUtf8(s.title));
    return pm;
}

} // namespace exam
