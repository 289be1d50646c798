// The exam main window: its design and first page, the task texts as a snapshot of the load with
// the examinee folder prepared first, every hot spot over its drawn button, the page switching of
// the tabs and step buttons with the windows they close, 试题分析, the share links, the right
// button on a task, 开始作答, 退出系统 with the run's windows it closes, and the frame's close box.

#include "support/harness.h"

#include "exam_run.h"

#include "exam/choice/bank_windows.h"
#include "exam/choice/choice_window.h"
#include "exam/entry/countdown_bar.h"
#include "exam/entry/handin_sheet.h"
#include "exam/entry/run_start.h"
#include "exam/entry/score_report.h"
#include "exam/entry/set_chooser.h"
#include "exam/operation/analysis.h"
#include "exam/operation/main_window.h"
#include "exam/operation/operation_bank.h"
#include "shell/main_menu.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/share_contact.h"
#include "shell/state.h"

#include <QLineEdit>

using namespace exam;
using ui::form;
namespace pics = exam::pictures;
using pics::ExamPage;

namespace {

// The training road of the program up to the exam main window, with `title` as the paper.
Form43& trainingStart(const QString& title = QStringLiteral("第1套")) {
    shell::startProgram();
    check::click(&form<shell::Form59>().Command4());
    check::click(&form<shell::Form33>().Option1(0));
    check::click(&form<shell::Form33>().Command4());
    form<Form10>().Combo1().lineEdit()->setText(title);
    check::click(&form<Form10>().Command2());
    return form<Form43>();
}

// The frame and picture of page p.
ui::Frame& frameOf(int p) {
    Form43& w = form<Form43>();
    ui::Frame* frames[] = {&w.Frame1(), &w.Frame2(), &w.Frame3(), &w.Frame4()};
    return *frames[p - 1];
}
ui::Image& pictureOf(int p) {
    Form43& w = form<Form43>();
    ui::Image* pictures[] = {&w.Image1(), &w.Image2(), &w.Image7(), &w.Image8()};
    return *pictures[p - 1];
}
const ui::Twips& picturePlaceOf(int p) { return p == 1 ? pics::ChoicePagePicture : pics::OperationPagePicture; }

// The colour of page p's picture at a point of the page.
QColor pictureAt(int p, QPoint pagePoint) {
    const QImage image = pictureOf(p).Picture().toImage();
    const QPoint at = pagePoint - ui::toPx(picturePlaceOf(p)).topLeft();
    if (!image.rect().contains(at)) return {};
    return image.pixelColor(at);
}

bool near(const QColor& a, const QColor& b, int within = 60) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < within;
}

// Puts page p on screen through the window's own handlers.
void showPage(int p) {
    Form43& w = form<Form43>();
    switch (p) {
    case 1: w.Image16_Click(0); break;
    case 2: w.Image13_Click(0); break;
    case 3: w.Image14_Click(0); break;
    default: w.Image15_Click(0); break;
    }
}

// The analysis and steps windows open, as 试题分析 and 操作步骤 leave them.
void openAnalysis() {
    form<Form44>().Text1().setText(QStringLiteral("x"));
    form<Form44>().Show();
    form<shell::Form45>().Show();
}

enum class Face { Button, Leave, Tab };

struct Spot {
    QString name;
    int page;
    ui::Image* spot;
    ui::Twips place;
    Face face;
    QString words; // what the drawn button says
};

std::vector<Spot> hotSpots() {
    Form43& w = form<Form43>();
    std::vector<Spot> out;
    for (int p = 1; p <= 4; ++p) {
        const auto tabs = pics::tabPlaces(ExamPage(p));
        ui::Image* members[] = {&w.Image16(p - 1), &w.Image13(p - 1), &w.Image14(p - 1), &w.Image15(p - 1)};
        const char* names[] = {"选择题", "程序填空题", "程序修改题", "程序设计题"};
        for (int t = 0; t < 4; ++t)
            out.push_back({QStringLiteral("page %1 tab %2").arg(p).arg(t + 1), p, members[t], tabs[size_t(t)], Face::Tab,
                           QString::fromUtf8(names[t])});
    }
    out.push_back({"开始作答", 1, &w.Image3(), pics::StartAnswering, Face::Button, "开始作答"});
    struct Step {
        int index, page;
        ui::Twips place;
    };
    for (const Step& s : {Step{3, 2, pics::ToolNext}, Step{4, 2, pics::BottomNext}, Step{5, 3, pics::ToolPrevious},
                          Step{6, 3, pics::ToolNext}, Step{7, 3, pics::BottomPrevious}, Step{8, 3, pics::BottomNext},
                          Step{0, 4, pics::ToolPrevious}, Step{2, 4, pics::BottomPrevious}})
        out.push_back({QStringLiteral("Image9(%1)").arg(s.index), s.page, &w.Image9(s.index), s.place, Face::Button,
                       s.place.left == pics::ToolNext.left || s.place.left == pics::BottomNext.left ? "下一题" : "上一题"});
    for (int k = 0; k < 3; ++k) {
        out.push_back({QStringLiteral("Image5(%1)").arg(k), 2 + k, &w.Image5(k), pics::MaterialButton, Face::Button, "考生文件夹"});
        out.push_back({QStringLiteral("Image4(%1)").arg(k), 2 + k, &w.Image4(k), pics::LeaveButton, Face::Leave, "退出系统"});
    }
    // 查看原始素材: member 1 on 程序填空题, 2 on 程序修改题, 0 on 程序设计题.
    for (auto [index, page] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{0, 4}})
        out.push_back({QStringLiteral("Image6(%1)").arg(index), page, &w.Image6(index), pics::OriginalButton, Face::Button, "查看原始素材"});
    return out;
}

} // namespace

class ExamMainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        check::freshRun();
    }

    void theWindowAsDesigned() {
        Form43& w = trainingStart();
        QVERIFY(w.visible());
        QCOMPARE(w.Caption(), QStringLiteral("NCRE无纸化_二级C考试系统_姓名：模拟1，准考证号：358627415368"));
        QCOMPARE(w.window()->size(), QSize(963, 549));
        QVERIFY(w.window()->minimumSize() != w.window()->maximumSize()); // sizable
        QVERIFY(w.window()->windowFlags() & Qt::WindowCloseButtonHint);
        // The first show: every page visible, the 选择题 page on top.
        QCOMPARE(w.PageOnScreen(), 1);
        for (int p = 1; p <= 4; ++p) QVERIFY(!frameOf(p).isHidden());
        QCOMPARE(w.window()->childAt(ui::toPx(pics::StartAnswering).center()), &w.Image3());
        for (ui::TextBox* box : {&w.Text1(), &w.Text2(), &w.Text3()}) {
            QVERIFY(box->Locked());
            QCOMPARE(box->Font().face, QStringLiteral("宋体"));
            QCOMPARE(box->Font().points, 12.0);
            QCOMPARE(box->geometry(), ui::toPx(pics::TaskText));
        }
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(w.Command4(i).Caption(), QStringLiteral("试题分析"));
            QCOMPARE(w.Command4(i).BackColor(), ui::VbColor(0x0080C0FF));
            QVERIFY(!w.Command4(i).isHidden()); // the training road leaves them
        }
        for (ui::Label* l : {&w.Label1(), &w.Label2(), &w.Label3()}) {
            QCOMPARE(l->Caption(), QStringLiteral("分享软件"));
            QCOMPARE(l->ForeColor(), ui::VbColor(0x00800000));
            QVERIFY(l->Font().underline);
        }
    }

    // The boxes copy ExamStem(41..43) at load; a later change shows after the next load only.
    void theTasksAreASnapshotOfTheLoad() {
        Form43& w = trainingStart();
        auto& s = shell::Module1();
        QCOMPARE(w.Text1().Text(), s.ExamStem[41]);
        QCOMPARE(w.Text2().Text(), s.ExamStem[42]);
        QCOMPARE(w.Text3().Text(), s.ExamStem[43]);
        QVERIFY(w.Text2().Text().contains(QStringLiteral("modi1.c")));
        s.ExamStem[42] = QStringLiteral("另一道题");
        w.Hide();
        w.Show();
        QVERIFY(w.Text2().Text().contains(QStringLiteral("modi1.c")));
        w.Unload();
        w.Show();
        QCOMPARE(w.Text2().Text(), QStringLiteral("另一道题"));
        QCOMPARE(w.PageOnScreen(), 1);
    }

    // The load prepares the examinee folder before it writes the tasks, at every load.
    void theLoadPreparesTheExamineeFolderFirst() {
        class Watch : public ui::RecordingPlatform {
        public:
            QStringList taskAtFirstCall;
            bool folderExists(const QString& p) override {
                if (folderCalls.isEmpty()) taskAtFirstCall << form<Form43>().Text1().Text();
                return RecordingPlatform::folderExists(p);
            }
        };
        auto watch = std::make_unique<Watch>();
        Watch& rec = *watch;
        ui::setPlatform(std::move(watch));
        shell::Module1().ExamStem[41] = QStringLiteral("任务");
        form<Form43>().Show();
        QCOMPARE(rec.taskAtFirstCall, QStringList{"Text1"}); // the design text: not written yet
        QCOMPARE(rec.folderCalls.last(), QStringLiteral("cd c:\\wexam\\24010001"));
        QCOMPARE(form<Form43>().Text1().Text(), QStringLiteral("任务"));
        rec.folderCalls.clear();
        form<Form43>().Unload();
        form<Form43>().Hide(); // any reference loads it again
        QCOMPARE(rec.folderCalls.first(), QStringLiteral("exists c:\\wexam\\24010001"));
    }

    // Each hot spot lies at its place over a button drawn in its page's picture, transparent,
    // with the ordinary pointer and the button's words for assistive technology, and takes the
    // clicks there while its page is on screen.
    void everyHotSpotLiesOverItsDrawnButton() {
        trainingStart();
        Form43& w = form<Form43>();
        for (const Spot& s : hotSpots()) {
            showPage(s.page);
            const QRect r = ui::toPx(s.place);
            QVERIFY2(s.spot->geometry() == r, qPrintable(s.name));
            QVERIFY2(s.spot->parentWidget() == &frameOf(s.page), qPrintable(s.name));
            QVERIFY2(s.spot->Picture().isNull(), qPrintable(s.name));
            QVERIFY2(!s.spot->testAttribute(Qt::WA_SetCursor), qPrintable(s.name));
            QVERIFY2(s.spot->accessibleName() == s.words, qPrintable(s.name));
            QVERIFY2(w.window()->childAt(r.center()) == s.spot, qPrintable(s.name));
            const QColor face = s.face == Face::Leave ? pics::leaveFace() : pics::toolButtonFace();
            for (QPoint inside : {QPoint(r.left() + 3, r.center().y()), QPoint(r.right() - 3, r.center().y()),
                                  QPoint(r.center().x(), r.top() + 3), QPoint(r.center().x(), r.bottom() - 3)}) {
                const QColor c = pictureAt(s.page, inside);
                const QString where = s.name + QStringLiteral(": %1 at %2,%3").arg(c.name()).arg(inside.x()).arg(inside.y());
                if (s.face == Face::Tab) // a tab is no part of the bar's background
                    QVERIFY2(!near(c, pics::pageBackground(), 12), qPrintable(where));
                else // the face, or the caption's white strokes
                    QVERIFY2(near(c, face) || c.lightness() > 200, qPrintable(where));
            }
            if (s.face != Face::Tab) {
                QVERIFY2(pictureAt(s.page, QPoint(r.left() + 3, r.center().y())) == face, qPrintable(s.name));
                QVERIFY2(!near(pictureAt(s.page, QPoint(r.left() - 3, r.center().y())), face), qPrintable(s.name));
            }
        }
    }

    // The page's own tab is the highlighted one.
    void theOwnTabIsHighlighted() {
        trainingStart();
        for (int p = 1; p <= 4; ++p) {
            const auto tabs = pics::tabPlaces(ExamPage(p));
            for (int t = 1; t <= 4; ++t) {
                const QRect r = ui::toPx(tabs[size_t(t - 1)]);
                const QColor c = pictureAt(p, QPoint(r.left() + 4, r.bottom() - 6));
                QVERIFY2(near(c, pics::activeTabFace()) == (t == p), qPrintable(QStringLiteral("page %1 tab %2: %3").arg(p).arg(t).arg(c.name())));
            }
        }
    }

    // Greyed buttons, 工具箱 and the question numbers are drawn but take no click: there the
    // page picture itself lies on top.
    void drawnButtonsWithoutHotSpot() {
        trainingStart();
        Form43& w = form<Form43>();
        struct Drawn {
            const char* name;
            int page;
            QPoint at;
        };
        std::vector<Drawn> drawn = {
            {"上一题 greyed, tool row", 2, ui::toPx(pics::ToolPrevious).center()},
            {"上一题 greyed, bottom row", 2, ui::toPx(pics::BottomPrevious).center()},
            {"下一题 greyed, tool row", 4, ui::toPx(pics::ToolNext).center()},
            {"下一题 greyed, bottom row", 4, ui::toPx(pics::BottomNext).center()},
        };
        for (int p = 2; p <= 4; ++p) {
            drawn.push_back({"工具箱", p, ui::toPx(pics::ToolBox).center()});
            for (int n = 41; n <= 43; ++n) drawn.push_back({"a question number", p, pics::questionNumberCentre(n)});
        }
        for (const Drawn& d : drawn) {
            showPage(d.page);
            const QString where = QStringLiteral("%1 on page %2").arg(QString::fromUtf8(d.name)).arg(d.page);
            QVERIFY2(w.window()->childAt(d.at) == &pictureOf(d.page), qPrintable(where));
            QVERIFY2(!near(pictureAt(d.page, d.at + QPoint(-12, 0)), pics::pageBackground(), 12), qPrintable(where));
        }
        // The greyed face differs from a live one.
        QVERIFY(!near(pictureAt(2, ui::toPx(pics::ToolPrevious).topLeft() + QPoint(3, 3)), pics::toolButtonFace()));
    }

    // Where each tab and step button leads, from the page it lies on, and whether it closes the
    // analysis and steps windows.
    void tabsAndStepButtons_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("closes");
        const char* tabArrays[4] = {"Image16", "Image13", "Image14", "Image15"};
        for (int p = 1; p <= 4; ++p)
            for (int t = 1; t <= 4; ++t)
                QTest::addRow("page %d, %s(%d)", p, tabArrays[t - 1], p - 1) << p << tabArrays[t - 1] << p - 1 << t << (t == 1);
        struct Step {
            int index, from, to;
        };
        for (const Step& s : {Step{3, 2, 3}, Step{4, 2, 3}, Step{5, 3, 2}, Step{7, 3, 2}, Step{6, 3, 4}, Step{8, 3, 4},
                              Step{0, 4, 3}, Step{2, 4, 3}})
            QTest::addRow("page %d, Image9(%d)", s.from, s.index) << s.from << "Image9" << s.index << s.to << true;
        // Indexes without a member do nothing.
        for (int index : {1, 9, -1}) QTest::addRow("Image9 index %d", index) << 3 << "Image9" << index << 3 << false;
    }
    void tabsAndStepButtons() {
        QFETCH(int, from);
        QFETCH(QString, array);
        QFETCH(int, index);
        QFETCH(int, to);
        QFETCH(bool, closes);
        Form43& w = trainingStart();
        showPage(from);
        QCOMPARE(w.PageOnScreen(), from);
        openAnalysis();
        ui::Image* spot = nullptr;
        if (array == QLatin1String("Image16")) spot = &w.Image16(index);
        else if (array == QLatin1String("Image13")) spot = &w.Image13(index);
        else if (array == QLatin1String("Image14")) spot = &w.Image14(index);
        else if (array == QLatin1String("Image15")) spot = &w.Image15(index);
        else if (w.Image9_all().count(index)) spot = &w.Image9(index);
        if (spot) {
            QVERIFY(spot->isVisibleTo(w.window())); // on the page on screen
            check::click(spot);
        } else {
            w.Image9_Click(index);
        }
        QCOMPARE(w.PageOnScreen(), to);
        for (int p = 1; p <= 4; ++p) QCOMPARE(!frameOf(p).isHidden(), p == to);
        QCOMPARE(form<Form44>().loaded(), !closes);
        QCOMPARE(form<shell::Form45>().loaded(), !closes);
        QVERIFY(w.visible());
    }

    // 试题分析: the answer of the page's question in the one analysis window.
    void analysisShowsTheQuestionsAnswer() {
        Form43& w = trainingStart();
        const auto& s = shell::Module1();
        showPage(2);
        check::click(&w.Command4(1));
        QVERIFY(form<Form44>().visible());
        QCOMPARE(form<Form44>().Text1().Text(), s.ExamAnswerKey[41]);
        check::click(&w.Image14(1)); // the tab leaves it open
        QVERIFY(form<Form44>().visible());
        QCOMPARE(form<Form44>().Text1().Text(), s.ExamAnswerKey[41]);
        check::click(&w.Command4(2));
        QCOMPARE(form<Form44>().Text1().Text(), s.ExamAnswerKey[42]);
        check::click(&w.Image9(6)); // 下一题 closes it
        QVERIFY(!form<Form44>().loaded());
        check::click(&w.Command4(3));
        QCOMPARE(form<Form44>().Text1().Text(), s.ExamAnswerKey[43]);
        QVERIFY(w.visible());
    }

    // A paper without operation questions: empty tasks, an empty analysis.
    void aPaperWithoutOperationQuestions() {
        Form43& w = trainingStart(QStringLiteral("第2套"));
        QCOMPARE(w.Text1().Text(), QString());
        QCOMPARE(w.Text3().Text(), QString());
        w.Command4_Click(1);
        QCOMPARE(form<Form44>().Text1().Text(), QString());
    }

    void shareLinksOpenTheShareWindow_data() {
        QTest::addColumn<int>("page");
        QTest::newRow("程序填空题, Label3") << 2;
        QTest::newRow("程序修改题, Label2") << 3;
        QTest::newRow("程序设计题, Label1") << 4;
    }
    void shareLinksOpenTheShareWindow() {
        QFETCH(int, page);
        Form43& w = trainingStart();
        showPage(page);
        ui::Label* links[] = {&w.Label3(), &w.Label2(), &w.Label1()};
        ui::Label* link = links[page - 2];
        QVERIFY(link->isVisibleTo(w.window()));
        QCOMPARE(link->geometry(), ui::toPx(pics::shareLabelPlace(ExamPage(page))));
        check::click(link);
        QVERIFY(form<shell::Form48>().visible());
        QVERIFY(w.visible());
    }

    // The right button on a task shows the window's one-item menu, never the box's own; other
    // buttons show nothing.
    void rightButtonOnATaskShowsOnlyTheMenu() {
        Form43& w = trainingStart();
        QCOMPARE(w.popmenu().Caption(), QStringLiteral("快捷菜单"));
        QCOMPARE(w.popmenu().actions().size(), 1);
        QCOMPARE(w.popmenu().actions().first()->text(), QStringLiteral("禁止右键"));
        const QString before = w.Text2().Text();
        for (int p = 2; p <= 4; ++p) {
            showPage(p);
            ui::TextBox* boxes[] = {&w.Text1(), &w.Text2(), &w.Text3()};
            check::rightPress(*boxes[p - 2]);
            w.popmenu().hide();
        }
        QCOMPARE(w.popmenu().timesShown(), 3);
        w.popmenu().actions().first()->trigger(); // does nothing
        QCOMPARE(w.Text2().Text(), before);
        for (Qt::MouseButton b : {Qt::LeftButton, Qt::MiddleButton}) {
            QTest::mousePress(w.Text3().viewport(), b, Qt::NoModifier, QPoint(5, 5));
            QTest::mouseRelease(w.Text3().viewport(), b, Qt::NoModifier, QPoint(5, 5));
        }
        QCOMPARE(w.popmenu().timesShown(), 3);
    }

    // 开始作答 hands over to the choice part's start, at every click.
    void startAnsweringStartsTheChoicePartEachTime() {
        Form43& w = trainingStart();
        for (int time = 0; time < 2; ++time) {
            w.Show();
            check::click(&w.Image3());
            QVERIFY(form<Form38>().visible());
            QVERIFY(!w.visible());
            QCOMPARE(int(shell::Module1().CurrentQuestionNo), 1);
            QCOMPARE(form<Form38>().Text1().Text(), shell::Module1().ExamStem[1]);
        }
    }

    // 退出系统 ends the run: every window of it closes, the set chooser and the mode choice stay,
    // and the next start has a fresh clock, the new paper's tasks and a fresh sheet and report.
    void leavingClosesTheRunsWindows_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("程序填空题, Image4(0)") << 0;
        QTest::newRow("程序修改题, Image4(1)") << 1;
        QTest::newRow("程序设计题, Image4(2)") << 2;
    }
    void leavingClosesTheRunsWindows() {
        QFETCH(int, index);
        Form43& w = trainingStart();
        showPage(2 + index);
        check::markAnswered(41);
        form<Form1>().Label5(3).setCaption(QStringLiteral("C")); // a pick has loaded the report
        w.Command4_Click(1 + index);
        form<Form44>().Command3_Click(); // the steps window
        form<shell::Form9>().Load();
        form<Form11>().Load();
        form<Form25>().Load();
        form<Form38>().Load();

        check::click(&w.Image4(index));
        QCOMPARE(check::visibleNames(), QStringList{"Form33"});
        for (ui::Form* f : std::initializer_list<ui::Form*>{&w, &form<Form32>(), &form<Form15>(), &form<Form1>(),
                                                            &form<Form34>(), &form<Form44>(), &form<shell::Form45>(),
                                                            &form<Form11>(), &form<Form25>(), &form<Form38>()})
            QVERIFY2(!f->loaded(), qPrintable(f->name()));
        QVERIFY(form<Form10>().loaded());
        QVERIFY(form<shell::Form9>().loaded()); // no window of this run
        QCOMPARE(CurrentSet(), QStringLiteral("第1套"));
        check::settle();

        // The next start: a typed paper with its own tasks, a clock from the top, no marks.
        check::click(&form<shell::Form33>().Command4());
        form<Form10>().Combo1().lineEdit()->setText(QStringLiteral("全真模拟试题（第2套）"));
        check::click(&form<Form10>().Command2());
        QVERIFY(form<Form43>().Text1().Text().contains(QStringLiteral("BLANK92.C")));
        QCOMPARE(form<Form32>().Label5().Caption() + form<Form32>().Label3().Caption(), QStringLiteral("11960"));
        QVERIFY(form<Form15>().Label3(41).BackColor() != AnsweredBackColor);
        QCOMPARE(form<Form1>().Label5(3).Caption(), QString());
    }

    // The frame's close box puts the tasks away as the bar's "隐藏试题" does: the same window, on
    // the same page and with its analysis buttons as they were (hidden in an exam), comes back by
    // the bar. Without a bar on screen it leaves as 退出系统 does.
    void theCloseBoxPutsTheTasksAway_data() {
        QTest::addColumn<bool>("exam");
        QTest::newRow("training") << false;
        QTest::newRow("exam: analysis buttons hidden") << true;
    }
    void theCloseBoxPutsTheTasksAway() {
        QFETCH(bool, exam);
        Form43& w = trainingStart();
        if (exam) exam::runStart().hideMainWindowAnalysis();
        showPage(3);
        check::closeByFrame(w);
        check::settle();
        QVERIFY(w.loaded() && !w.visible());
        QCOMPARE(check::visibleNames(), QStringList{"Form32"});
        QCOMPARE(form<Form32>().Label6().Caption(), QStringLiteral("显示试题"));
        check::click(&form<Form32>().Label6()); // 显示试题
        QVERIFY(w.visible());
        QCOMPARE(w.PageOnScreen(), 3);
        for (int i = 1; i <= 3; ++i) QCOMPARE(w.Command4(i).isHidden(), exam);

        form<Form32>().Unload(); // no bar on screen: the way out
        check::closeByFrame(w);
        check::settle();
        QVERIFY(!w.loaded());
        QCOMPARE(check::visibleNames(), QStringList{"Form33"});
    }

    // A window the user has minimized comes back when the run opens it again: the choice window
    // by 开始作答 (after the bar's 显示试题), the hand-in sheet by the bar's check-list icon, the
    // analysis by 试题分析. And the close box, with the bar minimized, brings the bar back, the
    // way back to the tasks.
    void minimizedWindowsComeBackWhenOpened_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("开始作答: the choice window") << 0;
        QTest::newRow("the check-list icon: the hand-in sheet") << 1;
        QTest::newRow("试题分析: the analysis") << 2;
        QTest::newRow("the close box: the bar") << 3;
    }
    void minimizedWindowsComeBackWhenOpened() {
        QFETCH(int, kind);
        Form43& w = trainingStart();
        showPage(kind == 2 ? 2 : 1);
        Form32& bar = form<Form32>();
        const std::function<void()> open[] = {
            [&] {
                w.Show(); // as the bar's 显示试题 brings it
                check::click(&w.Image3());
            },
            [&] { check::click(&bar.Image3()); },
            [&] { check::click(&w.Command4(1)); },
            [&] { check::closeByFrame(w); },
        };
        ui::Form* opened[] = {&form<Form38>(), &form<Form15>(), &form<Form44>(), &bar};
        if (kind < 3) open[kind]();
        ui::Window* window = opened[kind]->window();
        QVERIFY(opened[kind]->visible());
        window->setWindowState(window->windowState() | Qt::WindowMinimized);
        QVERIFY(window->isMinimized());
        open[kind]();
        QVERIFY(opened[kind]->visible());
        QVERIFY2(!window->isMinimized(), qPrintable(opened[kind]->name()));
    }
};

NCRE_TEST_MAIN(ExamMainWindowTest)
#include "test_exam_main_window.moc"
