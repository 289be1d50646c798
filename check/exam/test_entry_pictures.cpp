// The pictures of the login, confirmation and rules windows: every hot spot at its designed
// place, transparent, with the hand pointer, and lying over a button drawn in the picture; the
// labels and the check box over the fields drawn for them.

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
            // Inside, near each edge, the button's face; just outside its left edge, not.
            for (QPoint inside : {QPoint(r.left() + 3, r.center().y()), QPoint(r.right() - 3, r.center().y()),
                                  QPoint(r.center().x(), r.top() + 3), QPoint(r.center().x(), r.bottom() - 3)}) {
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
