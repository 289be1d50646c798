#include "pictures.h"

#include "ui/look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QResource>

// Registers the pictures of shell/pictures.qrc (the resource is part of a library, so nothing else
// would make the linker keep it).
static void initPictures() { Q_INIT_RESOURCE(pictures); }

namespace shell {

QIcon windowIcon() {
    static const QIcon icon = [] {
        QPixmap pm(64, 64);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient g(0, 0, 64, 64);
        g.setColorAt(0, QColor(40, 110, 200));
        g.setColorAt(1, QColor(20, 60, 140));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(2, 2, 60, 60, 12, 12);
        // A "C" drawn as an open ring: no font is needed before the first window shows.
        p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(17, 17, 30, 30), 40 * 16, 280 * 16);
        return QIcon(pm);
    }();
    return icon;
}

QImage drawMenuBackground() {
    QImage pm(MenuBackgroundSize, MenuBackgroundSize, QImage::Format_RGB32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, 482);
    sky.setColorAt(0, QColor(28, 74, 148));
    sky.setColorAt(0.55, QColor(84, 150, 214));
    sky.setColorAt(1, QColor(226, 240, 250));
    p.fillRect(pm.rect(), sky);

    // Faint program text in the background.
    p.setFont(ui::toQFont({QStringLiteral("宋体"), 10}));
    p.setPen(QColor(255, 255, 255, 38));
    const char* lines[] = {"#include <stdio.h>", "int main(void)", "{", "    int i, s = 0;",
                           "    for (i = 1; i <= 100; i++)", "        s += i;", "    printf(\"%d\\n\", s);",
                           "    return 0;", "}"};
    int y = 190;
    for (const char* l : lines) {
        p.drawText(250, y, QString::fromLatin1(l));
        y += 17;
    }

    p.setPen(Qt::white);
    p.setFont(ui::toQFont({QStringLiteral("宋体"), 14}));
    p.drawText(QRect(0, 40, 482, 30), Qt::AlignCenter, QStringLiteral("全国计算机等级考试"));
    p.setFont(ui::toQFont({QStringLiteral("宋体"), 30, true}));
    p.drawText(QRect(0, 78, 482, 56), Qt::AlignCenter, QStringLiteral("二级C语言程序设计"));
    p.setFont(ui::toQFont({QStringLiteral("宋体"), 14}));
    p.drawText(QRect(0, 140, 482, 28), Qt::AlignCenter, QStringLiteral("同步学习 · 章节测验 · 模拟考试"));

    // A band behind the buttons.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawRoundedRect(QRectF(64, 296, 354, 56), 10, 10);
    return pm;
}

QPixmap menuBackground() {
    // Drawn once by drawMenuBackground() and shipped as raw pixels: painting its large CJK
    // title, or decoding a compressed picture, at every start would cost more than the rest of
    // the start-up.
    static const bool registered = (initPictures(), true);
    Q_UNUSED(registered);
    const QResource raw(QString::fromLatin1(MenuBackgroundResource));
    if (raw.isValid() && raw.compressionAlgorithm() == QResource::NoCompression &&
        raw.size() == qint64(MenuBackgroundSize) * MenuBackgroundSize * 4) {
        const QImage image(raw.data(), MenuBackgroundSize, MenuBackgroundSize, MenuBackgroundSize * 4,
                           QImage::Format_RGB32);
        return QPixmap::fromImage(image);
    }
    return QPixmap::fromImage(drawMenuBackground());
}

QByteArray menuBackgroundPixels() {
    const QImage image = drawMenuBackground().convertToFormat(QImage::Format_RGB32);
    QByteArray out;
    for (int y = 0; y < image.height(); ++y)
        out.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width() * 4);
    return out;
}

} // namespace shell
