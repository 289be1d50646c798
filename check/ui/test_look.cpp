// How controls look: graphical buttons show their designed colour flat, wrapped captions show
// every line whole, and a scroll bar's handle stands out from its groove.

#include "support/harness.h"

#include <QPainter>
#include <QScrollBar>

#include "ui/textlayout.h"

namespace {

constexpr ui::VbColor Orange = 0x000080FF;    // 返回, 退出, 分析
constexpr ui::VbColor Yellow = 0x0000FFFF;    // 评析, 提示
constexpr ui::VbColor PaleYellow = 0x00C0FFFF; // the main menu's four buttons

class Buttons : public ui::Form {
public:
    Buttons() : Form(QStringLiteral("Buttons")) {}
    UI_CONTROL_ARRAY(ui::CommandButton, cmd)
    UI_CONTROL(ui::TextBox, Text1)

protected:
    void build(ui::Design& d) override {
        d.window(QStringLiteral("Buttons"), {1500, 1500, 6000, 4000}, ui::Border::FixedSingle);
        const ui::VbColor colours[3] = {Orange, Yellow, PaleYellow};
        for (int i = 0; i < 3; ++i) {
            auto& b = d.button(cmd_, i, QStringLiteral("返回"), {120 + i * 1200, 120, 1095, 495});
            b.setBackColor(colours[i]);
            b.setFont({QStringLiteral("宋体"), 12});
        }
        auto& t = d.textBox(Text1_, QString(), {120, 840, 3000, 1500});
        t.setScrollBars(2);
    }
};

// The colours a button shows at points inside its border, left and right of the caption and
// above and below it.
QList<QColor> faceSamples(QWidget& w) {
    const QImage img = w.grab().toImage();
    const int x = img.width(), y = img.height();
    return {img.pixelColor(4, y / 2), img.pixelColor(x - 5, y / 2), img.pixelColor(x / 2, 3), img.pixelColor(6, y - 5)};
}

} // namespace

class LookTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void graphicalButtonFacesAreTheirBackColour_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("state");
        for (int i = 0; i < 3; ++i)
            for (const char* state : {"plain", "pressed", "focused", "disabled"})
                QTest::addRow("%d %s", i, state) << i << QString::fromLatin1(state);
    }
    void graphicalButtonFacesAreTheirBackColour() {
        QFETCH(int, index);
        QFETCH(QString, state);
        Buttons& f = ui::form<Buttons>();
        f.Show();
        ui::CommandButton& b = f.cmd(index);
        if (state == QLatin1String("pressed")) b.setDown(true);
        if (state == QLatin1String("focused")) b.setFocus();
        if (state == QLatin1String("disabled")) b.setEnabled(false);
        const QColor want = ui::toQColor(b.BackColor());
        for (const QColor& c : faceSamples(b))
            QVERIFY2(c == want, qPrintable(QStringLiteral("%1 painted, %2 designed").arg(c.name(), want.name())));
    }

    void closedUpLinesKeepTheirInkInsideTheBox() {
        // A caption's lines close up (down to one em) when its box is too low for the normal
        // step. Whenever the layout says the text fits, every line's ink must lie inside the
        // box: drawn unclipped into a taller image, no ink falls below it. Two lines of 9-point
        // Chinese fit a box two em high, as the hub's chapter options need.
        for (const double points : {9.0, 10.5, 12.0, 14.25}) {
            const QFont f = ui::toQFont({QStringLiteral("宋体"), points, true});
            const int em = f.pixelSize();
            for (const QString& text : {QStringLiteral("编译预处理和动态存储分配"), QStringLiteral("编译预处理和动态存储gjpqy")}) {
                const int width = QFontMetrics(f).horizontalAdvance(text.left(8));
                const ui::PlainTextFit natural = ui::fitPlainText(text, f, {width, 1000}, {});
                QVERIFY(natural.lines >= 2);
                if (points == 9.0 && !text.endsWith(QLatin1Char('y'))) // the hub's chapter options
                    QVERIFY2(ui::fitPlainText(text, f, {width, natural.lines * em}, {}).fits, qPrintable(text));
                for (int h = natural.lines * em - 3; h <= natural.height + 3; ++h) {
                    const ui::PlainTextFit fit = ui::fitPlainText(text, f, {width, h}, {});
                    if (!fit.fits) continue;
                    QImage img(width, h + 40, QImage::Format_RGB32);
                    img.fill(Qt::white);
                    QPainter p(&img);
                    p.setPen(Qt::black);
                    ui::drawPlainText(p, QRect(0, 0, width, h), text, f, {Qt::AlignLeft, true, false, false});
                    p.end();
                    int lowest = -1;
                    for (int y = 0; y < img.height(); ++y)
                        for (int x = 0; x < img.width(); ++x)
                            if (qGray(img.pixel(x, y)) < 160) lowest = y;
                    QVERIFY2(lowest >= 0 && lowest < h, qPrintable(QStringLiteral("%1 pt, %2: ink at %3 in a box of %4")
                                                                       .arg(points).arg(text).arg(lowest).arg(h)));
                }
            }
        }
    }

    void scrollBarHandleIsDarkerThanItsGroove() {
        Buttons& f = ui::form<Buttons>();
        f.Show();
        // Nothing to scroll: a bare light groove, no handle filling the bar.
        const QImage bare = f.Text1().verticalScrollBar()->grab().toImage();
        QVERIFY2(qGray(bare.pixel(bare.width() / 2, bare.height() / 2)) > 200, "a handle fills an empty bar");
        f.Text1().setText(QStringLiteral("一\r\n").repeated(60));
        f.Show();
        QScrollBar* bar = f.Text1().verticalScrollBar();
        QVERIFY(bar->isVisible());
        bar->setValue(bar->maximum()); // scrolled to the end: the handle at the bottom
        const QImage img = bar->grab().toImage();
        const int x = img.width() / 2;
        const int grooveGray = qGray(img.pixel(x, img.height() / 4));
        const int handleGray = qGray(img.pixel(x, img.height() - img.width() - 6));
        QVERIFY2(handleGray + 40 < grooveGray,
                 qPrintable(QStringLiteral("handle %1, groove %2").arg(handleGray).arg(grooveGray)));
    }
};

NCRE_TEST_MAIN(LookTest)
#include "test_look.moc"
