/*
 * Builds a window's design one control at a time. Each factory creates the control for the form,
 * places it from twips, shows it, hands it to the form with adopt, and stores the pointer in the
 * caller's slot or control-array map before setting the design text. Controls go into the window
 * unless a container is given. Timers and menus are parented to the window and are not placed.
 * window() only records place and border on the form; Form::buildWindow turns them into window
 * flags and geometry after build() returns.
 */
#include "design.h"

namespace ui {

void Design::window(const QString& caption, const Twips& place, Border border, int minButton, int maxButton) {
    window_.setWindowTitle(caption);
    form_.setDesignPlace(place);
    const bool sizable = border == Border::Sizable;
    // A negative minButton or maxButton follows the border: Sizable gives the button, any other
    // border leaves it out. For example, window(c, p, Border::FixedSingle) gives neither button,
    // while passing 1 forces one on.
    form_.setDesignBorder(border, minButton < 0 ? sizable : minButton != 0, maxButton < 0 ? sizable : maxButton != 0);
}

void Design::windowBackColor(VbColor c) {
    QPalette p = window_.palette();
    p.setColor(QPalette::Window, toQColor(c));
    window_.setPalette(p);
}

void Design::windowPicture(const QPixmap& p) { window_.setPicture(p); }

void Design::topmost(bool on) { form_.setDesignTopmost(on); }

template <class T, class... A>
T* Design::make(const QString& name, int index, QWidget* in, const Twips& place, A&&... args) {
    // With no container given, the control is a child of the window. A frame passed as in becomes
    // its parent, so its place counts from the frame. Extra arguments go to the constructor, such
    // as the combo box's editable flag.
    auto* c = new T(&form_, name, index, parentFor(in), std::forward<A>(args)...);
    c->setGeometry(toPx(place));
    c->show();
    form_.adopt(c);
    return c;
}

// The slot is filled before the caption is set, so the caller's pointer is valid as soon as the
// control exists.
Label& Design::label(Label*& slot, const QString& caption, const Twips& place, QWidget* in) {
    slot = make<Label>(QString(), -1, in, place);
    slot->setCaption(caption);
    return *slot;
}

CommandButton& Design::button(CommandButton*& slot, const QString& caption, const Twips& place, QWidget* in) {
    slot = make<CommandButton>(QString(), -1, in, place);
    slot->setCaption(caption);
    return *slot;
}

TextBox& Design::textBox(TextBox*& slot, const QString& text, const Twips& place, QWidget* in) {
    slot = make<TextBox>(QString(), -1, in, place);
    slot->setText(text);
    return *slot;
}

OptionButton& Design::option(OptionButton*& slot, const QString& caption, const Twips& place, QWidget* in) {
    slot = make<OptionButton>(QString(), -1, in, place);
    slot->setCaption(caption);
    return *slot;
}

CheckBox& Design::checkBox(CheckBox*& slot, const QString& caption, const Twips& place, QWidget* in) {
    slot = make<CheckBox>(QString(), -1, in, place);
    slot->setCaption(caption);
    return *slot;
}

ComboBox& Design::combo(ComboBox*& slot, const QString& text, const Twips& place, QWidget* in, bool editable) {
    slot = make<ComboBox>(QString(), -1, in, place, editable);
    slot->setText(text);
    return *slot;
}

ListBox& Design::list(ListBox*& slot, const Twips& place, QWidget* in) {
    slot = make<ListBox>(QString(), -1, in, place);
    return *slot;
}

Frame& Design::frame(Frame*& slot, const QString& caption, const Twips& place, QWidget* in) {
    slot = make<Frame>(QString(), -1, in, place);
    slot->setCaption(caption);
    return *slot;
}

Image& Design::image(Image*& slot, const Twips& place, QWidget* in) {
    slot = make<Image>(QString(), -1, in, place);
    return *slot;
}

Line& Design::line(Line*& slot, int x1, int y1, int x2, int y2, QWidget* in) {
    // The widget gets an empty place here. Its extent comes from the two points, given in twips of
    // its container.
    slot = make<Line>(QString(), -1, in, Twips{});
    slot->setPoints(x1, y1, x2, y2);
    return *slot;
}

Shape& Design::shape(Shape*& slot, const Twips& place, QWidget* in) {
    slot = make<Shape>(QString(), -1, in, place);
    return *slot;
}

Timer& Design::timer(Timer*& slot, int interval, bool enabled) {
    // A timer is not a widget, so it gets no place and is not shown. Enabled is set before
    // Interval, and setting either restarts the interval, so the last restart uses the design
    // interval.
    slot = new Timer(&form_, QString(), -1, &window_);
    form_.adopt(slot);
    slot->setEnabled(enabled);
    slot->setInterval(interval);
    return *slot;
}

Menu& Design::menu(Menu*& slot, const QString& caption) {
    slot = new Menu(&form_, QString(), caption, &window_);
    form_.adopt(slot);
    return *slot;
}

// The index goes both to the control, which Index() returns, and to the map key under which the
// element is stored.
Label& Design::label(std::map<int, Label*>& arr, int index, const QString& caption, const Twips& place, QWidget* in) {
    auto* c = make<Label>(QString(), index, in, place);
    c->setCaption(caption);
    return *(arr[index] = c);
}

CommandButton& Design::button(std::map<int, CommandButton*>& arr, int index, const QString& caption,
                              const Twips& place, QWidget* in) {
    auto* c = make<CommandButton>(QString(), index, in, place);
    c->setCaption(caption);
    return *(arr[index] = c);
}

OptionButton& Design::option(std::map<int, OptionButton*>& arr, int index, const QString& caption,
                             const Twips& place, QWidget* in) {
    auto* c = make<OptionButton>(QString(), index, in, place);
    c->setCaption(caption);
    return *(arr[index] = c);
}

TextBox& Design::textBox(std::map<int, TextBox*>& arr, int index, const QString& text, const Twips& place,
                         QWidget* in) {
    auto* c = make<TextBox>(QString(), index, in, place);
    c->setText(text);
    return *(arr[index] = c);
}

Image& Design::image(std::map<int, Image*>& arr, int index, const Twips& place, QWidget* in) {
    return *(arr[index] = make<Image>(QString(), index, in, place));
}

CheckBox& Design::checkBox(std::map<int, CheckBox*>& arr, int index, const QString& caption, const Twips& place,
                           QWidget* in) {
    auto* c = make<CheckBox>(QString(), index, in, place);
    c->setCaption(caption);
    return *(arr[index] = c);
}

Frame& Design::frame(std::map<int, Frame*>& arr, int index, const QString& caption, const Twips& place,
                     QWidget* in) {
    auto* c = make<Frame>(QString(), index, in, place);
    c->setCaption(caption);
    return *(arr[index] = c);
}

Shape& Design::shape(std::map<int, Shape*>& arr, int index, const Twips& place, QWidget* in) {
    return *(arr[index] = make<Shape>(QString(), index, in, place));
}

// Each adjacent pair is linked, so {a, b, c} calls setTabOrder(a, b) and then setTabOrder(b, c). A
// list with one widget or none makes no call.
void Design::tabOrder(std::initializer_list<QWidget*> order) {
    QWidget* prev = nullptr;
    for (QWidget* w : order) {
        if (prev) QWidget::setTabOrder(prev, w);
        prev = w;
    }
}

} // namespace ui
