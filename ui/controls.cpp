#include "controls.h"

#include "clock.h"
#include "form.h"
#include "textlayout.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCompleter>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>

namespace ui {

int vbButton(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}

int vbShift(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

void ControlBase::fireEvent(const std::function<void()>& handler) {
    if (!handler || detached_ || programEnded()) return;
    const EventScope scope;
    handler();
}

namespace {

// Pixel position in twips, as the MouseDown events report it.
float toTwips(qreal px) { return float(px * 15.0); }

// Captions of buttons: "&" is a character, not a mnemonic.
QString noMnemonic(const QString& s) {
    QString out = s;
    out.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return out;
}

void setRole(QWidget* w, QPalette::ColorRole role, VbColor c) {
    QPalette p = w->palette();
    p.setColor(role, toQColor(c));
    w->setPalette(p);
}

Qt::Alignment hAlign(int a) {
    return a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

QString toDisplay(const QString& model) {
    QString s = model;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

// A line that begins with ideographic spaces gets an invisible word joiner in front in a text
// box: Qt lays the first word after a line's leading blanks out on that line even when it does
// not fit there, where the blanks are meant to push it to the next line.
constexpr QChar WordJoiner(0x2060);

QString toBoxDisplay(const QString& model) {
    QStringList lines = toDisplay(model).split(u'\n');
    for (QString& line : lines)
        if (line.startsWith(QChar(0x3000))) line.prepend(WordJoiner);
    return lines.join(u'\n');
}

} // namespace

QCursor linkCursor() {
    // A pointing hand drawn for the link labels.
    static const QCursor cursor = [] {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath hand;
        hand.moveTo(9, 2);
        hand.lineTo(13, 2);
        hand.lineTo(13, 12);
        hand.lineTo(22, 13);
        hand.lineTo(25, 16);
        hand.lineTo(24, 27);
        hand.lineTo(12, 29);
        hand.lineTo(5, 19);
        hand.lineTo(7, 16);
        hand.lineTo(9, 18);
        hand.closeSubpath();
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(255, 224, 160));
        p.drawPath(hand);
        return QCursor(pm, 11, 2);
    }();
    return cursor;
}

// ---- Label ---------------------------------------------------------------------------------

Label::Label(Form* form, const QString& name, int index, QWidget* parent)
    : QLabel(parent), ControlBase(form, name, index) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setAlignment(0);
    setFont(FontSpec{});
    applyColors();
}

void Label::setCaption(const QString& text) {
    caption_ = text;
    QLabel::setText(toDisplay(text));
}

void Label::setAlignment(int a) {
    alignment_ = a;
    QLabel::setAlignment(hAlign(a) | Qt::AlignTop);
}

void Label::setBackColor(VbColor c) {
    back_ = c;
    applyColors();
}

void Label::setForeColor(VbColor c) {
    fore_ = c;
    applyColors();
}

void Label::setBackStyle(int s) {
    backStyle_ = s;
    applyColors();
}

void Label::setBorderStyle(int s) {
    border_ = s;
    setContentsMargins(s ? QMargins(1, 1, 1, 1) : QMargins());
    update();
}

void Label::applyColors() {
    setAutoFillBackground(backStyle_ == 1);
    setRole(this, QPalette::Window, back_);
    setRole(this, QPalette::WindowText, fore_);
}

void Label::setFont(const FontSpec& f) {
    font_ = f;
    QLabel::setFont(toQFont(f));
}

void Label::setLinkPointer(bool on) {
    if (on) setCursor(linkCursor());
    else unsetCursor();
}

bool Label::CaptionFits() const {
    return fitPlainText(QLabel::text(), font(), contentsRect().size(), {hAlign(alignment_), wordWrap(), false}).fits;
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (border_) {
        p.setPen(QColor(Qt::black));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    drawPlainText(p, contentsRect(), QLabel::text(), font(), {hAlign(alignment_), wordWrap(), false});
}

void Label::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    const QPointF pos = e->position();
    const int button = vbButton(e->button()), shift = vbShift(e->modifiers());
    if (MouseDown) fireEvent([&] { MouseDown(button, shift, toTwips(pos.x()), toTwips(pos.y())); });
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) fireEvent(Click);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    if (DblClick) fireEvent(DblClick);
    else mousePressEvent(e);
}

// ---- CommandButton -------------------------------------------------------------------------

CommandButton::CommandButton(Form* form, const QString& name, int index, QWidget* parent)
    : QPushButton(parent), ControlBase(form, name, index) {
    setAutoDefault(false);
    setFont(FontSpec{});
    connect(this, &QPushButton::clicked, this, [this] { fireEvent(Click); });
}

void CommandButton::setCaption(const QString& text) {
    caption_ = text;
    QPushButton::setText(noMnemonic(text));
}

void CommandButton::setBackColor(VbColor c) {
    back_ = c;
    graphical_ = true;
    setRole(this, QPalette::Button, c);
    update();
}

QRect CommandButton::captionRect() const { return rect().adjusted(3, 3, -3, -3); }

bool CommandButton::CaptionFits() const {
    if (!graphical_) return QFontMetrics(font()).horizontalAdvance(QPushButton::text()) <= width() - 6;
    return fitPlainText(caption_, font(), captionRect().size(), {Qt::AlignHCenter, true, true}).fits;
}

void CommandButton::paintEvent(QPaintEvent* e) {
    if (!graphical_) {
        QPushButton::paintEvent(e);
        return;
    }
    QPainter p(this);
    const QRect r = rect();
    const bool sunken = isDown() || isChecked();
    p.fillRect(r, toQColor(back_));
    // The classic two-pixel border: light above and left, dark below and right; reversed when
    // pressed, so the face itself keeps its designed colour in every state.
    const QColor light(255, 255, 255), midLight(227, 227, 227), shadow(160, 160, 160), dark(64, 64, 64);
    const auto edge = [&](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight() - QPoint(1, 0));
        p.drawLine(box.topLeft(), box.bottomLeft() - QPoint(0, 1));
        p.setPen(bottomRight);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    if (sunken) {
        edge(r, dark, light);
        edge(r.adjusted(1, 1, -1, -1), shadow, midLight);
    } else {
        edge(r, light, dark);
        edge(r.adjusted(1, 1, -1, -1), midLight, shadow);
    }
    QRect textRect = captionRect();
    if (sunken) textRect.translate(1, 1);
    const QFont f = font();
    if (isEnabled()) {
        p.setPen(toQColor(fore_));
        drawPlainText(p, textRect, caption_, f, {Qt::AlignHCenter, true, true});
    } else {
        // Greyed caption, engraved in the face as the classic look draws it.
        p.setPen(light);
        drawPlainText(p, textRect.translated(1, 1), caption_, f, {Qt::AlignHCenter, true, true});
        p.setPen(shadow);
        drawPlainText(p, textRect, caption_, f, {Qt::AlignHCenter, true, true});
    }
    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = r.adjusted(4, 4, -4, -4);
        fr.backgroundColor = toQColor(back_);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &fr, &p, this);
    }
}

void CommandButton::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (enter && !(e->modifiers() & ~Qt::KeypadModifier)) {
        e->accept();
        if (!e->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

void CommandButton::setFont(const FontSpec& f) {
    font_ = f;
    QPushButton::setFont(toQFont(f));
}

// ---- TextBox -------------------------------------------------------------------------------

TextBox::TextBox(Form* form, const QString& name, int index, QWidget* parent)
    : QTextEdit(parent), ControlBase(form, name, index) {
    setAcceptRichText(false);
    setTabChangesFocus(true);
    back_ = color::WindowBackground;
    setFont(FontSpec{});
    setScrollBars(0);
    applyColors();
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (settingText_) return;
        edited_ = true;
        fireEvent(Change);
    });
}

QString TextBox::Text() const {
    if (!edited_) return text_;
    QString s = toPlainText();
    s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    s.replace(QChar::LineSeparator, QLatin1Char('\n'));
    s.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    s.remove(WordJoiner);
    return s;
}

void TextBox::setText(const QString& text) {
    text_ = text;
    edited_ = false;
    settingText_ = true;
    {
        // One edit: the text is laid out once, with its blocks' alignment and line step.
        QTextCursor edit(document());
        edit.beginEditBlock();
        setPlainText(toBoxDisplay(text));
        applyAlignment();
        edit.endEditBlock();
    }
    settingText_ = false;
    moveCursor(QTextCursor::Start);
    fireEvent(Change);
}

void TextBox::setMultiLine(bool on) {
    multiLine_ = on;
    setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    if (!on) setScrollBars(0);
}

void TextBox::setScrollBars(int s) {
    setHorizontalScrollBarPolicy((s & 1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy((s & 2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // With a horizontal bar a multi-line box does not wrap its lines.
    if (multiLine_) setLineWrapMode((s & 1) ? QTextEdit::NoWrap : QTextEdit::WidgetWidth);
}

void TextBox::setLocked(bool on) { setReadOnly(on); }

void TextBox::setAlignment(int a) {
    alignment_ = a;
    applyAlignment();
}

void TextBox::applyAlignment() {
    // Alignment belongs to the document's blocks: set it on all of them, and as the default.
    // Each setting lays the whole text out anew, so only what differs is set.
    const Qt::Alignment align = hAlign(alignment_);
    // The original face's tight line step, so that as many lines show as the design expects.
    const qreal step = lineStep(QTextEdit::font());
    QTextOption opt = document()->defaultTextOption();
    if (opt.alignment() != align) {
        opt.setAlignment(align);
        document()->setDefaultTextOption(opt);
    }
    bool blocksSet = true;
    for (QTextBlock b = document()->begin(); blocksSet && b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        blocksSet = f.alignment() == align && f.lineHeightType() == QTextBlockFormat::FixedHeight && f.lineHeight() == step;
    }
    if (!blocksSet) {
        const bool wasSetting = settingText_;
        settingText_ = true;
        QTextCursor c(document());
        c.select(QTextCursor::Document);
        QTextBlockFormat bf;
        bf.setAlignment(align);
        bf.setLineHeight(step, QTextBlockFormat::FixedHeight);
        c.mergeBlockFormat(bf);
        settingText_ = wasSetting;
    }
    document()->setModified(false);
}

void TextBox::setFontSize(double points) {
    font_.points = points;
    setFont(font_);
}

void TextBox::setFont(const FontSpec& f) {
    font_ = f;
    const QFont qf = toQFont(f);
    QTextEdit::setFont(qf);
    if (document()->defaultFont() != qf) document()->setDefaultFont(qf); // a new one lays all out anew
    applyAlignment();
}

void TextBox::setBackColor(VbColor c) {
    back_ = c;
    applyColors();
}

void TextBox::setForeColor(VbColor c) {
    fore_ = c;
    applyColors();
}

void TextBox::applyColors() {
    setRole(this, QPalette::Base, back_);
    setRole(this, QPalette::Text, fore_);
}

void TextBox::setEnabled(bool on) {
    if (!on) suppressMenu_ = true;
    QTextEdit::setEnabled(on);
}

void TextBox::mousePressEvent(QMouseEvent* e) {
    const QPointF pos = e->position();
    const int button = vbButton(e->button()), shift = vbShift(e->modifiers());
    if (e->button() != Qt::RightButton) QTextEdit::mousePressEvent(e);
    if (MouseDown) fireEvent([&] { MouseDown(button, shift, toTwips(pos.x()), toTwips(pos.y())); });
}

void TextBox::mouseReleaseEvent(QMouseEvent* e) {
    QTextEdit::mouseReleaseEvent(e);
    if (e->button() == Qt::RightButton) QTimer::singleShot(0, this, [this] { suppressMenu_ = false; });
}

void TextBox::contextMenuEvent(QContextMenuEvent* e) {
    if (suppressMenu_) {
        suppressMenu_ = false;
        e->accept();
        return;
    }
    QTextEdit::contextMenuEvent(e);
}

namespace {
// The first n characters of s, never splitting a surrogate pair.
QString leftChars(const QString& s, int n) {
    if (n >= s.size()) return s;
    if (n <= 0) return {};
    if (s.at(n - 1).isHighSurrogate()) --n;
    return s.left(n);
}
} // namespace

// The text a box holds is limited for what the user adds: a long enough text makes every blink of
// the cursor lay the whole paragraph out anew, and an idle program would keep working.
int TextBox::room() const {
    const int limit = maxLength_ > 0 ? maxLength_ : DefaultMaxLength;
    const QTextCursor c = textCursor();
    const int length = document()->characterCount() - 1;
    return limit - (length - (c.selectionEnd() - c.selectionStart()));
}

void TextBox::keyPressEvent(QKeyEvent* e) {
    if (!multiLine_ && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)) {
        e->ignore();
        return;
    }
    const bool adds = !e->text().isEmpty() && e->text().at(0).isPrint();
    if (adds && !isReadOnly() && room() < e->text().size()) {
        e->accept(); // the box is full
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void TextBox::inputMethodEvent(QInputMethodEvent* e) {
    const int free = room();
    if (!isReadOnly() && e->commitString().size() > free) {
        QInputMethodEvent cut(e->preeditString(), e->attributes());
        cut.setCommitString(leftChars(e->commitString(), free), e->replacementStart(), e->replacementLength());
        QTextEdit::inputMethodEvent(&cut);
        return;
    }
    QTextEdit::inputMethodEvent(e);
}

void TextBox::insertFromMimeData(const QMimeData* source) {
    // Only plain text is pasted; a single-line box takes the first line.
    QString t = source->text();
    if (!multiLine_) t = t.section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r'));
    insertPlainText(leftChars(t, room()));
}

// ---- OptionButton --------------------------------------------------------------------------

namespace {

// What assistive technology (screen readers, the desktop's accessibility bus) is told about an
// option button: a radio button with its caption, checked or not, that can be pressed.
class OptionButtonAccessible : public QAccessibleWidget {
public:
    explicit OptionButtonAccessible(OptionButton* b) : QAccessibleWidget(b, QAccessible::RadioButton) {}

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? button()->Caption() : QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = button()->isChecked();
        return s;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} << QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (action != pressAction()) return QAccessibleWidget::doAction(action);
        if (button()->isEnabled()) button()->click(); // as a user's click: selects and raises Click
    }

private:
    OptionButton* button() const { return static_cast<OptionButton*>(widget()); }
};

QAccessibleInterface* accessibleControl(const QString&, QObject* object) {
    if (auto* b = qobject_cast<OptionButton*>(object)) return new OptionButtonAccessible(b);
    return nullptr;
}

} // namespace

OptionButton::OptionButton(Form* form, const QString& name, int index, QWidget* parent)
    : QAbstractButton(parent), ControlBase(form, name, index) {
    static const bool accessible = (QAccessible::installFactory(accessibleControl), true);
    Q_UNUSED(accessible);
    setCheckable(true);
    setAutoExclusive(false);
    setFocusPolicy(Qt::StrongFocus);
    setFont(FontSpec{});
    setBackColor(color::ButtonFace);
    connect(this, &QAbstractButton::clicked, this, [this] {
        clearSiblings();
        fireEvent(Click);
    });
}

void OptionButton::setCaption(const QString& text) {
    caption_ = text;
    QAbstractButton::setText(noMnemonic(text));
    setAccessibleName(text);
    update();
}

void OptionButton::setValue(bool on) {
    if (!on) {
        const QSignalBlocker block(this);
        setChecked(false);
        return;
    }
    {
        const QSignalBlocker block(this);
        setChecked(true);
    }
    clearSiblings();
    fireEvent(Click);
}

void OptionButton::clearSiblings() {
    if (!parentWidget()) return;
    for (OptionButton* o : parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        if (o == this || !o->isChecked()) continue;
        const QSignalBlocker block(o);
        o->setChecked(false);
    }
}

void OptionButton::clearGroup(QWidget* parent) {
    for (OptionButton* o : parent->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
        const QSignalBlocker block(o);
        o->setChecked(false);
    }
}

void OptionButton::setBackColor(VbColor c) {
    back_ = c;
    setAutoFillBackground(true);
    setRole(this, QPalette::Window, c);
    setRole(this, QPalette::Button, c);
}

void OptionButton::setForeColor(VbColor c) {
    fore_ = c;
    setRole(this, QPalette::WindowText, c);
    setRole(this, QPalette::ButtonText, c);
}

void OptionButton::setFont(const FontSpec& f) {
    font_ = f;
    QAbstractButton::setFont(toQFont(f));
    update();
}

void OptionButton::nextCheckState() { setChecked(true); }

bool OptionButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }

QSize OptionButton::sizeHint() const { return QSize(200, fontMetrics().height() + 4); }

QRect OptionButton::captionRect() const {
    QStyleOptionButton opt;
    opt.initFrom(this);
    const int ind = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this);
    const int spacing = style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &opt, this);
    return rect().adjusted(ind + spacing + 1, 0, 0, 0);
}

bool OptionButton::CaptionFits() const {
    return fitPlainText(caption_, font(), captionRect().size(), {Qt::AlignLeft, true, true}).fits;
}

void OptionButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (isDown()) opt.state |= QStyle::State_Sunken;
    const int ind = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &opt, this);
    const int indH = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &opt, this);
    opt.rect = QRect(1, (height() - indH) / 2, ind, indH);
    p.drawPrimitive(QStyle::PE_IndicatorRadioButton, opt);

    const QRect textRect = captionRect();
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    // The wrapped caption sits centred in the height, as the original's captions do.
    const QRect used = drawPlainText(p, textRect, caption_, font(), {Qt::AlignLeft, true, true});
    if (hasFocus()) {
        QStyleOptionFocusRect fr;
        fr.initFrom(this);
        fr.rect = used;
        p.drawPrimitive(QStyle::PE_FrameFocusRect, fr);
    }
}

// ---- CheckBox ------------------------------------------------------------------------------

CheckBox::CheckBox(Form* form, const QString& name, int index, QWidget* parent)
    : QCheckBox(parent), ControlBase(form, name, index) {
    setFont(FontSpec{});
    connect(this, &QCheckBox::clicked, this, [this] { fireEvent(Click); });
}

void CheckBox::setCaption(const QString& text) {
    caption_ = text;
    QCheckBox::setText(noMnemonic(text));
}

void CheckBox::setValue(int v) {
    const bool on = v != 0;
    if (on == isChecked()) return;
    {
        const QSignalBlocker block(this);
        setChecked(on);
    }
    fireEvent(Click);
}

void CheckBox::setBackColor(VbColor c) {
    back_ = c;
    setAutoFillBackground(true);
    setRole(this, QPalette::Window, c);
}

void CheckBox::setFont(const FontSpec& f) {
    font_ = f;
    QCheckBox::setFont(toQFont(f));
}

// ---- ComboBox ------------------------------------------------------------------------------

// Receives the open list's "item chosen" signal, which has no functor-friendly form.
class PickRelay : public QObject {
    Q_OBJECT
public:
    PickRelay(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
public slots:
    void picked() { f_(); }

private:
    std::function<void()> f_;
};

ComboBox::ComboBox(Form* form, const QString& name, int index, QWidget* parent, bool editable)
    : QComboBox(parent), ControlBase(form, name, index), editable_(editable) {
    if (editable) {
        // The edit field completes nothing. Qt gives a new edit field a completer of its own
        // unless it has one already, so it holds a shared idle one while it is put in place.
        // The rest of what setEditable(true) would do is here and in preparePopup.
        static QCompleter* const idle = new QCompleter(qApp);
        auto* edit = new QLineEdit(this);
        edit->setPalette(palette());
        edit->setCompleter(idle);
        setLineEdit(edit);
        setCompleter(nullptr);
        setDuplicatesEnabled(true);
    }
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(8);
    setFont(FontSpec{});
    // The open list is made when it is first needed (see preparePopup).
}

void ComboBox::showPopup() {
    preparePopup();
    // The open list is as wide as its longest item, never narrower than the box: a designed
    // box narrower than an item (a long chapter name) would cut the item off.
    QAbstractItemView* list = view();
    int wanted = list->sizeHintForColumn(modelColumn()) + 2 * list->frameWidth() + 8;
    if (count() > maxVisibleItems()) wanted += list->verticalScrollBar()->sizeHint().width();
    list->setMinimumWidth(qMax(width(), wanted));
    QComboBox::showPopup();
    // The list opens on the item the box shows. Code writes the box's text without moving the
    // current item, so that may be another item, or (a typed text) none.
    if (!editable_) return;
    const int shown = findText(Text(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (shown < 0) {
        list->selectionModel()->clear();
        return;
    }
    const QModelIndex item = model()->index(shown, modelColumn(), rootModelIndex());
    list->selectionModel()->setCurrentIndex(item, QItemSelectionModel::ClearAndSelect);
    list->scrollTo(item, QAbstractItemView::EnsureVisible);
}

void ComboBox::preparePopup() {
    if (popupReady_) return;
    popupReady_ = true;
    if (editable_) {
        QStyleOptionComboBox opt;
        initStyleOption(&opt);
        if (style()->styleHint(QStyle::SH_ComboBox_Popup, &opt, this))
            view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    // The list's own "item chosen" signal is emitted for a pick by mouse or keyboard in the
    // open list only; typing and Enter in the edit field never reach it. QComboBox connected to
    // it first, so the current item and text are set by the time the pick arrives here.
    auto* relay = new PickRelay(this, [this] { onPicked(); });
    const bool ok = QObject::connect(view()->parentWidget(), SIGNAL(itemSelected(QModelIndex)), relay, SLOT(picked()));
    Q_ASSERT(ok);
    Q_UNUSED(ok);
}

QString ComboBox::Text() const { return editable_ ? lineEdit()->text() : currentText(); }

void ComboBox::setText(const QString& text) {
    const QSignalBlocker block(this);
    if (editable_) {
        setEditText(text);
        return;
    }
    const int i = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) setCurrentIndex(i);
}

void ComboBox::AddItem(const QString& item) {
    const QSignalBlocker block(this);
    const QString keep = editable_ ? lineEdit()->text() : QString();
    addItem(item);
    if (editable_) setEditText(keep);
}

void ComboBox::Clear() {
    const QSignalBlocker block(this);
    const QString keep = editable_ ? lineEdit()->text() : QString();
    clear();
    if (editable_) setEditText(keep);
}

int ComboBox::ListIndex() const {
    if (!editable_) return currentIndex();
    return findText(Text(), Qt::MatchExactly | Qt::MatchCaseSensitive) == currentIndex() ? currentIndex() : -1;
}

void ComboBox::setListIndex(int i) {
    {
        const QSignalBlocker block(this);
        setCurrentIndex(i);
        if (editable_ && i >= 0 && i < count()) setEditText(itemText(i));
    }
    fireEvent(Click);
}

void ComboBox::onPicked() { fireEvent(Click); }

void ComboBox::pickFromList(int i) {
    if (i < 0 || i >= count()) return;
    showPopup();
    view()->setCurrentIndex(model()->index(i, modelColumn(), rootModelIndex()));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(view(), &press);
    if (view()->isVisible()) hidePopup();
}

void ComboBox::wheelEvent(QWheelEvent* e) { e->ignore(); }

void ComboBox::keyPressEvent(QKeyEvent* e) {
    // With the list closed no key changes the item: only a pick in the open list does. F4 and
    // Alt+Down open the list; in an editable box the keys that move in the text still do.
    switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (e->modifiers() & Qt::AltModifier) showPopup();
        e->accept();
        return;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        e->accept();
        return;
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!editable_) {
            e->accept();
            return;
        }
        break; // the start and end of the typed text
    case Qt::Key_Return:
    case Qt::Key_Enter:
        e->accept(); // typed text is never confirmed into a pick
        return;
    default:
        // A drop-down list would jump to the item that begins with a typed letter.
        if (!editable_ && e->key() != Qt::Key_Space && !e->text().isEmpty() && e->text().at(0).isPrint()) {
            e->accept();
            return;
        }
        break;
    }
    QComboBox::keyPressEvent(e);
}

void ComboBox::setFont(const FontSpec& f) {
    font_ = f;
    // A combo box makes its open list on every font change: the program's own font, which it
    // has already, is left inherited.
    const QFont q = toQFont(f);
    if (!testAttribute(Qt::WA_SetFont) && q == font()) return;
    QComboBox::setFont(q);
}

void ComboBox::setBackColor(VbColor c) {
    back_ = c;
    setRole(this, QPalette::Base, c);
}

// ---- ListBox -------------------------------------------------------------------------------

ListBox::ListBox(Form* form, const QString& name, int index, QWidget* parent)
    : QListWidget(parent), ControlBase(form, name, index) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFont(FontSpec{});
    back_ = color::WindowBackground;
}

void ListBox::AddItem(const QString& item) {
    const QSignalBlocker block(this);
    auto* it = new QListWidgetItem(item);
    // Rows as tall as the original face's lines.
    it->setSizeHint(QSize(0, lineStep(QListWidget::font()) + 1));
    addItem(it);
}

void ListBox::Clear() {
    const QSignalBlocker block(this);
    clear();
    index_ = -1;
}

QString ListBox::List(int i) const {
    const QListWidgetItem* it = item(i);
    return it ? it->text() : QString();
}

QString ListBox::Text() const { return List(index_); }

void ListBox::select(int i) {
    const QSignalBlocker block(this);
    const QSignalBlocker blockSel(selectionModel());
    index_ = (i >= 0 && i < count()) ? i : -1;
    if (index_ < 0) {
        clearSelection();
        setCurrentItem(nullptr);
    } else {
        setCurrentRow(index_, QItemSelectionModel::ClearAndSelect);
        scrollToItem(item(index_));
    }
    viewport()->update();
}

void ListBox::setListIndex(int i) {
    select(i);
    fireEvent(Click);
}

void ListBox::mousePressEvent(QMouseEvent* e) {
    const QListWidgetItem* it = itemAt(e->position().toPoint());
    if (e->button() != Qt::LeftButton || !it) {
        e->accept();
        return;
    }
    const int row = this->row(it);
    const bool changed = row != index_;
    select(row);
    setFocus(Qt::MouseFocusReason);
    if (changed) fireEvent(Click);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && itemAt(e->position().toPoint())) fireEvent(DblClick);
}

void ListBox::keyPressEvent(QKeyEvent* e) {
    int row = index_;
    switch (e->key()) {
    case Qt::Key_Up: row = index_ <= 0 ? 0 : index_ - 1; break;
    case Qt::Key_Down: row = qMin(index_ + 1, count() - 1); break;
    case Qt::Key_Home: row = 0; break;
    case Qt::Key_End: row = count() - 1; break;
    default: QListWidget::keyPressEvent(e); return;
    }
    e->accept();
    if (count() == 0 || row == index_) return;
    select(row);
    fireEvent(Click);
}

void ListBox::focusInEvent(QFocusEvent* e) {
    // Focus alone selects nothing (Qt would make a row current here).
    QAbstractScrollArea::focusInEvent(e);
    viewport()->update();
}

void ListBox::setFont(const FontSpec& f) {
    font_ = f;
    QListWidget::setFont(toQFont(f));
}

void ListBox::setBackColor(VbColor c) {
    back_ = c;
    setRole(this, QPalette::Base, c);
}

// ---- Frame ---------------------------------------------------------------------------------

Frame::Frame(Form* form, const QString& name, int index, QWidget* parent)
    : QGroupBox(parent), ControlBase(form, name, index) {
    setFont(FontSpec{});
    setBackColor(color::ButtonFace);
}

void Frame::setCaption(const QString& text) {
    caption_ = text;
    update();
}

void Frame::setBackColor(VbColor c) {
    back_ = c;
    setAutoFillBackground(true);
    setRole(this, QPalette::Window, c);
}

void Frame::setForeColor(VbColor c) {
    fore_ = c;
    setRole(this, QPalette::WindowText, c);
}

void Frame::setFont(const FontSpec& f) {
    font_ = f;
    QGroupBox::setFont(toQFont(f));
}

void Frame::setBorderStyle(int s) {
    border_ = s;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    // The caption sits on the top border line, at the left, as the original frames draw it.
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Window));
    if (border_ == 0) return;
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    const QColor dark(128, 128, 128), light(255, 255, 255);
    QRect r = rect().adjusted(0, top, -2, -2);
    p.setPen(dark);
    p.drawRect(r);
    p.setPen(light);
    p.drawRect(r.translated(1, 1));
    if (!caption_.isEmpty()) {
        const QString text = caption_;
        const int w = fm.horizontalAdvance(text) + 4;
        const QRect tr(6, 0, w, fm.height());
        p.fillRect(tr, palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(tr, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
}

// ---- Image ---------------------------------------------------------------------------------

Image::Image(Form* form, const QString& name, int index, QWidget* parent)
    : QWidget(parent), ControlBase(form, name, index) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void Image::setPicture(const QPixmap& p) {
    picture_ = p;
    draw_ = nullptr;
    update();
}

void Image::setPicture(std::function<QPixmap()> draw) {
    picture_ = QPixmap();
    draw_ = std::move(draw);
    update();
}

const QPixmap& Image::Picture() const {
    if (draw_ && picture_.isNull()) picture_ = draw_();
    return picture_;
}

void Image::releasePicture() {
    if (draw_) picture_ = QPixmap();
}

void Image::setStretch(bool on) {
    stretch_ = on;
    update();
}

void Image::setLinkPointer(bool on) {
    if (on) setCursor(linkCursor());
    else unsetCursor();
}

void Image::paintEvent(QPaintEvent*) {
    const QPixmap& picture = Picture();
    if (picture.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) p.drawPixmap(rect(), picture);
    else p.drawPixmap(0, 0, picture);
}

void Image::mousePressEvent(QMouseEvent* e) {
    pressed_ = e->button() == Qt::LeftButton;
    const QPointF pos = e->position();
    const int button = vbButton(e->button()), shift = vbShift(e->modifiers());
    if (MouseDown) fireEvent([&] { MouseDown(button, shift, toTwips(pos.x()), toTwips(pos.y())); });
}

void Image::mouseReleaseEvent(QMouseEvent* e) {
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click) fireEvent(Click);
}

// ---- Line ----------------------------------------------------------------------------------

Line::Line(Form* form, const QString& name, int index, QWidget* parent)
    : QWidget(parent), ControlBase(form, name, index) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setPoints(int x1, int y1, int x2, int y2) {
    const QPoint a(twipsToPx(x1), twipsToPx(y1)), b(twipsToPx(x2), twipsToPx(y2));
    const QRect box = QRect(a, b).normalized().adjusted(-width_, -width_, width_, width_);
    setGeometry(box);
    a_ = a - box.topLeft();
    b_ = b - box.topLeft();
    update();
}

void Line::setBorderColor(VbColor c) {
    color_ = c;
    update();
}

void Line::setBorderWidth(int w) {
    width_ = w;
    update();
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(toQColor(color_), width_));
    p.drawLine(a_, b_);
}

// ---- Shape ---------------------------------------------------------------------------------

Shape::Shape(Form* form, const QString& name, int index, QWidget* parent)
    : QWidget(parent), ControlBase(form, name, index) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setKind(Kind k) {
    kind_ = k;
    update();
}

void Shape::setBackColor(VbColor c) {
    back_ = c;
    filled_ = true;
    update();
}

void Shape::setBorderColor(VbColor c) {
    border_ = c;
    update();
}

void Shape::setBorderWidth(int w) {
    borderWidth_ = w;
    update();
}

void Shape::setFillStyle(int s) {
    fillStyle_ = s;
    update();
}

void Shape::setFillColor(VbColor c) {
    fillColor_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, kind_ >= Oval);
    const QRectF r = QRectF(rect()).adjusted(borderWidth_ / 2.0, borderWidth_ / 2.0, -borderWidth_ / 2.0 - 0.5,
                                             -borderWidth_ / 2.0 - 0.5);
    // Circles and squares keep their sides equal, centred in the control.
    QRectF outline = r;
    if (kind_ == Circle || kind_ == Square || kind_ == RoundedSquare) {
        const qreal side = qMin(r.width(), r.height());
        outline = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    auto draw = [&] {
        switch (kind_) {
        case Oval:
        case Circle: p.drawEllipse(outline); break;
        case RoundedRectangle:
        case RoundedSquare: p.drawRoundedRect(outline, 8, 8); break;
        default: p.drawRect(outline); break;
        }
    };
    p.setPen(Qt::NoPen);
    if (filled_) {
        p.setBrush(toQColor(back_));
        draw();
    }
    static const Qt::BrushStyle patterns[] = {Qt::SolidPattern,   Qt::NoBrush,      Qt::HorPattern,
                                              Qt::VerPattern,     Qt::BDiagPattern, Qt::FDiagPattern,
                                              Qt::CrossPattern,   Qt::DiagCrossPattern};
    if (fillStyle_ >= 0 && fillStyle_ <= 7 && fillStyle_ != 1) {
        p.setBrush(QBrush(toQColor(fillColor_), patterns[fillStyle_]));
        draw();
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(borderWidth_ > 0 ? QPen(toQColor(border_), borderWidth_) : Qt::NoPen);
    draw();
}

// ---- Timer ---------------------------------------------------------------------------------

Timer::Timer(Form* form, const QString& name, int index, QObject* parent)
    : QObject(parent), ControlBase(form, name, index) {
    connect(&realTimer_, &QTimer::timeout, this, [this] { fire(); });
}

Timer::~Timer() { clock().stop(*this); }

void Timer::setInterval(int ms) {
    interval_ = ms;
    update();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    update();
}

void Timer::update() {
    if (enabled_ && interval_ > 0 && !detached()) clock().start(*this, interval_);
    else clock().stop(*this);
}

void Timer::fire() { fireEvent(Tick); }

void Timer::stop() { clock().stop(*this); }

// ---- Menu ----------------------------------------------------------------------------------

Menu::Menu(Form* form, const QString& name, const QString& caption, QWidget* parent)
    : QMenu(caption, parent), ControlBase(form, name, -1), caption_(caption) {}

QAction* Menu::addItem(const QString& name, const QString& caption, std::function<void()> handler) {
    QAction* a = addAction(noMnemonic(caption));
    a->setObjectName(name);
    connect(a, &QAction::triggered, this, [this, handler] { fireEvent(handler); });
    return a;
}

void Menu::popupAt(const QPoint& globalPos) {
    ++shown_;
    popup(globalPos);
}

} // namespace ui

#include "controls.moc"
