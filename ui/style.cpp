#include "style.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace ui {

namespace {

class ProgramStyle : public QProxyStyle {
public:
    ProgramStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
        if (cc != CC_ScrollBar || !bar) return QProxyStyle::drawComplexControl(cc, opt, p, w);
        QStyleOptionSlider o = *bar;
        // Nothing to scroll: a bare groove, as the classic desktop shows it, not a handle that
        // fills the whole bar.
        if (o.minimum == o.maximum) {
            o.subControls &= ~SC_ScrollBarSlider;
            o.subControls |= SC_ScrollBarGroove;
        }
        if (o.subControls & SC_ScrollBarGroove) {
            // A light groove with a fine rule along its sides.
            const QRect groove = subControlRect(CC_ScrollBar, &o, SC_ScrollBarGroove, w);
            p->fillRect(groove, Groove);
            p->setPen(GrooveRule);
            if (o.orientation == Qt::Vertical) {
                p->drawLine(groove.topLeft(), groove.bottomLeft());
                p->drawLine(groove.topRight(), groove.bottomRight());
            } else {
                p->drawLine(groove.topLeft(), groove.topRight());
                p->drawLine(groove.bottomLeft(), groove.bottomRight());
            }
            o.subControls &= ~SC_ScrollBarGroove;
        }
        // Handle and arrow buttons in a mid grey, which Fusion shades into its own gradient.
        o.palette.setColor(QPalette::Button, Handle);
        QProxyStyle::drawComplexControl(cc, &o, p, w);
    }

private:
    static constexpr QColor Groove{244, 244, 244};
    static constexpr QColor GrooveRule{222, 222, 222};
    static constexpr QColor Handle{168, 168, 168};
};

} // namespace

QStyle* makeStyle() { return new ProgramStyle; }

} // namespace ui
