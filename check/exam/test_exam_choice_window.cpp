// The exam choice window Form38: its design over the page picture, the display of a question, the
// stepping with both pairs and its three messages, the jumps of the number panel, the picks with
// their marks on the panel and the hand-in sheet, the report's rows and the training feedback,
// the return, the frame close and the side buttons.

#include "support/harness.h"

#include "exam_run.h"

#include "exam/choice/bank_windows.h"
#include "exam/choice/choice_picture.h"
#include "exam/choice/choice_start.h"
#include "exam/choice/choice_window.h"
#include "exam/entry/handin_sheet.h"
#include "exam/entry/score_report.h"
#include "exam/entry/set_chooser.h"
#include "exam/operation/main_window.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/share_contact.h"
#include "shell/state.h"
#include "shell/syllabus_window.h"

using namespace exam;
using ui::form;

namespace {

const QString CrLf = QStringLiteral("\r\n");
constexpr int Unset = -1;

QString keyOf(int n) { return QString(QChar(u'A' + (n - 1) % 4)); }

// A paper in the exam item table whose question n has the key "A".."D" in turn.
void samplePaper() {
    auto& s = shell::Module1();
    for (int n = 1; n <= 40; ++n) {
        s.ExamStem[n] = QStringLiteral("第%1题的题干").arg(n) + CrLf + QStringLiteral("  程序行 a&b <stdio.h>");
        s.ExamOptionA[n] = QStringLiteral("(A)甲%1").arg(n);
        s.ExamOptionB[n] = QStringLiteral("(B)乙%1").arg(n);
        s.ExamOptionC[n] = QStringLiteral("（C）丙%1").arg(n);
        s.ExamOptionD[n] = QStringLiteral("（D）丁%1").arg(n);
        s.ExamAnswerKey[n] = keyOf(n);
        s.ExamAnalysis[n] = QStringLiteral("分析%1").arg(n);
    }
    s.ExamAnswerKey[41] = QStringLiteral("A"); // an operation entry that happens to read like a key
}

QString analysisOf(int n) {
    return QStringLiteral("答案：") + keyOf(n) + CrLf + QStringLiteral("分析：") + QStringLiteral("分析%1").arg(n);
}

enum class Mode { Training, Exam };

// The choice part opened as 开始作答 opens it, on a paper without a bank of its own, so that
// the sample paper stays in the table.
Form38& openChoicePart(Mode mode) {
    form<shell::Form33>().Option1(mode == Mode::Training ? 0 : 1).setValue(true);
    form<Form10>().Combo1().setText(QStringLiteral("第7套"));
    samplePaper();
    startChoicePart();
    return form<Form38>();
}

QList<int> boldCells(Form38& w) {
    QList<int> out;
    for (int k = 1; k <= 40; ++k)
        if (w.Label3(k).Font().bold) out << k;
    return out;
}

int checkedOption(Form38& w) {
    for (int i = 0; i < 4; ++i)
        if (w.Option1(i).Value()) return i;
    return -1;
}

bool answered(ui::Label& number, ui::Shape& circle) {
    return number.ForeColor() == 0x000000FF && number.BackColor() == 0x0000FF00 && circle.FillStyle() == 0 &&
           circle.FillColor() == 0x0000FF00;
}

bool answeredHere(int n) { return answered(form<Form38>().Label3(n), form<Form38>().Shape2(n)); }
bool answeredOnSheet(int n) { return answered(form<Form15>().Label3(n), form<Form15>().Shape2(n)); }

// Question n as the window shows it after a navigation.
void checkShown(Form38& w, int n) {
    QCOMPARE(w.Label2().Caption(), QString::number(n));
    QCOMPARE(w.Label4().Caption(), QStringLiteral("%1/40").arg(n));
    QCOMPARE(w.Text1().Text(), shell::Module1().ExamStem[n]);
    QCOMPARE(w.Option1(0).Caption(), QStringLiteral("(A)甲%1").arg(n));
    QCOMPARE(w.Option1(3).Caption(), QStringLiteral("（D）丁%1").arg(n));
    QCOMPARE(form<shell::Form9>().Text1().Text(), analysisOf(n));
    QCOMPARE(boldCells(w), QList<int>{n});
}

// A user's pick of option i.
void pick(Form38& w, int i) { check::click(&w.Option1(i)); }

// The colour of the page picture at a point of the window.
QColor pictureAt(Form38& w, const QPoint& p) { return w.Image1().Picture().toImage().pixelColor(p); }

} // namespace

class ExamChoiceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        check::freshRun();
    }
    void cleanup() { check::settle(); }

    void theDesignLiesOverThePagePicture() {
        Form38& w = openChoicePart(Mode::Exam);
        QCOMPARE(w.Caption(), QStringLiteral("NCRE无纸化_二级C_考试系统_[选择题]姓名：模拟1，准考证号：358627415368"));
        QCOMPARE(w.window()->geometry(), QRect(17, 56, 1003, 571));
        QVERIFY(w.window()->maximumWidth() > 1003); // sizable
        QVERIFY(w.window()->windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(w.window()->windowFlags() & Qt::WindowMinimizeButtonHint);
        QCOMPARE(w.Image1().Picture().size(), QSize(1000, 594));

        struct Place {
            QWidget* control;
            QRect px;
        };
        for (const Place& p : {Place{&w.Text1(), {56, 72, 801, 185}}, Place{&w.Option1(0), {56, 272, 553, 33}},
                               Place{&w.Option1(1), {56, 312, 553, 33}}, Place{&w.Option1(2), {56, 344, 561, 33}},
                               Place{&w.Option1(3), {56, 384, 561, 33}}, Place{&w.Command1(), {704, 440, 81, 25}},
                               Place{&w.Label5(), {240, 448, 313, 25}}, Place{&w.Label2(), {24, 80, 13, 13}},
                               Place{&w.Shape1(), {16, 72, 27, 27}}, Place{&w.Frame2(), {0, 480, 841, 89}},
                               Place{&w.Label8(), {416, 8, 57, 17}}, Place{&w.Label7(), {480, 8, 105, 17}}})
            QCOMPARE(p.control->geometry(), p.px);
        QCOMPARE(w.Text1().Font().face, QStringLiteral("宋体"));
        QCOMPARE(w.Text1().Font().points, 10.5);
        QVERIFY(w.Text1().Locked());
        QCOMPARE(w.Label5().Font().face, QStringLiteral("华文新魏"));
        QCOMPARE(w.Label5().Font().points, 15.75);
        QCOMPARE(w.Label5().ForeColor(), ui::VbColor(0x000000FF));
        QCOMPARE(w.Label8().Caption(), QStringLiteral("模拟者"));
        QCOMPARE(w.Label7().Caption(), QStringLiteral("358627415368"));
        QCOMPARE(w.Command1().Caption(), QStringLiteral("试题评析"));
        QCOMPARE(w.Command1().BackColor(), ui::VbColor(0x0000FFFF));
        QCOMPARE(w.Label6().Caption(), QStringLiteral("分享软件"));
        QVERIFY(w.Label6().Font().underline);

        // Stacking: the labels cover the picture's fields, the panel covers "k/40".
        QWidget* top = w.window();
        QCOMPARE(top->childAt(w.Label8().geometry().center()), &w.Label8());
        QCOMPARE(top->childAt(w.Label2().geometry().center()), &w.Label2());
        const QPoint progress = w.Label4().mapTo(top, w.Label4().rect().center());
        QVERIFY(top->childAt(progress) != &w.Label4());
        QVERIFY(w.Frame2().isAncestorOf(top->childAt(progress)) || top->childAt(progress) == &w.Frame2());
        QCOMPARE(top->childAt(QPoint(900, 200)), &w.Label1()); // the white question area
    }

    // Each click area lies over its drawn button, with no picture or pointer of its own.
    void clickAreasLieOverTheirDrawnButtons() {
        Form38& w = openChoicePart(Mode::Exam);
        struct Spot {
            ui::Image* area;
            ui::Twips place;
            QColor face;
        };
        using namespace choicepage;
        for (const Spot& s : {Spot{&w.Image4(0), UpperPrevious, stepButtonFace()}, Spot{&w.Image4(1), UpperNext, stepButtonFace()},
                              Spot{&w.Image2(0), LowerPrevious, stepButtonFace()}, Spot{&w.Image2(1), LowerNext, stepButtonFace()},
                              Spot{&w.Image3(), EndButton, endButtonFace()}}) {
            const QRect r = ui::toPx(s.place);
            QCOMPARE(s.area->geometry(), r);
            QVERIFY(s.area->Picture().isNull());
            QVERIFY(!s.area->testAttribute(Qt::WA_SetCursor));
            // The face near the corners (the red button runs past the picture's right edge).
            const QRect drawn = r.intersected(QRect(QPoint(0, 0), w.Image1().Picture().size()));
            for (QPoint p : {drawn.topLeft() + QPoint(2, 2), drawn.bottomRight() - QPoint(2, 2),
                             QPoint(drawn.left() + 2, drawn.bottom() - 2), QPoint(drawn.right() - 2, drawn.top() + 2)})
                QVERIFY2(pictureAt(w, p) == s.face, qPrintable(QStringLiteral("%1 at %2,%3").arg(pictureAt(w, p).name()).arg(p.x()).arg(p.y())));
            QVERIFY(pictureAt(w, QPoint(r.left() - 3, r.center().y())) != s.face);
            QCOMPARE(w.window()->childAt(r.center()), s.area);
        }
    }

    void thePanelHas40CellsOverOutlineCircles() {
        Form38& w = openChoicePart(Mode::Exam);
        QCOMPARE(w.Label3_all().size(), size_t(40));
        QCOMPARE(w.Shape2_all().size(), size_t(40));
        struct Cell {
            int n;
            QPoint label; // in the panel, pixels
        };
        for (const Cell& c : {Cell{1, {16, 24}}, Cell{20, {624, 24}}, Cell{21, {16, 56}}, Cell{40, {624, 56}}}) {
            ui::Label& number = w.Label3(c.n);
            ui::Shape& circle = w.Shape2(c.n);
            QCOMPARE(number.Caption(), QString::number(c.n));
            QCOMPARE(number.geometry(), QRect(c.label, QSize(13, 13)));
            QCOMPARE(circle.geometry(), QRect(c.label - QPoint(8, 8), QSize(27, 27)));
            QCOMPARE(circle.FillStyle(), 1);
            QVERIFY(!answered(number, circle));
            QCOMPARE(number.Font().face, QStringLiteral("宋体"));
            QCOMPARE(number.Font().points, 10.5);
            QCOMPARE(number.cursor().pixmap().cacheKey(), ui::linkCursor().pixmap().cacheKey());
            QVERIFY(circle.testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        QCOMPARE(w.Label6().cursor().pixmap().cacheKey(), ui::linkCursor().pixmap().cacheKey());
    }

    // Opened on a fresh window: question 1 with the design's number texts, no bold cell.
    void theFirstOpeningShowsQuestionOneWithoutBold() {
        Form38& w = openChoicePart(Mode::Exam);
        QVERIFY(w.visible());
        QCOMPARE(w.Label2().Caption(), QStringLiteral("1"));
        QCOMPARE(w.Label4().Caption(), QStringLiteral("1/40"));
        QCOMPARE(w.Text1().Text(), shell::Module1().ExamStem[1]);
        QCOMPARE(boldCells(w), QList<int>{});
        check::click(&w.Image4(1));
        checkShown(w, 2);
    }

    void showQuestionTakesOnly1To40() {
        Form38& w = openChoicePart(Mode::Exam);
        w.Label3_Click(9);
        for (int k : {0, 41, -1, 32767}) {
            w.ShowQuestion(k);
            checkShown(w, 9);
        }
        w.ResetQuestionView();
        QCOMPARE(boldCells(w), QList<int>{});
        QCOMPARE(w.Label2().Caption(), QStringLiteral("9")); // the reset keeps the texts
        QCOMPARE(w.Text1().Text(), shell::Module1().ExamStem[9]);
        w.ShowQuestion(40);
        checkShown(w, 40);
        QCOMPARE(int(shell::Module1().CurrentQuestionNo), 9); // the display never moves the counter
    }

    // Stepping: n before × previous/next × analysis window × both pairs.
    void stepping_data() {
        QTest::addColumn<bool>("upper");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("before");
        QTest::addColumn<bool>("analysisOpen");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("after");
        QTest::addColumn<int>("shown"); // 0: nothing shown again
        for (bool upper : {true, false})
            for (bool open : {false, true})
                for (int index : {0, 1})
                    for (int before : {Unset, 1, 2, 40, 41}) {
                        QString message;
                        int after = before, shown = 0;
                        const int n = before == Unset ? 0 : before;
                        if (index == 0) {
                            if (n <= 1) message = Form38::pressNextText();
                            else after = n - 1;
                        } else {
                            after = n + 1;
                        }
                        if (after >= 1 && after <= 40) shown = after;
                        else if (after > 40) {
                            message = open ? Form38::pressPreviousText() : Form38::allDoneText();
                            after = 40;
                        }
                        QTest::addRow("%s %s from %s, analysis %s", upper ? "Image4" : "Image2", index ? "next" : "previous",
                                      before == Unset ? "unset" : qPrintable(QString::number(before)), open ? "open" : "closed")
                            << upper << index << before << open << message << after << shown;
                    }
    }
    void stepping() {
        QFETCH(bool, upper);
        QFETCH(int, index);
        QFETCH(int, before);
        QFETCH(bool, analysisOpen);
        QFETCH(QString, message);
        QFETCH(int, after);
        QFETCH(int, shown);
        auto& rec = check::freshRun();
        Form38& w = openChoicePart(Mode::Training);
        w.Label3_Click(5); // question 5 on screen
        pick(w, 0);        // a pick with its feedback, to be reset
        if (analysisOpen) form<shell::Form9>().Show();
        auto& n = shell::Module1().CurrentQuestionNo;
        if (before == Unset) n.clear();
        else n = before;
        rec.messages.clear();

        check::click(upper ? &w.Image4(index) : &w.Image2(index));

        if (message.isEmpty()) {
            QVERIFY(rec.messages.empty());
        } else {
            QCOMPARE(int(rec.messages.size()), 1);
            const ui::MessageBoxCall& m = rec.messages.front();
            QCOMPARE(m.text, message);
            QCOMPARE(m.title, QStringLiteral("提示"));
            QCOMPARE(int(m.buttons), int(ui::MsgButtons::Ok));
            QCOMPARE(int(m.icon), int(ui::MsgIcon::None));
        }
        QCOMPARE(n.isEmpty(), before == Unset && after == Unset);
        if (after != Unset) QCOMPARE(int(n), after);
        if (shown) {
            checkShown(w, shown);
        } else { // question 5's texts stay, with nothing bold
            QCOMPARE(w.Label2().Caption(), QStringLiteral("5"));
            QCOMPARE(w.Text1().Text(), shell::Module1().ExamStem[5]);
            QCOMPARE(form<shell::Form9>().Text1().Text(), analysisOf(5));
            QCOMPARE(boldCells(w), QList<int>{});
        }
        // The reset ran whatever followed.
        QCOMPARE(checkedOption(w), -1);
        QCOMPARE(w.Label5().Caption(), QString());
        QVERIFY(w.Command1().isHidden());
        QCOMPARE(form<shell::Form9>().visible(), analysisOpen); // stepping neither opens nor closes it
        QVERIFY(answeredHere(5)); // and takes no mark back
    }

    void afterTheEndMessagePreviousShows39() {
        auto& rec = check::freshRun();
        Form38& w = openChoicePart(Mode::Exam);
        w.Label3_Click(40);
        check::click(&w.Image2(1));
        check::click(&w.Image4(1));
        QCOMPARE(int(rec.messages.size()), 2);
        QCOMPARE(int(shell::Module1().CurrentQuestionNo), 40);
        // Question 40's texts stay; only the bold went.
        QCOMPARE(w.Label2().Caption(), QStringLiteral("40"));
        QCOMPARE(w.Text1().Text(), shell::Module1().ExamStem[40]);
        QCOMPARE(form<shell::Form9>().Text1().Text(), analysisOf(40));
        QCOMPARE(boldCells(w), QList<int>{});
        check::click(&w.Image2(0));
        checkShown(w, 39);
    }

    void jumps_data() {
        QTest::addColumn<int>("cell");
        for (int k : {1, 20, 21, 40}) QTest::addRow("cell %d", k) << k;
    }
    void jumps() {
        QFETCH(int, cell);
        Form38& w = openChoicePart(Mode::Training);
        w.Label3_Click(3);
        pick(w, 2); // right: feedback and button
        QVERIFY(!w.Command1().isHidden());
        check::click(&w.Label3(cell));
        QCOMPARE(int(shell::Module1().CurrentQuestionNo), cell);
        checkShown(w, cell);
        QCOMPARE(checkedOption(w), -1);
        QCOMPARE(w.Label5().Caption(), QString());
        QVERIFY(w.Command1().isHidden());
        QVERIFY(answeredHere(3));
        // Stepping goes on from the cell.
        check::click(&w.Image4(cell == 40 ? 0 : 1));
        checkShown(w, cell == 40 ? 39 : cell + 1);
    }

    void aClickOnACircleBesideItsNumberDoesNothing() {
        Form38& w = openChoicePart(Mode::Training);
        w.Label3_Click(12);
        pick(w, 0);
        const QString feedback = w.Label5().Caption();
        // Inside circle 12's box, left of its number label.
        ui::Shape& circle = w.Shape2(12);
        const QPoint inCircle = circle.mapTo(w.window(), QPoint(4, 13));
        QWidget* target = w.window()->childAt(inCircle);
        QVERIFY(target != &w.Label3(12) && target != &circle);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(w.window(), inCircle));
        QCOMPARE(int(shell::Module1().CurrentQuestionNo), 12);
        QCOMPARE(checkedOption(w), 0);
        QCOMPARE(w.Label5().Caption(), feedback);
        // An index no cell has only resets the view.
        w.Label3_Click(41);
        QCOMPARE(int(shell::Module1().CurrentQuestionNo), 12);
        QCOMPARE(w.Label2().Caption(), QStringLiteral("12"));
        QCOMPARE(checkedOption(w), -1);
        QCOMPARE(boldCells(w), QList<int>{});
    }

    // A pick on question 7 (key "B" unless the row says otherwise): mode × key × letter.
    void picks_data() {
        QTest::addColumn<bool>("training");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("score");
        QTest::addColumn<QString>("feedback");
        QTest::addColumn<bool>("button");
        const QString right = Form38::rightText(), wrong = Form38::wrongText();
        QTest::newRow("exam, right") << false << "B" << 1 << "1" << QString() << false;
        QTest::newRow("exam, wrong") << false << "B" << 2 << "0" << QString() << false;
        QTest::newRow("exam, empty key") << false << "" << 3 << "0" << QString() << false;
        QTest::newRow("exam, lower-case key") << false << "b" << 1 << "0" << QString() << false;
        QTest::newRow("training, right") << true << "B" << 1 << "1" << right << true;
        QTest::newRow("training, wrong") << true << "B" << 0 << "0" << wrong << false;
        QTest::newRow("training, lower-case key") << true << "b" << 1 << "0" << wrong << false;
        QTest::newRow("training, empty key") << true << "" << 0 << "0" << wrong << false;
        QTest::newRow("training, key with a blank") << true << "B " << 1 << "0" << wrong << false;
    }
    void picks() {
        QFETCH(bool, training);
        QFETCH(QString, key);
        QFETCH(int, option);
        QFETCH(QString, score);
        QFETCH(QString, feedback);
        QFETCH(bool, button);
        Form38& w = openChoicePart(training ? Mode::Training : Mode::Exam);
        shell::Module1().ExamAnswerKey[7] = key;
        w.Label3_Click(7);
        form<shell::Form9>().Show();
        QVERIFY(!form<Form15>().loaded());
        QVERIFY(!form<Form1>().loaded());

        pick(w, option);
        const QString letter(QChar(u'A' + option));
        QCOMPARE(shell::Module1().CurrentChoice, letter);
        QVERIFY(answeredHere(7));
        QVERIFY(answeredOnSheet(7));
        Form1& report = form<Form1>();
        QCOMPARE(report.Label5(7).Caption(), letter);
        QCOMPARE(report.Label4(7).Caption(), key);
        QCOMPARE(report.Label3(7).Caption(), score);
        QCOMPARE(w.Label5().Caption(), feedback);
        QCOMPARE(!w.Command1().isHidden(), button);
        QVERIFY(!form<shell::Form9>().visible()); // a pick hides the analysis window
        QVERIFY(!form<Form15>().visible());        // both loaded, hidden
        QVERIFY(!report.visible());
        for (int n : {6, 8}) {
            QVERIFY(!answeredHere(n) && !answeredOnSheet(n));
            QCOMPARE(report.Label5(n).Caption(), QString());
        }
    }

    // A second pick overwrites the row; the marks stay; a right pick's button stays under a
    // later wrong pick on the same question.
    void aRepickOverwritesTheRow() {
        Form38& w = openChoicePart(Mode::Training);
        w.Label3_Click(7); // key C
        pick(w, 2);
        pick(w, 1);
        Form1& report = form<Form1>();
        QCOMPARE(report.Label5(7).Caption() + report.Label4(7).Caption() + report.Label3(7).Caption(), QStringLiteral("BC0"));
        QCOMPARE(w.Label5().Caption(), Form38::wrongText());
        QVERIFY(!w.Command1().isHidden());
        QVERIFY(answeredHere(7) && answeredOnSheet(7));
        check::click(&w.Command1());
        QVERIFY(form<shell::Form9>().visible());
        QCOMPARE(form<shell::Form9>().Text1().Text(), analysisOf(7));
        // Back on a question answered before: no option shows, the marks stay.
        check::click(&w.Image4(1));
        check::click(&w.Image4(0));
        QCOMPARE(checkedOption(w), -1);
        QVERIFY(answeredHere(7));
        QCOMPARE(shell::Module1().CurrentChoice, QStringLiteral("B"));
    }

    void kPicksCountOnTheSheet_data() {
        QTest::addColumn<QList<int>>("questions");
        QTest::newRow("none") << QList<int>{};
        QTest::newRow("one") << QList<int>{40};
        QTest::newRow("five, two of them twice") << QList<int>{1, 2, 2, 20, 21, 1};
        QList<int> all;
        for (int n = 1; n <= 40; ++n) all << n;
        QTest::newRow("all forty") << all;
    }
    void kPicksCountOnTheSheet() {
        QFETCH(QList<int>, questions);
        Form38& w = openChoicePart(Mode::Exam);
        for (int n : questions) {
            w.Label3_Click(n);
            pick(w, n % 4);
        }
        const int k = int(QSet<int>(questions.begin(), questions.end()).size());
        RefreshHandInCounts();
        QCOMPARE(form<Form15>().Label21().Caption(), QStringLiteral(" %1").arg(k));
        QCOMPARE(form<Form15>().Label24().Caption(), QStringLiteral(" %1").arg(43 - k));
    }

    // Loading, the start, resets and every navigation leave no option selected and raise no pick.
    void navigationNeverPicks() {
        Form38& w = openChoicePart(Mode::Training);
        const auto noPick = [&](const char* after) {
            QVERIFY2(checkedOption(w) == -1, after);
            QVERIFY2(shell::Module1().CurrentChoice.isEmpty(), after);
            QVERIFY2(!form<Form15>().loaded() && !form<Form1>().loaded(), after);
            QVERIFY2(w.Label5().Caption().isEmpty(), after);
        };
        noPick("start");
        for (int i = 0; i < 45; ++i) check::click(&w.Image2(1));
        noPick("stepping");
        check::click(&w.Label3(33));
        w.ResetQuestionView();
        w.ShowQuestion(2);
        startChoicePart();
        noPick("jump, reset, display, second start");
        for (int k = 1; k <= 40; ++k) QVERIFY(!answeredHere(k));
    }

    // The return: counter 0, the window and Form11 unloaded, then the exam main window, or the
    // set chooser for a typed title that begins with "选".
    void theReturn_data() {
        QTest::addColumn<QString>("paper");
        QTest::addColumn<bool>("toChooser");
        QTest::newRow("a drawn paper") << "第7套" << false;
        QTest::newRow("a paper with a bank") << "第2套" << false;
        QTest::newRow("a typed title") << "选择" << true;
        QTest::newRow("选 later in the title") << "第选套" << false;
        QTest::newRow("empty") << "" << false;
    }
    void theReturn() {
        QFETCH(QString, paper);
        QFETCH(bool, toChooser);
        Form38& w = openChoicePart(Mode::Exam);
        form<Form11>().Load();
        form<shell::Form21>().Show(); // the syllabus, left open from the main menu
        w.Label3_Click(4);
        pick(w, 3);
        form<Form10>().Combo1().setText(paper);
        form<Form43>().Hide();

        check::click(&w.Image3());
        QCOMPARE(int(shell::Module1().CurrentQuestionNo), 0);
        QVERIFY(!w.loaded());
        QVERIFY(!form<Form11>().loaded());
        QVERIFY(!form<shell::Form21>().loaded());
        QCOMPARE(form<Form10>().visible(), toChooser);
        QCOMPARE(form<Form43>().visible(), !toChooser);
        // The picks stay where they were written.
        QVERIFY(answeredOnSheet(4));
        QCOMPARE(form<Form1>().Label5(4).Caption(), QStringLiteral("D"));
        check::settle();
        // A second opening starts with a plain panel.
        startChoicePart();
        QVERIFY(!answeredHere(4));
        QCOMPARE(boldCells(form<Form38>()), QList<int>{});
    }

    void aFrameCloseOnlyUnloads() {
        Form38& w = openChoicePart(Mode::Exam);
        form<Form11>().Load();
        w.Label3_Click(17);
        form<Form43>().Hide();
        check::closeByFrame(w);
        QVERIFY(!w.loaded());
        QCOMPARE(int(shell::Module1().CurrentQuestionNo), 17);
        QVERIFY(form<Form11>().loaded());
        QVERIFY(!form<Form43>().visible()); // the return's steps are skipped
    }

    void theSideButtonsAndTheRightButton() {
        Form38& w = openChoicePart(Mode::Training);
        check::click(&w.Label6());
        QVERIFY(form<shell::Form48>().visible());
        QCOMPARE(w.popmenu().Caption(), QStringLiteral("快捷菜单"));
        QCOMPARE(w.popmenu().actions().size(), 1);
        QCOMPARE(w.popmenu().actions().first()->text(), QStringLiteral("禁止右键"));
        check::rightPress(w.Text1());
        QCOMPARE(w.popmenu().timesShown(), 1);
        QVERIFY(w.Text1().isEnabled());
        w.popmenu().actions().first()->trigger(); // does nothing
        w.popmenu().hide();
        QTest::mouseClick(w.Text1().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(w.popmenu().timesShown(), 1);
        QCOMPARE(w.Text1().Text(), shell::Module1().ExamStem[1]);
    }

    // Outside the choice questions there is no key to read: the training check finds the pick
    // wrong, and nothing is marked or written.
    void aPickOutsideTheQuestionsMarksNothing_data() {
        QTest::addColumn<int>("n");
        for (int n : {0, 41, 50, 51, 1000, -3}) QTest::addRow("n = %d", n) << n;
    }
    void aPickOutsideTheQuestionsMarksNothing() {
        QFETCH(int, n);
        Form38& w = openChoicePart(Mode::Training);
        shell::Module1().CurrentQuestionNo = n;
        pick(w, 0); // entry 41 holds "A"
        QCOMPARE(shell::Module1().CurrentChoice, QStringLiteral("A"));
        QCOMPARE(w.Label5().Caption(), Form38::wrongText());
        QVERIFY(w.Command1().isHidden());
        QVERIFY(!form<Form15>().loaded());
        QVERIFY(!form<Form1>().loaded());
    }

    // Without a selected option a pick records nothing, not even an earlier letter.
    void aPickWithoutASelectedOptionRecordsNothing() {
        Form38& w = openChoicePart(Mode::Training);
        w.Label3_Click(3);
        pick(w, 2); // "C", right
        w.Label3_Click(5);
        w.Option1_Click(0); // no option selected
        QCOMPARE(shell::Module1().CurrentChoice, QStringLiteral("C"));
        QVERIFY(!answeredHere(5) && !answeredOnSheet(5));
        QCOMPARE(form<Form1>().Label5(5).Caption(), QString());
        QCOMPARE(form<Form1>().Label3(5).Caption(), QStringLiteral("0"));
        QCOMPARE(w.Label5().Caption(), QString());
    }

    // Every question of every paper: the options show whole, inside the question area, one
    // beside or below the other, clear of the stem and the feedback line.
    void everyPaperQuestionShowsItsOptionsWhole() {
        Form38& w = openChoicePart(Mode::Exam);
        w.Show();
        QStringList bad;
        for (const PaperBank* bank : {&form11Bank(), &form25Bank()})
            for (const Paper& p : bank->papers) {
                writePaper(p);
                for (int k = 1; k <= 40; ++k) {
                    w.Label3_Click(k);
                    for (int i = 0; i < 4; ++i) {
                        ui::OptionButton& o = w.Option1(i);
                        const QString where = QStringLiteral("%1 %2 %3").arg(p.name).arg(k).arg(QChar(u'A' + i));
                        if (!o.CaptionFits()) bad << where + QStringLiteral(" clipped");
                        if (o.geometry().intersects(w.Text1().geometry()) || o.geometry().bottom() >= w.Label5().y() ||
                            o.geometry().right() >= w.Command1().x())
                            bad << where + QStringLiteral(" out of place");
                        // (The design's own places let B and C share one pixel row.)
                        for (int j = 0; j < i; ++j) {
                            const QRect both = o.geometry().intersected(w.Option1(j).geometry());
                            if (both.height() > 1) bad << where + QStringLiteral(" overlaps another");
                        }
                    }
                    QCOMPARE(w.Option1(1).Caption(), p.questions[size_t(k - 1)].options[1]);
                }
            }
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    }

    // Content texts are plain: "&" and "<...>" show as written.
    void textsArePlain() {
        Form38& w = openChoicePart(Mode::Exam);
        shell::Module1().ExamOptionB[2] = QStringLiteral("(B)a&&b &c <b>x</b>");
        w.Label3_Click(2);
        QCOMPARE(w.Option1(1).Caption(), QStringLiteral("(B)a&&b &c <b>x</b>"));
        QCOMPARE(w.Option1(1).accessibleName(), QStringLiteral("(B)a&&b &c <b>x</b>"));
        QVERIFY(w.Text1().toPlainText().contains(QStringLiteral("a&b <stdio.h>")));
    }
};

NCRE_TEST_MAIN(ExamChoiceWindowTest)
#include "test_exam_choice_window.moc"
