#include "main_pictures.h"

#include "exam/entry/picture_canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace exam::pictures {

namespace {

// The palette of the exam client's screens.
const QColor Body(234, 242, 250);
const QColor Strip(222, 234, 248);
const QColor Edge(176, 200, 228);
const QColor Ink(30, 40, 60);
const QColor Muted(96, 110, 130);
const QColor Dark(11, 62, 130);
const QColor Face(38, 116, 206);
const QColor LeaveRed(196, 52, 44);
const QColor Accent(245, 166, 35);
const QColor InactiveTab(205, 222, 242);
const QColor GreyFace(214, 219, 226);
const QColor GreyInk(150, 156, 166);

QFont font(const char* face, double points, bool bold = false) { return pictureFont(face, points, bold); }

const char* const TabNames[4] = {"选择题", "程序填空题", "程序修改题", "程序设计题"};

// A page picture, addressed in pixels of the page it lies on.
class Page : public Canvas {
public:
    explicit Page(const ui::Twips& place) : Canvas(place) { p().fillRect(window(), Body); }

    // The tab bar: the four tabs at their places, the page's own one highlighted and joined to
    // the line under the bar; the subject at the right.
    void tabBar(ExamPage page) {
        const auto places = tabPlaces(page);
        const int own = int(page) - 1;
        const QRect first = ui::toPx(places[0]);
        const int lineTop = first.bottom() + 1;
        QLinearGradient band(0, window().top(), 0, lineTop);
        band.setColorAt(0, Body);
        band.setColorAt(1, QColor(214, 228, 244));
        p().fillRect(QRect(window().left(), window().top(), window().width(), lineTop - window().top()), band);
        for (int i = 0; i < 4; ++i)
            if (i != own) tab(ui::toPx(places[size_t(i)]), QString::fromUtf8(TabNames[i]), false);
        tab(ui::toPx(places[size_t(own)]), QString::fromUtf8(TabNames[own]), true);
        p().fillRect(QRect(window().left(), lineTop, window().width(), 3), Face);
        const int titleLeft = ui::toPx(places[3]).right() + 24;
        text(QRect(titleLeft, first.top() + 6, window().right() - titleLeft - 14, 22),
             QStringLiteral("全国计算机等级考试 · 模拟考试系统"), font("黑体", 11, true), Dark, Qt::AlignRight | Qt::AlignVCenter);
        text(QRect(titleLeft, first.top() + 27, window().right() - titleLeft - 14, 18),
             QStringLiteral("二级C语言程序设计 · 无纸化考试模拟"), font("宋体", 9), Muted, Qt::AlignRight | Qt::AlignVCenter);
    }

    void tab(const QRect& r, const QString& name, bool active) {
        QPainterPath shape;
        const QRectF f = QRectF(r).adjusted(0.5, 0.5, -0.5, 8);
        shape.addRoundedRect(f, 7, 7);
        p().save();
        p().setClipRect(QRect(r.left(), r.top(), r.width(), r.height()));
        if (active) {
            QLinearGradient g(0, r.top(), 0, r.bottom());
            g.setColorAt(0, Face.lighter(118));
            g.setColorAt(1, Face);
            p().fillPath(shape, g);
            p().fillRect(QRect(r.left() + 7, r.top(), r.width() - 14, 3), Accent);
        } else {
            p().fillPath(shape, InactiveTab);
            p().setPen(QPen(Edge, 1));
            p().drawPath(shape);
        }
        p().restore();
        const QRect label = r.adjusted(0, 2, 0, 0);
        text(label, name, font("黑体", active ? 12 : 11, true), active ? Qt::white : Dark, Qt::AlignCenter);
    }

    // A drawn button; greyed, a pale face with grey letters.
    void button(const ui::Twips& place, const QString& caption, bool greyed = false) {
        Canvas::button(place, caption, 10.5, greyed ? GreyFace : Face, greyed ? GreyInk : QColor(Qt::white));
    }

    // A step button with its arrow: ◀ 上一题 or 下一题 ▶.
    void stepButton(const ui::Twips& place, bool next, bool greyed) {
        button(place, QString(), greyed);
        const QRect r = ui::toPx(place);
        const QColor ink = greyed ? GreyInk : QColor(Qt::white);
        const QString caption = next ? QStringLiteral("下一题") : QStringLiteral("上一题");
        const QRect words = next ? r.adjusted(8, 0, -18, 0) : r.adjusted(18, 0, -8, 0);
        text(words, caption, font("黑体", 10.5, !greyed), ink, Qt::AlignCenter);
        const qreal x = next ? r.right() - 14 : r.left() + 14, y = r.center().y() + 0.5;
        const qreal d = next ? 1 : -1;
        QPainterPath arrow;
        arrow.moveTo(x + 4 * d, y);
        arrow.lineTo(x - 2 * d, y - 5);
        arrow.lineTo(x - 2 * d, y + 5);
        arrow.closeSubpath();
        p().fillPath(arrow, ink);
    }

    // A strip across the page between two heights, with an edge line on the side of the task area.
    void strip(int top, int bottom, bool edgeBelow) {
        p().fillRect(QRect(window().left(), top, window().width(), bottom - top), Strip);
        p().setPen(Edge);
        const int y = edgeBelow ? bottom - 1 : top;
        p().drawLine(window().left(), y, window().right(), y);
    }

    // The question numbers of the operation part, the page's own one circled in the highlight.
    void questionNumbers(int own) {
        const int centreY = questionNumberCentre(41).y();
        text(QRect(window().left() + 12, centreY - 10, 60, 20), QStringLiteral("试题号："), font("黑体", 10.5, true), Ink);
        for (int n = 41; n <= 43; ++n) {
            const QPointF c = QPointF(questionNumberCentre(n)) + QPointF(0, 0.5);
            p().setPen(QPen(n == own ? Face.darker(130) : Edge, n == own ? 2 : 1));
            p().setBrush(n == own ? Face : QColor(Qt::white));
            p().drawEllipse(c, 13, 13);
            text(QRect(int(c.x()) - 13, int(c.y()) - 13, 27, 27), QString::number(n), font("黑体", 10.5, n == own),
                 n == own ? Qt::white : Ink, Qt::AlignCenter);
        }
    }

};

QPixmap choicePage() {
    Page pg(ChoicePagePicture);
    pg.tabBar(ExamPage::Choice);
    const QRect area = pg.window();
    const QRect start = ui::toPx(StartAnswering);

    // A white card around the start button and the rules.
    const QRect card(start.center().x() - 330, 88, 660, 400);
    pg.p().setPen(QPen(Edge, 1));
    pg.p().setBrush(Qt::white);
    pg.p().drawRoundedRect(QRectF(card).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    pg.text(QRect(card.left(), card.top() + 14, card.width(), 28), QStringLiteral("选择题"), font("黑体", 15, true), Dark,
            Qt::AlignCenter);
    pg.text(QRect(card.left() + 30, start.top() - 44, card.width() - 60, 36),
            QStringLiteral("选择题部分共40题，每题1分。请单击“开始作答”按钮，进入选择题作答。"), font("宋体", 10.5), Ink,
            Qt::AlignCenter);
    pg.button(StartAnswering, QStringLiteral("开始作答"), false);

    // The rules of the choice part, under a heading strip.
    const QRect rules(card.left() + 40, start.bottom() + 34, card.width() - 80, 170);
    pg.p().fillRect(QRect(rules.left(), rules.top(), rules.width(), 30), QColor(255, 244, 214));
    pg.p().fillRect(QRect(rules.left(), rules.top(), 4, 30), Accent);
    pg.text(QRect(rules.left() + 14, rules.top(), rules.width() - 20, 30), QStringLiteral("注意事项"), font("黑体", 11, true),
            QColor(140, 80, 0));
    const QString lines[3] = {
        QStringLiteral("1. 选择题作答时键盘被锁定，只能使用鼠标选择答案。"),
        QStringLiteral("2. 选择题部分只能进入一次，退出后不能再次进入。"),
        QStringLiteral("3. 选择题部分不单独计时，与操作题共用考试时间。"),
    };
    int y = rules.top() + 44;
    for (const QString& l : lines) {
        pg.text(QRect(rules.left() + 14, y, rules.width() - 20, 26), l, font("宋体", 10.5), Ink);
        y += 34;
    }

    // The footer ends where the window's client area does (the picture reaches a little below).
    const int visibleBottom = ui::twipsToPx(WindowClientHeight);
    const QRect foot(area.left(), visibleBottom - 24, area.width(), 24);
    pg.p().fillRect(foot, Strip);
    pg.p().setPen(Edge);
    pg.p().drawLine(foot.topLeft(), foot.topRight());
    pg.text(foot.adjusted(14, 0, -14, 0), QStringLiteral("二级C语言程序设计 · 模拟考试"), font("宋体", 9), Muted);
    pg.text(foot.adjusted(14, 0, -14, 0), QStringLiteral("本界面仅供练习，不代表正式考试系统"), font("宋体", 9), Muted,
            Qt::AlignRight | Qt::AlignVCenter);
    return pg.done();
}

QPixmap operationPage(ExamPage page) {
    Page pg(OperationPagePicture);
    pg.tabBar(page);
    const QRect task = ui::toPx(TaskText);
    const QRect tool = ui::toPx(ToolPrevious);

    // The tool row.
    pg.strip(tool.top() - 8, task.top(), true);
    const bool first = page == ExamPage::FillIn, last = page == ExamPage::Design;
    pg.stepButton(ToolPrevious, false, first);
    pg.stepButton(ToolNext, true, last);
    pg.button(ToolBox, QStringLiteral("工具箱"));
    pg.button(MaterialButton, QStringLiteral("考生文件夹"));
    pg.button(OriginalButton, QStringLiteral("查看原始素材"));
    pg.leaveButton(LeaveButton, LeaveRed, 10.5);

    // The task area, which the task text box covers.
    pg.p().fillRect(QRect(task.left(), task.top(), task.width(), task.height()), Qt::white);

    // The bottom row.
    pg.strip(task.bottom() + 1, pg.window().bottom() + 1, false);
    pg.questionNumbers(40 + int(page) - 1);
    pg.stepButton(BottomPrevious, false, first);
    pg.stepButton(BottomNext, true, last);
    return pg.done();
}

} // namespace

std::array<ui::Twips, 4> tabPlaces(ExamPage page) {
    switch (page) {
    case ExamPage::Choice:
        return {{{0, 120, 1575, 735}, {1680, 120, 1815, 735}, {3720, 120, 1815, 735}, {5640, 120, 1935, 735}}};
    case ExamPage::FillIn:
        return {{{0, 120, 1455, 735}, {1560, 120, 2055, 735}, {3720, 120, 1815, 735}, {5640, 120, 1815, 735}}};
    case ExamPage::Modify:
        return {{{0, 120, 1455, 735}, {1680, 120, 1815, 735}, {3600, 120, 2055, 735}, {5640, 120, 1815, 735}}};
    case ExamPage::Design:
        break;
    }
    return {{{0, 120, 1455, 735}, {1680, 120, 1815, 735}, {3720, 120, 1815, 735}, {5640, 120, 1935, 735}}};
}

QPoint questionNumberCentre(int n) { return {90 + 36 * (n - 41), ui::toPx(BottomNext).center().y()}; }

ui::Twips analysisButtonPlace(ExamPage page) {
    return page == ExamPage::Design ? ui::Twips{7920, 7680, 1095, 375} : ui::Twips{7560, 7680, 1095, 375};
}

ui::Twips shareLabelPlace(ExamPage page) {
    return page == ExamPage::Design ? ui::Twips{9720, 7800, 735, 255} : ui::Twips{9600, 7800, 735, 255};
}

QColor toolButtonFace() { return Face; }
QColor leaveFace() { return LeaveRed; }
QColor activeTabFace() { return Face; }
QColor pageBackground() { return Body; }

QPixmap pagePicture(ExamPage page) { return page == ExamPage::Choice ? choicePage() : operationPage(page); }

} // namespace exam::pictures
