#pragma once
// The builder that a window's build() uses to lay out its design, one line per control, in the
// terms of the design tables: place in twips, design text, colours and fonts.
//
//   void Form46::build(ui::Design& d) {
//       d.window("提示", {4050, 4335, 8130, 1635}, ui::Border::FixedSingle);
//       auto& f = d.frame(Frame1_, "Frame1", {-120, -240, 8295, 1935});
//       f.setBackColor(0x0080C0FF);
//       d.label(Label1_, "Label1", {600, 360, 6975, 735}, &f) ...
//   }

#include "form.h"

namespace ui {

class Design {
public:
    Design(Form& form, Window& window) : form_(form), window_(window) {}

    Window& window() { return window_; }

    // The window itself: caption, client area place and border. minButton/maxButton follow the
    // border style unless given.
    void window(const QString& caption, const Twips& place, Border border, int minButton = -1, int maxButton = -1);
    void windowBackColor(VbColor c);
    void windowPicture(const QPixmap& p);
    void topmost(bool on = true);

    Label& label(Label*& slot, const QString& caption, const Twips& place, QWidget* in = nullptr);
    CommandButton& button(CommandButton*& slot, const QString& caption, const Twips& place, QWidget* in = nullptr);
    TextBox& textBox(TextBox*& slot, const QString& text, const Twips& place, QWidget* in = nullptr);
    OptionButton& option(OptionButton*& slot, const QString& caption, const Twips& place, QWidget* in = nullptr);
    CheckBox& checkBox(CheckBox*& slot, const QString& caption, const Twips& place, QWidget* in = nullptr);
    ComboBox& combo(ComboBox*& slot, const QString& text, const Twips& place, QWidget* in = nullptr, bool editable = true);
    ListBox& list(ListBox*& slot, const Twips& place, QWidget* in = nullptr);
    Frame& frame(Frame*& slot, const QString& caption, const Twips& place, QWidget* in = nullptr);
    Image& image(Image*& slot, const Twips& place, QWidget* in = nullptr);
    Line& line(Line*& slot, int x1, int y1, int x2, int y2, QWidget* in = nullptr);
    Shape& shape(Shape*& slot, const Twips& place, QWidget* in = nullptr);
    Timer& timer(Timer*& slot, int interval, bool enabled = true);
    Menu& menu(Menu*& slot, const QString& caption);

    // Elements of control arrays.
    Label& label(std::map<int, Label*>& arr, int index, const QString& caption, const Twips& place, QWidget* in = nullptr);
    CommandButton& button(std::map<int, CommandButton*>& arr, int index, const QString& caption, const Twips& place,
                          QWidget* in = nullptr);
    OptionButton& option(std::map<int, OptionButton*>& arr, int index, const QString& caption, const Twips& place,
                         QWidget* in = nullptr);
    TextBox& textBox(std::map<int, TextBox*>& arr, int index, const QString& text, const Twips& place,
                     QWidget* in = nullptr);
    Image& image(std::map<int, Image*>& arr, int index, const Twips& place, QWidget* in = nullptr);
    CheckBox& checkBox(std::map<int, CheckBox*>& arr, int index, const QString& caption, const Twips& place,
                       QWidget* in = nullptr);
    Frame& frame(std::map<int, Frame*>& arr, int index, const QString& caption, const Twips& place,
                 QWidget* in = nullptr);
    Shape& shape(std::map<int, Shape*>& arr, int index, const Twips& place, QWidget* in = nullptr);

    // Tab order: the controls in the order the keyboard visits them.
    void tabOrder(std::initializer_list<QWidget*> order);

private:
    template <class T, class... A>
    T* make(const QString& name, int index, QWidget* in, const Twips& place, A&&... args);
    QWidget* parentFor(QWidget* in) { return in ? in : &window_; }

    Form& form_;
    Window& window_;
    int counter_ = 0;
};

} // namespace ui
