#include "entry_pictures.h"

#include "examinee.h"
#include "picture_canvas.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace exam::pictures {

namespace {

const QColor BandDark(11, 62, 130);
const QColor BandLight(33, 116, 196);
const QColor Body(234, 242, 250);
const QColor CardEdge(176, 200, 228);
const QColor CardHead(220, 234, 247);
const QColor Ink(30, 40, 60);
const QColor Muted(96, 110, 130);
const QColor Face(38, 116, 206);
const QColor LeaveFace(196, 52, 44);
// The labels of the windows keep the system's default colours; the fields under them match.
const QColor FieldGrey = ui::toQColor(ui::color::ButtonFace);

constexpr int BandHeight = 56;

QFont font(const char* face, double points, bool bold = false) { return pictureFont(face, points, bold); }

// A picture of the entry: the client's screen, cards, fields and figures on the common canvas.
class EntryCanvas : public Canvas {
public:
    using Canvas::Canvas;

    // The screen of the exam client: title band, body, footer line.
    void screen(const QString& title, const QString& subtitle) {
        p().fillRect(window(), Body);
        QLinearGradient band(0, window().top(), 0, window().top() + BandHeight);
        band.setColorAt(0, BandLight);
        band.setColorAt(1, BandDark);
        p().fillRect(QRect(window().left(), window().top(), window().width(), BandHeight), band);
        p().fillRect(QRect(window().left(), window().top() + BandHeight, window().width(), 3), QColor(245, 166, 35));
        emblem(QRect(window().left() + 18, window().top() + 9, 38, 38));
        text(QRect(window().left() + 66, window().top() + 6, 520, 26), title, font("黑体", 15, true), Qt::white);
        text(QRect(window().left() + 66, window().top() + 31, 520, 18), subtitle, font("黑体", 9), QColor(205, 225, 248));
        const QRect foot(window().left(), window().bottom() - 25, window().width(), 26);
        p().fillRect(foot, QColor(214, 228, 243));
        p().setPen(CardEdge);
        p().drawLine(foot.topLeft(), foot.topRight());
        text(foot.adjusted(18, 0, -18, 0), QStringLiteral("二级C语言程序设计 · 模拟考试"), font("宋体", 9), Muted);
        text(foot.adjusted(18, 0, -18, 0), QStringLiteral("本界面仅供练习，不代表正式考试系统"), font("宋体", 9), Muted,
             Qt::AlignRight | Qt::AlignVCenter);
    }

    // Our mark: a screen with a "C" on it.
    void emblem(const QRect& r) {
        p().setPen(Qt::NoPen);
        p().setBrush(QColor(255, 255, 255, 235));
        p().drawRoundedRect(r, 8, 8);
        p().setBrush(BandDark);
        const QRect screen = r.adjusted(6, 6, -6, -11);
        p().drawRoundedRect(screen, 3, 3);
        p().drawRect(QRect(r.center().x() - 5, r.bottom() - 9, 10, 4));
        p().setPen(QPen(QColor(245, 166, 35), 3, Qt::SolidLine, Qt::RoundCap));
        p().setBrush(Qt::NoBrush);
        const QRect ring(screen.center().x() - 6, screen.center().y() - 6, 13, 13);
        p().drawArc(ring, 45 * 16, 270 * 16);
    }

    // A white panel with a heading strip.
    void card(const QRect& r, const QString& heading = QString()) {
        p().setPen(QPen(CardEdge, 1));
        p().setBrush(Qt::white);
        p().drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        if (heading.isEmpty()) return;
        QPainterPath head;
        head.addRoundedRect(QRectF(r.left() + 1, r.top() + 1, r.width() - 2, 30), 5, 5);
        p().fillPath(head, CardHead);
        p().fillRect(QRect(r.left() + 1, r.top() + 20, r.width() - 2, 11), CardHead);
        p().fillRect(QRect(r.left() + 12, r.top() + 8, 4, 16), Face);
        text(QRect(r.left() + 24, r.top() + 1, r.width() - 30, 30), heading, font("黑体", 11, true), BandDark);
    }

    void button(const ui::Twips& place, const QString& caption, double points = 10.5) {
        Canvas::button(place, caption, points, Face);
    }
    void leaveButton(const ui::Twips& place) { Canvas::leaveButton(place, LeaveFace, 9.75); }

    // A field under a label of the window: the label's own grey with a thin edge.
    void field(const ui::Twips& place, const QString& example) {
        const QRect r = ui::toPx(place);
        p().setRenderHint(QPainter::Antialiasing, false);
        p().fillRect(r.adjusted(-2, -2, 2, 2), FieldGrey);
        p().setPen(QColor(200, 200, 200));
        p().setBrush(Qt::NoBrush);
        p().drawRect(r.adjusted(-2, -2, 1, 1));
        p().setRenderHint(QPainter::Antialiasing, true);
        text(r, example, font("宋体", 10.5), QColor(150, 150, 150));
    }

    // A white entry box.
    void entry(const ui::Twips& place) {
        const QRect r = ui::toPx(place);
        p().setRenderHint(QPainter::Antialiasing, false);
        p().fillRect(r.adjusted(-2, -2, 2, 2), Qt::white);
        p().setPen(QPen(Face, 1));
        p().setBrush(Qt::NoBrush);
        p().drawRect(r.adjusted(-2, -2, 1, 1));
        p().setRenderHint(QPainter::Antialiasing, true);
    }

    // Three people, the one in front larger: the login's icon.
    void people(const QPoint& c) {
        auto person = [this](QPointF at, double s, const QColor& col) {
            p().setPen(Qt::NoPen);
            p().setBrush(col);
            p().drawEllipse(QRectF(at.x() - 9 * s, at.y() - 30 * s, 18 * s, 18 * s));
            QPainterPath body;
            body.moveTo(at.x() - 18 * s, at.y() + 14 * s);
            body.cubicTo(at.x() - 18 * s, at.y() - 12 * s, at.x() + 18 * s, at.y() - 12 * s, at.x() + 18 * s, at.y() + 14 * s);
            body.closeSubpath();
            p().drawPath(body);
        };
        person(QPointF(c.x() - 22, c.y() - 2), 0.8, QColor(120, 170, 225));
        person(QPointF(c.x() + 22, c.y() - 2), 0.8, QColor(120, 170, 225));
        p().setBrush(Qt::white);
        p().drawEllipse(QPointF(c.x(), c.y() + 2), 24, 30);
        person(QPointF(c.x(), c.y() + 8), 1.05, Face);
    }

    // A photo frame with a head-and-shoulders silhouette.
    void photo(const QRect& r) {
        p().setPen(QPen(CardEdge, 1));
        p().setBrush(QColor(243, 247, 252));
        p().drawRect(r);
        p().setPen(Qt::NoPen);
        p().setBrush(QColor(176, 196, 220));
        const QPointF c(r.center().x(), r.top() + r.height() * 0.40);
        p().drawEllipse(c, r.width() * 0.18, r.width() * 0.20);
        QPainterPath body;
        body.moveTo(r.left() + r.width() * 0.15, r.bottom());
        body.cubicTo(r.left() + r.width() * 0.15, r.top() + r.height() * 0.62, r.right() - r.width() * 0.15,
                     r.top() + r.height() * 0.62, r.right() - r.width() * 0.15, r.bottom());
        body.closeSubpath();
        p().drawPath(body);
        text(QRect(r.left(), r.bottom() + 4, r.width(), 18), QStringLiteral("考生照片"), font("宋体", 9), Muted, Qt::AlignCenter);
    }

    // The 已阅读 box as drawn under the window's check box, with its word beside it.
    void readBox(const ui::Twips& place) {
        const QRect r = ui::toPx(place);
        p().setRenderHint(QPainter::Antialiasing, false);
        p().fillRect(r, Qt::white);
        p().setPen(QColor(90, 110, 140));
        p().drawRect(r.adjusted(0, 0, -1, -1));
        p().setRenderHint(QPainter::Antialiasing, true);
        text(QRect(r.right() + 2, r.top() - 4, 40, r.height() + 8), QStringLiteral("已阅读"), font("宋体", 8.25), Ink);
    }

};

QRect px(const ui::Twips& t) { return ui::toPx(t); }

const QString ClientTitle = QStringLiteral("全国计算机等级考试 模拟考试系统");

// The screen of the two login steps: the client's band with its leave button, and the white card
// headed 考生登录, whose heading starts `headingTop` below the card's top.
void loginScreen(EntryCanvas& c, const ui::Twips& leave, const QRect& card, int headingTop) {
    c.screen(ClientTitle, QStringLiteral("二级C语言程序设计 · 无纸化考试模拟"));
    c.leaveButton(leave);
    c.card(card);
    c.text(QRect(card.left(), card.top() + headingTop, card.width(), 40), QStringLiteral("考生登录"), font("黑体", 20, true),
           BandDark, Qt::AlignCenter);
    c.p().fillRect(QRect(card.center().x() - 40, card.top() + headingTop + 44, 80, 3), QColor(245, 166, 35));
}

} // namespace

QColor buttonFace() { return Face; }
QColor leaveButtonFace() { return LeaveFace; }

QPixmap loginPicture() {
    EntryCanvas c(LoginPicture, LoginClient);
    const QRect card(200, 110, 500, 300);
    loginScreen(c, LoginLeave, card, 20);
    c.people(QPoint(282, 268));
    const QRect entry = px(LoginEntry);
    c.text(QRect(entry.left() - 96, entry.top(), 90, entry.height()), QStringLiteral("准考证号："), font("黑体", 12, true), Ink,
           Qt::AlignRight | Qt::AlignVCenter);
    c.entry(LoginEntry);
    c.button(LoginNext, QStringLiteral("下一步"));
    c.text(QRect(card.left() + 20, card.bottom() - 44, card.width() - 40, 34),
           QStringLiteral("请输入准考证号，然后单击“下一步”。"), font("宋体", 9), Muted, Qt::AlignCenter);
    return c.done();
}

QPixmap confirmPicture() {
    EntryCanvas c(ConfirmPicture, ConfirmClient);
    const QRect card(200, 96, 500, 374);
    loginScreen(c, ConfirmLeave, card, 14);
    c.text(QRect(card.left(), card.top() + 76, card.width(), 30), QStringLiteral("请核对您的考生信息"), font("黑体", 12), Muted,
           Qt::AlignCenter);
    c.p().setPen(QPen(CardEdge, 1));
    c.p().drawLine(card.left() + 24, card.top() + 116, card.right() - 24, card.top() + 116);
    c.photo(QRect(240, 226, 76, 90));

    struct Row {
        const char* caption;
        ui::Twips place;
        QString example;
    };
    for (const Row& r : {Row{"准考证号：", ConfirmTicket, QStringLiteral("000000000000")},
                         Row{"考生姓名：", ConfirmName, QStringLiteral("考生")},
                         Row{"证件号：", ConfirmId, QStringLiteral("000000000000000000")}}) {
        const QRect at = px(r.place);
        c.text(QRect(at.left() - 96, at.top() - 4, 88, at.height() + 8), QString::fromUtf8(r.caption), font("黑体", 10.5, true),
               Ink, Qt::AlignRight | Qt::AlignVCenter);
        c.field(r.place, r.example);
    }

    const QRect hint(card.left() + 24, 352, card.width() - 48, 32);
    c.p().setPen(QPen(QColor(230, 190, 60), 1));
    c.p().setBrush(QColor(255, 244, 196));
    c.p().drawRect(QRectF(hint).adjusted(0.5, 0.5, -0.5, -0.5));
    c.text(hint.adjusted(10, 0, -10, 0),
           QStringLiteral("请核对以上信息：有误请单击“重输准考证号”，无误请单击“下一步”。"), font("宋体", 9), QColor(120, 80, 0),
           Qt::AlignLeft | Qt::AlignVCenter);

    // The buttons lie below the hint strip, under their hot spots.
    c.button(ConfirmRetype, QStringLiteral("重输准考证号"), 9.75);
    c.button(ConfirmNext, QStringLiteral("下一步"));
    return c.done();
}

QPixmap rulesPicture() {
    EntryCanvas c(RulesPicture, RulesClient);
    c.screen(QStringLiteral("二级C语言程序设计"), ClientTitle);
    c.leaveButton(RulesLeave);

    // The examinee and the exam.
    const QRect info(60, 82, 780, 134);
    c.card(info, QStringLiteral("考生与考试信息"));
    const QFont caption = font("黑体", 10.5, true);
    const QFont value = font("宋体", 10.5);
    // Two columns of captions and values; the subject's name is the window's label Label5.
    const QRect subject = px(RulesSubject);
    const int leftValue = 186, rightValue = subject.left();
    auto item = [&](int valueLeft, int top, const QString& what, const QString& v, const QColor& ink = Ink) {
        c.text(QRect(valueLeft - 96, top, 92, 20), what, caption, Ink, Qt::AlignRight | Qt::AlignVCenter);
        if (!v.isEmpty()) c.text(QRect(valueLeft, top, 190, 20), v, value, ink);
    };
    item(leftValue, 126, QStringLiteral("考生姓名："), ExamineeName);
    item(rightValue, 126, QStringLiteral("准考证号："), ExamTicketNumber);
    item(leftValue, subject.top() - 2, QStringLiteral("考试时间："), QStringLiteral("120 分钟"));
    item(rightValue, subject.top() - 2, QStringLiteral("考试科目："), QString());
    c.field(RulesSubject, QString());
    item(leftValue, 190, QStringLiteral("剩余时间："), QStringLiteral("120 分钟 0 秒"), QColor(200, 40, 30));
    item(rightValue, 190, QStringLiteral("考试方式："), QStringLiteral("无纸化上机考试"));

    // The four parts and their points.
    const QRect parts(60, 232, 250, 150);
    c.card(parts, QStringLiteral("题型与分值"));
    struct Part {
        const char* name;
        const char* points;
    };
    int y = parts.top() + 40;
    for (const Part& part : {Part{"选择题", "40分"}, Part{"程序填空题", "18分"}, Part{"程序修改题", "18分"}, Part{"程序设计题", "24分"}}) {
        c.p().setPen(Qt::NoPen);
        c.p().setBrush(Face);
        c.p().drawEllipse(QPointF(parts.left() + 22, y + 10), 3, 3);
        c.text(QRect(parts.left() + 32, y, 130, 20), QString::fromUtf8(part.name), value, Ink);
        c.text(QRect(parts.right() - 90, y, 70, 20), QString::fromUtf8(part.points), caption, BandDark, Qt::AlignRight | Qt::AlignVCenter);
        y += 26;
    }

    // Three rules.
    const QRect rules(326, 232, 514, 150);
    c.card(rules, QStringLiteral("考试须知"));
    const QString ruleTexts[3] = {
        QStringLiteral("1. 考试时间为120分钟，从单击“开始考试”起计时，时间用完时系统提示交卷。"),
        QStringLiteral("2. 请在考生文件夹中作答并及时保存，不要删除或改动与试题无关的文件。"),
        QStringLiteral("3. 考试中请勿关机或重启；遇到问题请举手，向监考人员说明。"),
    };
    y = rules.top() + 38;
    for (const QString& t : ruleTexts) {
        c.text(QRect(rules.left() + 18, y, rules.width() - 36, 34), t, font("宋体", 9.75), Ink, Qt::AlignLeft | Qt::AlignTop);
        y += 36;
    }

    // The start: the 已阅读 box beside the start button.
    c.text(QRect(60, 440, 780, 20), QStringLiteral("请阅读以上须知，勾选“已阅读”后单击“开始考试”。"), font("宋体", 9), Muted,
           Qt::AlignCenter);
    c.readBox(RulesRead);
    c.button(RulesStart, QStringLiteral("开始考试"));
    return c.done();
}

ui::Image& hotSpot(ui::Design& d, ui::Image*& slot, const ui::Twips& place, QWidget* in, std::function<void()> click) {
    ui::Image& spot = d.image(slot, place, in);
    spot.setLinkPointer(true);
    spot.Click = std::move(click);
    return spot;
}

} // namespace exam::pictures
