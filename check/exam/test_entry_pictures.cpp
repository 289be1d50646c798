// The pictures of the login, confirmation and rules windows: every hot spot at its designed
// place, transparent, with the hand pointer, and lying over a button drawn in the picture, whole
// inside the window even where the hot spot reaches past the window's edge; the labels and the
// check box over the fields drawn for them.

#include "support/harness.h"

#include "exam/entry/entry_pictures.h"
#include "exam/entry/login.h"
#include "exam/entry/rules.h"

#include <functional>

using namespace exam;
using ui::form;

namespace {

struct Spot {
    ui::Form* window;
    ui::Image* picture;
    ui::Twips picturePlace;
    ui::Image* spot;
    ui::Twips place;
    QColor face;
};

// The colour of the window's picture at a point of the window.
QColor pictureAt(const Spot& s, QPoint windowPoint) {
    const QImage image = s.picture->Picture().toImage();
    const QPoint p = windowPoint - ui::toPx(s.picturePlace).topLeft();
    if (!image.rect().contains(p)) return {};
    return image.pixelColor(p);
}

// The window's client area, in pixels of the window.
QRect clientOf(const Spot& s) { return s.window->window()->rect(); }

// The edge of a drawn button: the face's hue, clearly darker.
bool isEdgeOf(const QColor& c, const QColor& face) {
    const int hueApart = qAbs(c.hue() - face.hue());
    return c.value() < face.value() * 4 / 5 && qMin(hueApart, 360 - hueApart) < 20;
}

// The rows of spots(), in its order.
const char* const SpotNames[] = {"Form12 下一步", "Form12 退出系统",     "Form13 下一步", "Form13 重输准考证号",
                                 "Form13 退出系统", "Form14 开始考试", "Form14 退出系统"};

std::vector<Spot> spots() {
    using namespace exam::pictures;
    Form12& login = form<Form12>();
    Form13& confirm = form<Form13>();
    Form14& rules = form<Form14>();
    return {
        {&login, &login.Image1(), LoginPicture, &login.Image5(), LoginNext, buttonFace()},
        {&login, &login.Image1(), LoginPicture, &login.Image4(), LoginLeave, leaveButtonFace()},
        {&confirm, &confirm.Image1(), ConfirmPicture, &confirm.Image4(), ConfirmNext, buttonFace()},
        {&confirm, &confirm.Image1(), ConfirmPicture, &confirm.Image3(), ConfirmRetype, buttonFace()},
        {&confirm, &confirm.Image1(), ConfirmPicture, &confirm.Image2(), ConfirmLeave, leaveButtonFace()},
        {&rules, &rules.Image1(), RulesPicture, &rules.Image3(), RulesStart, buttonFace()},
        {&rules, &rules.Image1(), RulesPicture, &rules.Image4(), RulesLeave, leaveButtonFace()},
    };
}

} // namespace

class EntryPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }

    void everyHotSpotLiesOverItsDrawnButton() {
        for (const Spot& s : spots()) {
            const QString where = s.window->name() + QLatin1Char(' ') + QString::number(s.place.left);
            const QRect r = ui::toPx(s.place);
            QVERIFY2(s.spot->geometry() == r, qPrintable(where));
            QVERIFY2(s.spot->Picture().isNull(), qPrintable(where)); // a transparent click area
            QVERIFY2(s.spot->cursor().shape() == ui::linkCursor().shape(), qPrintable(where));
            QVERIFY2(s.spot->cursor().pixmap().cacheKey() == ui::linkCursor().pixmap().cacheKey(), qPrintable(where));
            // Inside, near each edge of the part the window shows, the button's face; just outside
            // its left edge, not.
            const QRect shown = r & clientOf(s);
            for (QPoint inside : {QPoint(shown.left() + 3, shown.center().y()), QPoint(shown.right() - 3, shown.center().y()),
                                  QPoint(shown.center().x(), shown.top() + 3), QPoint(shown.center().x(), shown.bottom() - 3)}) {
                const QColor c = pictureAt(s, inside);
                QVERIFY2(qAbs(c.red() - s.face.red()) + qAbs(c.green() - s.face.green()) + qAbs(c.blue() - s.face.blue()) < 60 ||
                             c.lightness() > 200, // the caption's white strokes
                         qPrintable(where + QStringLiteral(": %1 at %2,%3").arg(c.name()).arg(inside.x()).arg(inside.y())));
            }
            QCOMPARE(pictureAt(s, QPoint(r.left() + 3, r.center().y())), s.face);
            QVERIFY2(pictureAt(s, QPoint(r.left() - 3, r.center().y())) != s.face, qPrintable(where));
            // The hot spot lies above the picture: a click there reaches it.
            QCOMPARE(s.window->window()->childAt(r.center()), s.spot);
        }
    }

    // The drawn button lies whole inside the window: on all four sides its edge lies within the
    // client area, the face just inside it and no face beyond it. Where the hot spot reaches past
    // the window's edge (the confirmation's 退出系统), the button takes the part that shows, with
    // its own right edge there, rather than being cut by the window.
    void everyDrawnButtonLiesWholeInsideItsWindow_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(SpotNames)); ++i) QTest::newRow(SpotNames[i]) << i;
    }

    void everyDrawnButtonLiesWholeInsideItsWindow() {
        QFETCH(int, index);
        const std::vector<Spot> all = spots();
        QCOMPARE(all.size(), std::size(SpotNames));
        const Spot& s = all[size_t(index)];
        const QRect client = clientOf(s);
        const QRect r = ui::toPx(s.place);
        const QRect shown = r & client;
        QVERIFY(shown.width() >= r.width() - 8); // at most a few pixels past the edge
        QVERIFY(ui::toPx(s.picturePlace).contains(shown));

        struct Side {
            const char* name;
            QPoint edge, in, out; // on the edge, just inside it, just outside it
        };
        const int midX = shown.center().x(), midY = shown.center().y();
        for (const Side& side : {Side{"left", {shown.left(), midY}, {shown.left() + 2, midY}, {shown.left() - 1, midY}},
                                 Side{"right", {shown.right(), midY}, {shown.right() - 2, midY}, {shown.right() + 1, midY}},
                                 Side{"top", {midX, shown.top()}, {midX, shown.top() + 2}, {midX, shown.top() - 1}},
                                 Side{"bottom", {midX, shown.bottom()}, {midX, shown.bottom() - 2}, {midX, shown.bottom() + 1}}}) {
            const QString where = QString::fromUtf8(side.name);
            QVERIFY2(client.contains(side.edge), qPrintable(where));
            const QColor edge = pictureAt(s, side.edge);
            QVERIFY2(isEdgeOf(edge, s.face), qPrintable(where + QStringLiteral(": %1").arg(edge.name())));
            QVERIFY2(pictureAt(s, side.in) == s.face, qPrintable(where + QStringLiteral(": %1").arg(pictureAt(s, side.in).name())));
            if (client.contains(side.out)) QVERIFY2(!isEdgeOf(pictureAt(s, side.out), s.face), qPrintable(where));
        }
    }

    // The confirmation's labels and the rules window's subject label and check box lie over the
    // fields drawn for them, in the labels' own grey.
    void labelsLieOverTheirDrawnFields() {
        const QColor grey = ui::toQColor(ui::color::ButtonFace);
        Form13& confirm = form<Form13>();
        Form14& rules = form<Form14>();
        struct L {
            ui::Form* window;
            ui::Image* picture;
            ui::Twips picturePlace;
            QWidget* label;
        };
        for (const L& l : {L{&confirm, &confirm.Image1(), pictures::ConfirmPicture, &confirm.Label2()},
                           L{&confirm, &confirm.Image1(), pictures::ConfirmPicture, &confirm.Label1()},
                           L{&confirm, &confirm.Image1(), pictures::ConfirmPicture, &confirm.Label3()},
                           L{&rules, &rules.Image1(), pictures::RulesPicture, &rules.Label5()}}) {
            const Spot s{l.window, l.picture, l.picturePlace, nullptr, {}, {}};
            const QRect r = l.label->geometry();
            QCOMPARE(pictureAt(s, QPoint(r.left() - 1, r.center().y())), grey);
            QCOMPARE(pictureAt(s, QPoint(r.right() + 1, r.center().y())), grey);
            QCOMPARE(l.window->window()->childAt(r.center()), l.label);
        }
        const Spot s{&rules, &rules.Image1(), pictures::RulesPicture, nullptr, {}, {}};
        QCOMPARE(pictureAt(s, rules.Check1().geometry().center()), QColor(Qt::white)); // the drawn box
    }
};

NCRE_TEST_MAIN(EntryPicturesTest)
#include "test_entry_pictures.moc"
