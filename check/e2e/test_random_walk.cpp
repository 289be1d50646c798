// A seeded random walk of user actions over every window the program shows: clicks on any
// visible control, list and combo picks, typed text of every kind, and frame closes. After every
// action at least one window is visible and the question counter holds an allowed value.
// NCRE2C_WALK_SEED replays a walk; NCRE2C_WALK_STEPS sets its length.

#include "support/harness.h"

#include "shell/main_menu.h"
#include "shell/state.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QRandomGenerator>

namespace {

const QStringList kTexts = {
    QString(),
    QStringLiteral("   "),
    QStringLiteral("　全角　空格　"),
    QStringLiteral("<b>x</b>"),
    QStringLiteral("&&a &b"),
    QStringLiteral("printf(\"%d\\n\", a);"),
    QStringLiteral("选择题"),
    QStringLiteral("填空题"),
    QStringLiteral("第一套"),
    QString(5000, QLatin1Char('x')),
    QString::fromUtf8("\x01\x02\t\x1b[31m"),
    QStringLiteral("a\r\nb\nc"),
};

struct Walker {
    QRandomGenerator rng;
    QStringList trail;

    explicit Walker(quint32 seed) : rng(seed) {}

    template <class T>
    QList<T*> visibleOf(const QList<ui::Form*>& forms) {
        QList<T*> out;
        for (ui::Form* f : forms)
            for (T* c : f->window()->findChildren<T*>())
                if (c->isVisibleTo(f->window()) && c->isEnabled()) out << c;
        return out;
    }

    QString text() { return kTexts.at(int(rng.bounded(kTexts.size()))); }

    // One action on a random visible window; returns a description for the trail.
    QString act() {
        QList<ui::Form*> forms;
        for (ui::Form* f : ui::visibleForms()) forms << f;
        if (forms.isEmpty()) return QStringLiteral("nothing visible");
        ui::Form* f = forms.at(int(rng.bounded(forms.size())));
        const QList<ui::Form*> one{f};
        switch (rng.bounded(10)) {
        case 0: {
            auto l = visibleOf<ui::ListBox>(one);
            if (l.isEmpty() || l.first()->count() == 0) break;
            ui::ListBox* box = l.at(int(rng.bounded(l.size())));
            if (box->count() == 0) break;
            const int row = int(rng.bounded(box->count()));
            const QRect r = box->visualItemRect(box->item(row));
            if (rng.bounded(4) == 0) QTest::mouseDClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            else QTest::mouseClick(box->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
            return QStringLiteral("%1: list item %2").arg(f->name()).arg(row);
        }
        case 1: {
            auto c = visibleOf<ui::ComboBox>(one);
            if (c.isEmpty()) break;
            ui::ComboBox* box = c.at(int(rng.bounded(c.size())));
            if (rng.bounded(2) == 0 && box->count() > 0) {
                const int i = int(rng.bounded(box->count()));
                box->pickFromList(i);
                return QStringLiteral("%1: combo pick %2").arg(f->name()).arg(i);
            }
            if (box->lineEdit()) {
                box->lineEdit()->setText(text());
                QTest::keyClick(box->lineEdit(), Qt::Key_Return);
            }
            return QStringLiteral("%1: combo typed").arg(f->name());
        }
        case 2: {
            auto t = visibleOf<ui::TextBox>(one);
            if (t.isEmpty()) break;
            ui::TextBox* box = t.at(int(rng.bounded(t.size())));
            if (rng.bounded(3) == 0) {
                check::rightPress(*box);
                if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
                return QStringLiteral("%1: right press on a text box").arg(f->name());
            }
            if (!box->isReadOnly()) box->insertPlainText(text());
            return QStringLiteral("%1: typed").arg(f->name());
        }
        case 3:
            check::closeByFrame(*f);
            return QStringLiteral("%1: closed by frame").arg(f->name());
        default: {
            QList<QWidget*> clickable;
            for (auto* w : visibleOf<ui::CommandButton>(one)) clickable << w;
            for (auto* w : visibleOf<ui::OptionButton>(one)) clickable << w;
            for (auto* w : visibleOf<ui::CheckBox>(one)) clickable << w;
            for (auto* w : visibleOf<ui::Label>(one)) clickable << w;
            for (auto* w : visibleOf<ui::Image>(one)) clickable << w;
            if (clickable.isEmpty()) break;
            QWidget* w = clickable.at(int(rng.bounded(clickable.size())));
            // Ending the program is rarely the interesting move: mostly walk on instead.
            if (auto* b = qobject_cast<ui::CommandButton*>(w);
                b && b->Caption() == QStringLiteral("退出") && f->name() == QStringLiteral("Form59") && rng.bounded(20) != 0)
                break;
            const QString what = w->metaObject()->className();
            check::click(w);
            return QStringLiteral("%1: click %2").arg(f->name(), what);
        }
        }
        return QStringLiteral("%1: no-op").arg(f->name());
    }
};

} // namespace

class RandomWalkTest : public QObject {
    Q_OBJECT

private slots:
    void walk() {
        const quint32 seed = qEnvironmentVariableIsSet("NCRE2C_WALK_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("NCRE2C_WALK_SEED"))
                                 : quint32(QRandomGenerator::global()->generate());
        const int steps = qEnvironmentVariableIsSet("NCRE2C_WALK_STEPS") ? qEnvironmentVariableIntValue("NCRE2C_WALK_STEPS")
                                                                          : 4000;
        qInfo("random walk seed %u (replay with NCRE2C_WALK_SEED=%u), %d steps", seed, seed, steps);
        Walker w(seed);
        check::freshRun();
        shell::startProgram();
        int restarts = 0;
        for (int i = 0; i < steps; ++i) {
            const QString what = w.act();
            w.trail << what;
            if (w.trail.size() > 12) w.trail.removeFirst();
            if (ui::programEnded()) { // "退出": start a new run
                ++restarts;
                check::freshRun();
                shell::startProgram();
                continue;
            }
            if (i % 50 == 0) check::settle();
            const QString where = QStringLiteral("seed %1, step %2, last actions:\n  %3").arg(seed).arg(i).arg(w.trail.join("\n  "));
            QVERIFY2(!ui::visibleForms().empty(), qPrintable(QStringLiteral("nothing visible; ") + where));
            QVERIFY2(int(shell::Module1().CurrentQuestionNo) >= 0,
                     qPrintable(QStringLiteral("negative question number; ") + where));
        }
        check::settle();
        qInfo("walk done: %d runs ended by 退出 and restarted", restarts);
    }
};

NCRE_TEST_MAIN(RandomWalkTest)
#include "test_random_walk.moc"
