// "评析" of both test windows and the review window Form3: the guards, the review filled and the
// test window unloaded, the mended blanks of absent sections and of a chapter text without a
// table, "返回" and its routing, the number cells' review display, the close box, the share link
// and the menu, the design; and the whole road of a test from the main menu and back.

#include "support/chapter_test.h"
#include "support/harness.h"

#include "shell/main_menu.h"
#include "shell/popups.h"
#include "shell/share_contact.h"
#include "shell/state.h"
#include "tests/review/review_bank.h"
#include "tests/review/review_window.h"
#include "tests/scoring/marking.h"
#include "tests/window/test_bank.h"
#include "tests/window/test_window.h"

using namespace chaptertest;
using ui::form;

namespace {

using W = ChapterTestWindow;

int n() { return check::questionNo(); }
void setN(int v) { check::setQuestionNo(v); }
W& openFromMenu() { return check::openChapterTest(); }

// The test window of a chapter picked in Form4's list (a hand-over for a chapter of Form29).
W& testOf(const QString& chapter) {
    W& four = openFromMenu();
    four.Combo1().pickFromList(chapterBoxList().indexOf(chapter));
    return testWindow(isForm4Chapter(chapter) ? TestWindowId::Form4 : TestWindowId::Form29);
}

const ChapterScoringTable& tableOf(W& w) { return *scoringTables().find(w.id(), w.Combo1().Text()); }

// Answers by pattern, question 1 first: '+' the key, '-' another letter, '.' none, or a letter.
void answer(W& w, const QString& pattern) {
    const ChapterScoringTable* t = scoringTables().find(w.id(), w.Combo1().Text());
    for (int k = 1; k <= pattern.size(); ++k) {
        const QChar c = pattern[k - 1];
        if (c == u'.') continue;
        int option = c.unicode() - u'A';
        if (c == u'+' || c == u'-') option = t->key(k).at(0).unicode() - u'A' + (c == u'-' ? 1 : 0);
        setN(k);
        check::click(&w.Optbutton(option % 4));
    }
}

QString cells(Form3& f, ui::Label& (Form3::*cell)(int)) {
    QString out;
    for (int k = 1; k <= ReviewColumns; ++k) {
        const QString c = (f.*cell)(k).Caption();
        out += c.isEmpty() ? QStringLiteral(".") : c;
    }
    return out;
}

// The number cells' colours: R right, Y wrong, P pink, M the design magenta.
QString colours(Form3& f) {
    QString out;
    for (int k = 1; k <= ReviewColumns; ++k) {
        const ui::VbColor c = f.NumberCell(k).BackColor();
        out += c == RightColour ? u'R' : c == WrongColour ? u'Y' : c == UnansweredColour ? u'P' : c == DesignNumberColour ? u'M' : u'?';
    }
    return out;
}

QStringList resultTable(Form3& f) {
    QStringList out;
    for (int i = 1; i <= 4; ++i) out << f.NameCell(i).Caption() + QLatin1Char('=') + f.PercentCell(i).Caption();
    return out;
}

QString fill(const QString& head, QChar c) { return head + QString(ReviewColumns - head.size(), c); }

} // namespace

class ReviewWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init() { check::freshRun(); }
    void cleanup() { check::settle(); }

    // An empty chapter text stops "评析" with the window's own message.
    void theGuards_data() {
        QTest::addColumn<bool>("inForm4");
        QTest::addColumn<QString>("message");
        QTest::newRow("Form4: Form19, centred") << true << "你必须先选择测验章节！";
        QTest::newRow("Form29: Form46") << false << "你必须先选择测验评析项目！";
    }
    void theGuards() {
        QFETCH(bool, inForm4);
        QFETCH(QString, message);
        W& w = inForm4 ? static_cast<W&>(openFromMenu()) : static_cast<W&>(form<Form29>());
        w.Show();
        setN(2);
        check::click(&w.Optbutton(1));
        w.Combo1().setText(QString());
        check::click(&w.Command1());
        check::settle();
        if (inForm4) {
            QCOMPARE(form<shell::Form19>().Label1().Caption(), message);
            QCOMPARE(form<shell::Form19>().Label1().Alignment(), 2);
            QCOMPARE(check::visibleNames(), (QStringList{w.name(), "Form19"}));
        } else {
            QCOMPARE(form<shell::Form46>().Label1().Caption(), message);
            QCOMPARE(check::visibleNames(), (QStringList{w.name(), "Form46"}));
        }
        QVERIFY(!form<Form3>().loaded());
        QCOMPARE(w.AnswerLabel(2).Caption(), QStringLiteral("B"));
    }

    // The marking of a chapter: every cell the procedure writes, and the window unloaded.
    void aMarkingFillsTheReview_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("colours"); // questions 1..N
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("顺序结构, four sections")
            << "顺序结构" << "+-.++ ++-++ +++."
            << "RYPRRRRYRRRRRP" << QStringList{"赋值语句=50", "数据输出=71", "数据输入=100", "复合语句和空语句=50"}
            << "   你应该加强[赋值语句][复合语句和空语句]的学习和训练";
        QTest::newRow("程序设计基础, public basics, three sections")
            << "程序设计基础" << "+++++" << "RRRRR" << QStringList{"程序设计方法与风格=100", "结构化程序设计=100", "面向对象的程序设计=100", "="}
            << "   你本部分的学习可以过关了，向你表示祝贺！希望你继续努力。";
        QTest::newRow("函数, two sections, all right") << "函数" << "+++++" << "RRRRR"
                                                     << QStringList{"函数的定义和调用=100", "函数之间数据的传递=100", "=", "="}
                                                     << "   你本章的学习已达到优秀水平，向你表示祝贺！";
        QTest::newRow("数组, nothing answered") << "数组" << "" << QString(21, u'P') << QStringList{"一维数组=0", "二维数组=0", "=", "="}
                                              << "   你应该加强[一维数组][二维数组]的学习和训练";
    }
    void aMarkingFillsTheReview() {
        QFETCH(QString, chapter);
        QFETCH(QString, pattern);
        QFETCH(QString, colours);
        QFETCH(QStringList, results);
        QFETCH(QString, verdict);
        W& w = testOf(chapter);
        const ChapterScoringTable& t = tableOf(w);
        answer(w, pattern.remove(u' '));
        setN(30); // a letter beyond N is copied, but not marked
        check::click(&w.Optbutton(3));
        QString grid;
        for (int k = 1; k <= GridColumns; ++k) grid += w.AnswerLabel(k).Caption().isEmpty() ? QStringLiteral(".") : w.AnswerLabel(k).Caption();

        check::click(&w.Command1());
        check::settle();
        Form3& f = form<Form3>();
        QCOMPARE(check::visibleNames(), QStringList{"Form3"});
        QVERIFY(!w.loaded());
        QCOMPARE(f.Text2().Text(), QString(22, QChar(0x3000)) + QStringLiteral("说明：单击题号可查看该题的试题评析！"));
        QCOMPARE(f.Text2().Alignment(), 2);
        QCOMPARE(f.Text2().FontSize(), 20.0);
        QCOMPARE(f.Text2().Font().face, QStringLiteral("宋体"));
        QCOMPARE(f.Label2().Caption(), chapter);
        QCOMPARE(cells(f, &Form3::AnswerCell), grid);
        QCOMPARE(cells(f, &Form3::KeyCell), fill(t.keys, u'.'));
        QCOMPARE(::colours(f), fill(colours, u'M')); // cells after N keep the design colour
        QCOMPARE(resultTable(f), results);
        QCOMPARE(f.Text1().Text(), verdict);
    }

    void blanksPassTheGuardAndFindNoTable() {
        W& w = form<Form29>();
        w.Show();
        w.Combo1().setText(QStringLiteral("   "));
        check::click(&w.Command1());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form3"});
        QCOMPARE(form<Form3>().Label2().Caption(), QStringLiteral("   "));
        QVERIFY(!w.loaded());
    }

    // A chapter of two sections after one of four: the figures of sections 3 and 4 go with their
    // names. Then a typed text without a table: the whole result table and the verdict go, so no
    // other chapter's result stands under the new title; the colours stay as they were.
    void nothingOfAnEarlierReviewStaysUnderANewTitle() {
        W& first = testOf(QStringLiteral("顺序结构"));
        answer(first, QStringLiteral("++++++++++++++"));
        check::click(&first.Command1());
        Form3& f = form<Form3>();
        QCOMPARE(resultTable(f).last(), QStringLiteral("复合语句和空语句=100"));
        check::click(&f.Command5());
        W& again = form<Form4>();
        again.Combo1().pickFromList(chapterBoxList().indexOf(QStringLiteral("字符型数据")));
        answer(again, QStringLiteral("+-"));
        check::click(&again.Command1());
        QCOMPARE(resultTable(f), (QStringList{"字符型常量和变量=14", "字符的输入和输出=0", "=", "="}));
        QCOMPARE(colours(f), fill(QStringLiteral("RYPPPPPPPP"), u'P'));

        check::click(&f.Command5());
        W& typed = form<Form4>();
        typed.Combo1().setText(QStringLiteral("指针 "));
        setN(1);
        check::click(&typed.Optbutton(0));
        check::click(&typed.Command1());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form3"});
        QVERIFY(!typed.loaded());
        QCOMPARE(f.Label2().Caption(), QStringLiteral("指针 "));
        QCOMPARE(resultTable(f), (QStringList{"=", "=", "=", "="}));
        QCOMPARE(f.Text1().Text(), QString());
        QCOMPARE(cells(f, &Form3::KeyCell), fill(QString(), u'.'));
        QCOMPARE(cells(f, &Form3::AnswerCell), fill(QStringLiteral("A"), u'.'));
        QCOMPARE(colours(f), fill(QString(), u'P')); // pink from "返回", not written
        QCOMPARE(f.Text2().Alignment(), 2);
    }

    // The title box widens for the longest chapter names and gives its width back after them.
    void theTitleShowsWhole() {
        Form3& f = form<Form3>();
        const QRect designed = ui::toPx({5280, 240, 2895, 375});
        QCOMPARE(f.Label2().geometry(), designed);
        for (const QString& chapter : {QStringLiteral("C语言中用户标识符的作用域和存储类"), QStringLiteral("指针")}) {
            W& w = testOf(chapter);
            check::click(&w.Command1());
            QCOMPARE(f.Label2().Caption(), chapter);
            QVERIFY(f.Label2().CaptionFits());
            QCOMPARE(f.Label2().pos(), designed.topLeft());
            QVERIFY(f.Label2().geometry().right() < f.Frame1().width());
            if (chapter == QStringLiteral("指针")) QCOMPARE(f.Label2().geometry(), designed);
            check::click(&f.Command5());
            check::click(&testWindow(w.id()).Command2());
        }
    }

    void typedMarkupShowsAsTyped() {
        W& w = openFromMenu();
        w.Combo1().setText(QStringLiteral("<b>x</b>"));
        check::click(&w.Command1());
        QCOMPARE(form<Form3>().Label2().Caption(), QStringLiteral("<b>x</b>"));
        QCOMPARE(form<Form3>().Label2().textFormat(), Qt::PlainText);
    }

    // "返回": the number cells turn pink, everything else stays, and the test window that holds
    // the reviewed chapter comes back loaded afresh.
    void backGoesToTheWindowOfTheChapter_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("window");
        for (const TestChapter& c : testChapters())
            QTest::newRow(qPrintable(c.name)) << c.name << false << windowName(c.window);
        QTest::newRow("指针 typed in Form4") << "指针" << true << "Form4";
        QTest::newRow("函数 with a trailing blank") << "函数 " << true << "Form29";
        QTest::newRow("small c") << "c程序设计的初步知识" << true << "Form29";
    }
    void backGoesToTheWindowOfTheChapter() {
        QFETCH(QString, chapter);
        QFETCH(bool, typed);
        QFETCH(QString, window);
        W& w = typed ? static_cast<W&>(openFromMenu()) : testOf(chapter);
        if (typed) w.Combo1().setText(chapter);
        answer(w, QStringLiteral("AB."));
        setN(3);
        check::click(&w.Command1());
        Form3& f = form<Form3>();
        f.Text1().setText(QStringLiteral("我写的字")); // the verdict box is editable and read by nothing
        const QString answers = cells(f, &Form3::AnswerCell), keys = cells(f, &Form3::KeyCell), verdict = f.Text1().Text();
        const QStringList results = resultTable(f);
        check::click(&f.Command5());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{window});
        QVERIFY(f.loaded());
        QCOMPARE(colours(f), fill(QString(), u'P'));
        QCOMPARE(f.Label2().Caption(), chapter);
        QCOMPARE(cells(f, &Form3::AnswerCell), answers);
        QCOMPARE(cells(f, &Form3::KeyCell), keys);
        QCOMPARE(resultTable(f), results);
        QCOMPARE(f.Text1().Text(), verdict);
        W& back = window == QStringLiteral("Form4") ? static_cast<W&>(form<Form4>()) : form<Form29>();
        QCOMPARE(back.Combo1().Text(), window == QStringLiteral("Form4") ? QStringLiteral("程序设计基本概念") : QString());
        QCOMPARE(back.Text2().Text(), W::designNotice());
        for (int k = 1; k <= GridColumns; ++k) QCOMPARE(back.AnswerLabel(k).Caption(), QString());
        QCOMPARE(n(), 0); // a test window loaded afresh starts before its first question
    }

    // A twin that a hand-over hid comes back as it was left.
    void backShowsAHiddenTwinAsItWas() {
        W& four = openFromMenu();
        four.Combo1().pickFromList(chapterBoxList().indexOf(QStringLiteral("选择结构")));
        answer(four, QStringLiteral("AB"));
        four.Combo1().pickFromList(chapterBoxList().indexOf(QStringLiteral("位运算")));
        W& twentyNine = form<Form29>();
        twentyNine.Combo1().setText(QStringLiteral("指针")); // typed: the review's way back is Form4
        check::click(&twentyNine.Command1());
        check::click(&form<Form3>().Command5());
        QCOMPARE(check::visibleNames(), QStringList{"Form4"});
        QCOMPARE(four.Combo1().Text(), QStringLiteral("位运算"));
        QCOMPARE(four.AnswerLabel(2).Caption(), QStringLiteral("B"));
    }

    void cellsAfterNAreMagentaOnlyUntilTheFirstBack() {
        W& w = testOf(QStringLiteral("函数"));
        check::click(&w.Command1());
        Form3& f = form<Form3>();
        QCOMPARE(colours(f), fill(QStringLiteral("PPPPP"), u'M'));
        check::click(&f.Command5());
        W& again = form<Form4>();
        again.Combo1().pickFromList(chapterBoxList().indexOf(QStringLiteral("函数")));
        answer(again, QStringLiteral("+"));
        check::click(&again.Command1());
        QCOMPARE(colours(f), fill(QStringLiteral("RPPPP"), u'P'));
    }

    // A number cell shows its question of the reviewed chapter; without a record only the format
    // changes.
    void numberCellsShowTheirReview() {
        W& w = testOf(QStringLiteral("数组"));
        check::click(&w.Command1());
        Form3& f = form<Form3>();
        const QString help = f.Text2().Text();
        check::click(&f.NumberCell(25)); // no record: the help line stays, in the review format
        QCOMPARE(f.Text2().Text(), help);
        QCOMPARE(f.Text2().Alignment(), 0);
        QCOMPARE(f.Text2().FontSize(), 10.0);
        QCOMPARE(f.Text2().Font().face, QStringLiteral("宋体"));
        for (int k = 1; k <= 21; ++k) {
            check::click(&f.NumberCell(k));
            QCOMPARE(f.Text2().Text(), *reviewBank().lookup(QStringLiteral("数组"), k));
            QVERIFY(f.Text2().Text().startsWith(QString::number(k) + QLatin1Char('.')));
            QCOMPARE(f.Text2().Alignment(), 0);
        }
        const QString last = f.Text2().Text();
        for (int k = 22; k <= 40; ++k) {
            check::click(&f.NumberCell(k));
            QCOMPARE(f.Text2().Text(), last);
        }
        check::click(&f.NumberCell(21));
        QCOMPARE(f.Text2().Text(), last); // the same cell twice: the same text
        // The answer and key cells have no click.
        f.Text2().setText(QStringLiteral("x"));
        check::click(&f.AnswerCell(1));
        check::click(&f.KeyCell(1));
        QCOMPARE(f.Text2().Text(), QStringLiteral("x"));
    }

    void aTitleOfNoChapterFindsNoRecord() {
        W& w = openFromMenu();
        w.Combo1().setText(QStringLiteral("C程序设计的初步知识 "));
        check::click(&w.Command1());
        Form3& f = form<Form3>();
        const QString help = f.Text2().Text();
        for (int k : {1, 2, 19}) {
            check::click(&f.NumberCell(k));
            QCOMPARE(f.Text2().Text(), help);
            QCOMPARE(f.Text2().FontSize(), 10.0);
        }
    }

    // The close box unloads the review and, as "返回" would, brings back the test window.
    void theCloseBoxBringsTheTestBack_data() {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("window");
        QTest::newRow("指针") << "指针" << "Form4";
        QTest::newRow("数据结构与算法") << "数据结构与算法" << "Form29";
    }
    void theCloseBoxBringsTheTestBack() {
        QFETCH(QString, chapter);
        QFETCH(QString, window);
        W& w = testOf(chapter);
        check::click(&w.Command1());
        check::closeByFrame(form<Form3>());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{window});
        QVERIFY(!form<Form3>().loaded());
    }

    void shareLinkMenuAndBoxes() {
        W& w = testOf(QStringLiteral("文件"));
        check::click(&w.Command1());
        Form3& f = form<Form3>();
        check::click(&f.Label106());
        QCOMPARE(check::visibleNames(), (QStringList{"Form3", "Form48"}));
        QTest::mouseClick(f.Text2().viewport(), Qt::LeftButton);
        QTest::mouseClick(f.Text2().viewport(), Qt::MiddleButton);
        QCOMPARE(f.popmenu().timesShown(), 0);
        check::rightPress(f.Text2());
        QCOMPARE(f.popmenu().timesShown(), 1);
        QCOMPARE(f.popmenu().actions().size(), 1);
        QCOMPARE(f.popmenu().actions().first()->text(), QStringLiteral("内容不可改动"));
        f.popmenu().close();
        QVERIFY(f.Text2().Locked());
        QVERIFY(!f.Text1().Locked());
    }

    // The design: the window, the grid's names by question (irregular in 1..5 and 34..40, and
    // other than the test window's from 34 on) and places, the result table.
    void theDesign_data() {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("key");
        const QList<std::tuple<int, const char*, const char*, const char*>> rows = {
            {1, "Label3", "Label9", "Label99"},       {2, "Label5", "Label4", "Label100"},     {3, "Label7", "Label6", "Label101"},
            {4, "Label11", "Label12", "Label102"},    {5, "Label13", "Label14", "Label103"},   {6, "Label15", "Label16", "Label98"},
            {21, "Label45", "Label46", "Label83"},    {33, "Label69", "Label70", "Label71"},   {34, "Label143", "Label144", "Label142"},
            {35, "Label147", "Label148", "Label146"}, {36, "Label162", "Label163", "Label161"}, {37, "Label166", "Label167", "Label165"},
            {38, "Label170", "Label171", "Label169"}, {39, "Label174", "Label175", "Label173"}, {40, "Label178", "Label179", "Label177"}};
        for (const auto& [q, number, answer, key] : rows)
            QTest::newRow(qPrintable(QString::number(q))) << q << number << answer << key;
    }
    void theDesign() {
        QFETCH(int, question);
        QFETCH(QString, number);
        QFETCH(QString, answer);
        QFETCH(QString, key);
        Form3& f = form<Form3>();
        QCOMPARE(f.Caption(), QStringLiteral(" 评析"));
        QCOMPARE(f.window()->size(), ui::toPx({0, 0, 11565, 7305}).size());
        QCOMPARE(f.window()->minimumSize(), f.window()->maximumSize());
        const int left = 1440 + 240 * (question - 1);
        const QList<std::tuple<QString, ui::Label*, int>> cellsOf = {
            {number, &f.NumberCell(question), 360}, {answer, &f.AnswerCell(question), 600}, {key, &f.KeyCell(question), 840}};
        for (const auto& [name, cell, top] : cellsOf) {
            QCOMPARE(f.Frame3().findChild<ui::Label*>(name), cell);
            QCOMPARE(cell->geometry(), ui::toPx({left, top, 255, 255}));
            QCOMPARE(cell->Alignment(), 2);
        }
        QCOMPARE(f.NumberCell(question).Caption(), QString::number(question));
        QCOMPARE(f.NumberCell(question).BackColor(), 0x00FF00FFu);
        QCOMPARE(f.AnswerCell(question).BackColor(), 0x00C0E0FFu);
        QCOMPARE(f.KeyCell(question).BorderStyle(), 1);
        QCOMPARE(f.Text2().Text(), QStringLiteral("Text2"));
        QCOMPARE(f.Label1().Caption(), QStringLiteral("本次测验评析项目："));
        QCOMPARE(f.Label2().Caption(), QString());
        QCOMPARE(f.Label105().Caption(),
                 QStringLiteral("说明：题号底纹为红色----表示做对的题；黄色----表示做错的题；粉色----表示未做的题或无题"));
        QCOMPARE(f.Label153().geometry(), ui::toPx({2280, 1920, 2400, 375})); // reaching to Label157
        QCOMPARE(f.Label155().geometry(), ui::toPx({6360, 1920, 2400, 375}));
        QCOMPARE(f.Label158().geometry(), ui::toPx({4680, 2400, 1095, 375}));
        QCOMPARE(f.Label160().geometry(), ui::toPx({8760, 2400, 1095, 375}));
        QCOMPARE(f.Label160().ForeColor(), 0x000000FFu);
        QCOMPARE(f.Command5().Caption(), QStringLiteral("返回"));
        QCOMPARE(f.Label106().Caption(), QStringLiteral("分享软件"));
    }

    // The road of an examinee: the menu, a chapter handed over to Form29, answers, "评析", a
    // question reviewed, "返回" to the test, "返回" to the menu.
    void theWholeRoad() {
        W& four = openFromMenu();
        QCOMPARE(check::visibleNames(), QStringList{"Form4"});
        four.Combo1().pickFromList(chapterBoxList().indexOf(QStringLiteral("软件工程基础")));
        W& w = form<Form29>();
        QCOMPARE(check::visibleNames(), QStringList{"Form29"});
        const ChapterScoringTable& t = tableOf(w);
        for (int k = 1; k <= 4; ++k) {
            check::click(&w.cmd(1));
            QCOMPARE(w.Text2().Text(), chapterTestBank().record(w.id(), QStringLiteral("软件工程基础"), k)->stem);
            const int key = t.key(k).at(0).unicode() - u'A';
            check::click(&w.Optbutton(k == 2 ? (key + 1) % 4 : key));
        }
        check::click(&w.Command1());
        check::settle();
        Form3& f = form<Form3>();
        QCOMPARE(check::visibleNames(), QStringList{"Form3"});
        QCOMPARE(colours(f), fill(QStringLiteral("RYRR") + QString(14, u'P'), u'M'));
        QCOMPARE(resultTable(f), (QStringList{"软件工程基本概念=50", "结构化分析方法与设计方法=0", "软件测试与程序调试=0", "="}));
        QCOMPARE(f.Text1().Text(), QStringLiteral("   你应该加强[软件工程基本概念][结构化分析方法与设计方法][软件测试与程序调试]的学习和训练"));
        check::click(&f.NumberCell(2));
        QCOMPARE(f.Text2().Text(), *reviewBank().lookup(QStringLiteral("软件工程基础"), 2));
        QVERIFY(f.Text2().Text().endsWith(QStringLiteral("正确答案：") + t.key(2)));
        check::click(&f.Command5());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form29"});
        check::click(&form<Form29>().Command2());
        check::settle();
        QCOMPARE(check::visibleNames(), QStringList{"Form59"});
        QCOMPARE(check::loadedNames(), QStringList{"Form59"});
    }
};

NCRE_TEST_MAIN(ReviewWindowTest)
#include "test_review_window.moc"
