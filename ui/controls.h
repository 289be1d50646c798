#pragma once
// The controls of the windows, with the properties and events the window code uses.
//
// Semantics that differ from Qt's defaults, on purpose:
// - Texts are plain: no rich text, no "&" mnemonics. Multi-line texts are CR LF in the model, and
//   what a text box hands back equals what was written into it.
// - Events raised by code: ListBox::setListIndex runs Click before it returns, and so does
//   OptionButton::setValue(true). Setting a combo box's text, Clear, AddItem and setValue(false)
//   raise nothing. A combo box's Click comes only from a pick in its list.
// - Option buttons of one container exclude each other, and all of them can be cleared.
// - Option captions wrap within the button; nothing is elided.
//
// Events are std::function members named after the event (Click, DblClick, MouseDown). A
// control that belongs to an unloaded window raises nothing any more.

#include "look.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <functional>

namespace ui {

class Form;

// VB mouse buttons: 1 left, 2 right, 4 middle. Shift state: 1 shift, 2 ctrl, 4 alt.
int vbButton(Qt::MouseButton b);
int vbShift(Qt::KeyboardModifiers m);

using MouseHandler = std::function<void(int button, int shift, float x, float y)>;

// What every control shares: its window, its name, its index in a control array (-1 if none).
class ControlBase {
public:
    ControlBase(Form* form, QString name, int index) : form_(form), name_(std::move(name)), index_(index) {}
    virtual ~ControlBase() = default;
    Form* form() const { return form_; }
    const QString& name() const { return name_; }
    int Index() const { return index_; }
    // Once the window is unloaded its controls raise no event.
    void detach() { detached_ = true; }
    bool detached() const { return detached_; }

protected:
    // Runs an event handler unless the window has been unloaded or the program is ending.
    void fireEvent(const std::function<void()>& handler);

private:
    Form* form_;
    QString name_;
    int index_;
    bool detached_ = false;
};

// Colour and font properties shared by the visible controls.
class Styled {
public:
    virtual ~Styled() = default;
    VbColor BackColor() const { return back_; }
    VbColor ForeColor() const { return fore_; }
    const FontSpec& Font() const { return font_; }

protected:
    VbColor back_ = color::ButtonFace;
    VbColor fore_ = color::WindowText;
    FontSpec font_;
};

class Label : public QLabel, public ControlBase, public Styled {
    Q_OBJECT

public:
    Label(Form* form, const QString& name, int index, QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    // 0 left, 1 right, 2 centre.
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    void setBackColor(VbColor c);
    void setForeColor(VbColor c);
    void setFont(const FontSpec& f);
    // 0 transparent, 1 opaque.
    void setBackStyle(int s);
    // 0 none, 1 fixed single: a one-pixel line around the label, the text inside it.
    int BorderStyle() const { return border_; }
    void setBorderStyle(int s);
    void setLinkPointer(bool on);
    // Whether every line of the caption shows whole inside the label.
    bool CaptionFits() const;

    std::function<void()> Click;
    std::function<void()> DblClick;
    MouseHandler MouseDown;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    void applyColors();
    QString caption_;
    int alignment_ = 0;
    int backStyle_ = 1;
    int border_ = 0;
    bool pressed_ = false;
};

class CommandButton : public QPushButton, public ControlBase, public Styled {
    Q_OBJECT

public:
    CommandButton(Form* form, const QString& name, int index, QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    // Graphical style: the face is the back colour, flat, inside a raised (pressed: sunken)
    // border; the focus shows as a dotted rectangle and a disabled caption is greyed.
    void setBackColor(VbColor c);
    bool Graphical() const { return graphical_; }
    // Whether every line of the caption shows whole on the button.
    bool CaptionFits() const;
    void setFont(const FontSpec& f);
    std::function<void()> Click;

protected:
    void paintEvent(QPaintEvent* e) override;
    // Enter on the button that has the focus clicks it, as Space does.
    void keyPressEvent(QKeyEvent* e) override;

private:
    QRect captionRect() const;
    QString caption_;
    bool graphical_ = false;
};

class TextBox : public QTextEdit, public ControlBase, public Styled {
    Q_OBJECT

public:
    TextBox(Form* form, const QString& name, int index, QWidget* parent);
    // The text as written, CR LF between lines; text typed by the user comes back with CR LF.
    QString Text() const;
    void setText(const QString& text);
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    void setScrollBars(int s);
    bool Locked() const { return isReadOnly(); }
    void setLocked(bool on);
    // The most characters typing or pasting may leave in the box (0: the layer's limit,
    // DefaultMaxLength). Texts written by code are not cut.
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n) { maxLength_ = n; }
    static constexpr int DefaultMaxLength = 65535;
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    double FontSize() const { return font_.points; }
    void setFontSize(double points);
    void setFont(const FontSpec& f);
    void setBackColor(VbColor c);
    void setForeColor(VbColor c);
    bool Enabled() const { return isEnabled(); }
    // Disabling cancels the edit menu of a right-button press under way (the content-box rule).
    void setEnabled(bool on);

    std::function<void()> Change;
    MouseHandler MouseDown;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters the user may still add in place of the selection.
    int room() const;
    void applyAlignment();
    void applyColors();
    QString text_;
    bool edited_ = false;
    bool settingText_ = false;
    bool multiLine_ = true;
    bool suppressMenu_ = false;
    int alignment_ = 0;
    int maxLength_ = 0;
};

class OptionButton : public QAbstractButton, public ControlBase, public Styled {
    Q_OBJECT

public:
    OptionButton(Form* form, const QString& name, int index, QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    bool Value() const { return isChecked(); }
    // True: selects this option, clears the others of its container, then raises Click.
    // False: clears it; raises nothing.
    void setValue(bool on);
    void setBackColor(VbColor c);
    void setForeColor(VbColor c);
    void setFont(const FontSpec& f);
    // Clears every option button whose container is parent, raising nothing.
    static void clearGroup(QWidget* parent);
    // Whether every line of the caption shows whole beside the option's circle.
    bool CaptionFits() const;

    std::function<void()> Click;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void nextCheckState() override;
    bool hitButton(const QPoint& pos) const override;

private:
    void clearSiblings();
    QRect captionRect() const;
    QString caption_;
};

class CheckBox : public QCheckBox, public ControlBase, public Styled {
    Q_OBJECT

public:
    CheckBox(Form* form, const QString& name, int index, QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    // 0 unchecked, 1 checked.
    int Value() const { return isChecked() ? 1 : 0; }
    void setValue(int v); // raises Click when the value changes, as a click would
    void setBackColor(VbColor c);
    void setFont(const FontSpec& f);
    std::function<void()> Click;

private:
    QString caption_;
};

class ComboBox : public QComboBox, public ControlBase, public Styled {
    Q_OBJECT

public:
    // editable: a drop-down combo that also accepts typed text; otherwise a drop-down list.
    ComboBox(Form* form, const QString& name, int index, QWidget* parent, bool editable = true);
    QString Text() const;
    void setText(const QString& text); // raises nothing
    void AddItem(const QString& item);
    void Clear();
    int ListCount() const { return count(); }
    QString List(int i) const { return itemText(i); }
    int ListIndex() const;
    void setListIndex(int i); // raises Click, as a pick would
    void setFont(const FontSpec& f);
    void setBackColor(VbColor c);

    // Raised only by a pick in the list (or setListIndex).
    std::function<void()> Click;
    // Test hook: opens the list and picks item i as the user would.
    void pickFromList(int i);

    void showPopup() override;

protected:
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void preparePopup();
    void onPicked();
    bool editable_;
    bool popupReady_ = false;
};

class ListBox : public QListWidget, public ControlBase, public Styled {
    Q_OBJECT

public:
    ListBox(Form* form, const QString& name, int index, QWidget* parent);
    void AddItem(const QString& item);
    void Clear(); // raises nothing
    int ListCount() const { return count(); }
    QString List(int i) const;
    int ListIndex() const { return index_; }
    void setListIndex(int i); // selects item i (-1: none) and raises Click before returning
    QString Text() const;     // the selected item's text, "" when none
    void setFont(const FontSpec& f);
    void setBackColor(VbColor c);

    std::function<void()> Click;
    std::function<void()> DblClick;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void select(int i);
    int index_ = -1;
};

class Frame : public QGroupBox, public ControlBase, public Styled {
    Q_OBJECT

public:
    Frame(Form* form, const QString& name, int index, QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& text);
    void setBackColor(VbColor c);
    void setForeColor(VbColor c);
    void setFont(const FontSpec& f);
    // 0 none, 1 fixed single.
    void setBorderStyle(int s);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString caption_;
    int border_ = 1;
};

// A picture, or (without a picture) a transparent area that takes clicks.
class Image : public QWidget, public ControlBase {
    Q_OBJECT

public:
    Image(Form* form, const QString& name, int index, QWidget* parent);
    void setPicture(const QPixmap& p);
    // A picture drawn only when it is needed: when the image is painted (an image that stays
    // under other controls never is) or its Picture() is asked for. A hidden window lets such
    // pictures go (releasePicture) and draws them again when it is shown.
    void setPicture(std::function<QPixmap()> draw);
    const QPixmap& Picture() const;
    void releasePicture();
    void setStretch(bool on);
    void setLinkPointer(bool on);
    std::function<void()> Click;
    MouseHandler MouseDown;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    mutable QPixmap picture_;
    mutable std::function<QPixmap()> draw_;
    bool stretch_ = false;
    bool pressed_ = false;
};

// A line between two points of its container (twips), drawn in a widget that covers them.
class Line : public QWidget, public ControlBase {
    Q_OBJECT

public:
    Line(Form* form, const QString& name, int index, QWidget* parent);
    void setPoints(int x1, int y1, int x2, int y2);
    void setBorderColor(VbColor c);
    void setBorderWidth(int w);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPoint a_, b_;
    VbColor color_ = color::Black;
    int width_ = 1;
};

// A rectangle or oval, filled or not.
class Shape : public QWidget, public ControlBase, public Styled {
    Q_OBJECT

public:
    enum Kind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };
    Shape(Form* form, const QString& name, int index, QWidget* parent);
    void setKind(Kind k);
    void setBackColor(VbColor c); // also makes the fill opaque
    void setBorderColor(VbColor c);
    void setBorderWidth(int w);
    // The pattern drawn over the background: 0 solid, 1 transparent (the design value), 2
    // horizontal lines, 3 vertical lines, 4 upward diagonals, 5 downward diagonals, 6 cross,
    // 7 diagonal cross; in FillColor (black in the design).
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int s);
    VbColor FillColor() const { return fillColor_; }
    void setFillColor(VbColor c);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    Kind kind_ = Rectangle;
    bool filled_ = false;
    int fillStyle_ = 1;
    VbColor fillColor_ = color::Black;
    VbColor border_ = color::Black;
    int borderWidth_ = 1;
};

// A window timer. It runs on ui::clock() (see clock.h): real time in the program, a virtual
// clock in tests. Setting Enabled or Interval restarts its interval; a timer whose window is
// unloaded stops and never ticks again.
class Timer : public QObject, public ControlBase {
    Q_OBJECT

public:
    Timer(Form* form, const QString& name, int index, QObject* parent);
    ~Timer() override;
    int Interval() const { return interval_; }
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    std::function<void()> Tick; // the Timer event
    // Raises the Timer event now, as an elapsed interval does (the clocks call it; tests may too).
    void fire();
    // Stops the ticks for good (the window is being unloaded).
    void stop();

private:
    friend class RealClock;
    void update();
    QTimer realTimer_; // used by the real clock only
    int interval_ = 0;
    bool enabled_ = true;
};

// A popup menu of a window, shown with Form::PopupMenu.
class Menu : public QMenu, public ControlBase {
    Q_OBJECT

public:
    Menu(Form* form, const QString& name, const QString& caption, QWidget* parent);
    // Adds an item; its handler runs when the user chooses it (none: the item does nothing).
    QAction* addItem(const QString& name, const QString& caption, std::function<void()> handler = {});
    QString Caption() const { return caption_; }
    int timesShown() const { return shown_; }
    void popupAt(const QPoint& globalPos);

private:
    QString caption_;
    int shown_ = 0;
};

// The link pointer of the link labels, the same picture in every window.
QCursor linkCursor();

} // namespace ui
