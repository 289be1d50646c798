#include "pictures.h"

#include "ui/look.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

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
        p.setPen(Qt::white);
        QFont f = ui::toQFont({QStringLiteral("宋体"), 22, true});
        p.setFont(f);
        p.drawText(QRect(0, 0, 64, 64), Qt::AlignCenter, QStringLiteral("C"));
        return QIcon(pm);
    }();
    return icon;
}

QPixmap menuBackground() {
    QPixmap pm(482, 482);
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

} // namespace shell
