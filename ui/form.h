#pragma once
// Windows with one application-wide instance each, loaded on first reference.
//
// A window class derives from ui::Form, declares its controls with UI_CONTROL/UI_CONTROL_ARRAY,
// creates them in build() from its design (see ui::Design) and writes its handlers as member
// functions. Any reference to the window — Show, Hide, or a control accessor — loads it first
// (build, then Form_Load) when it is not loaded. Unload hides the window and discards its
// controls; the next reference builds them afresh from the design. The widgets of an unloaded
// window are deleted later, never under a running handler, and raise no events any more.
//
//   ui::form<Form46>().Label1().setCaption(text);
//   ui::form<Form46>().Show();

#include "controls.h"

#include <QPixmap>
#include <QWidget>
#include <chrono>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace ui {

class Design;
class Form;

// A design place whose left and top are Centered opens in the middle of the designs' desktop:
// 1024 × 768 pixels at the top left of the screen, where the designed places lie.
inline constexpr int Centered = -1;

// The designed client area of a window on a screen (available geometry), in pixels: the
// designed place, or for Centered the middle of the designs' desktop.
QRect designedPlace(const Twips& place, const QRect& screen);
// The client area a window opens at: its designed place, moved just enough to lie inside the
// screen with the desktop's frame around it (see keepOnScreen). Where the designs fit, nothing
// moves.
QRect placeOnScreen(const Twips& place, const QRect& screen, const QMargins& frame = {});

// The place of a window's client area so that, with the desktop's frame around it, the window
// lies inside the screen's available area: moved just enough where it would reach past it; a
// window larger than the area keeps its top-left corner (its title) on it.
QRect keepOnScreen(const QRect& client, const QMargins& frame, const QRect& area);
// The frame the desktop puts around a window with a title, as it was on the last one it showed
// (none before the first, and on a desktop without frames).
QMargins titledWindowFrame();

enum class Border { None = 0, FixedSingle = 1, Sizable = 2, FixedDialog = 3, FixedToolWindow = 4, SizableToolWindow = 5 };

// The top-level widget of a loaded window.
class Window : public QWidget {
    Q_OBJECT

public:
    explicit Window(Form* form);
    Form* form() const { return form_; }
    void setPicture(const QPixmap& p);

    // The frame the desktop puts around this window: as the desktop reports it once the window
    // is on screen, until then as it was on the last window with a title (none for a window
    // without a border).
    QMargins frameEstimate() const;
    // Moves the window just enough to lie inside its screen's available area, frame included.
    void keepOnScreen();

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Form* form_;
    QPixmap picture_;
    // The frame estimated when the window was last placed; once the desktop tells the real one
    // (when the window is first activated) a different frame places it again.
    QMargins placedWithFrame_;
    bool frameChecked_ = true;
};

class Form {
public:
    explicit Form(QString name);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const QString& name() const { return name_; }
    bool loaded() const { return window_ != nullptr; }
    bool visible() const;

    // Loads the window when it is not loaded; its Form_Load runs before this returns.
    void Load();
    // Shows the window modeless and brings it to the front (loading it first if needed); a
    // minimized window comes back as it was before.
    void Show();
    void Hide();
    // Hides and discards the window; nothing when it is not loaded.
    void Unload();

    QString Caption();
    void setCaption(const QString& c);
    // The top-level widget (loads the window).
    Window* window();
    // The design place of the client area, in twips.
    Twips designPlace() const { return place_; }

    // Shows a popup menu of this window at the mouse position.
    void PopupMenu(Menu& menu);

    // The frame's close box: by default the window is unloaded, as the original toolkit does.
    // Windows whose closing would leave nothing on screen run their own way back instead.
    virtual void FrameClose() { Unload(); }

protected:
    // Creates the design's controls.
    virtual void build(Design& d) = 0;
    virtual void Form_Load() {}

    // Registers a control of the design so that unloading can detach it.
    friend class Design;
    void adopt(ControlBase* c) { controls_.push_back(c); }

private:
    friend class Window;
    void ensureLoaded() { if (!window_) Load(); }
    // The window and its design's controls, placed: the part of Load before Form_Load.
    void buildWindow();

    QString name_;
    Window* window_ = nullptr;
    std::vector<ControlBase*> controls_;
    Twips place_;
    Border border_ = Border::Sizable;
    bool topmost_ = false;
    bool minButton_ = false, maxButton_ = false;

public:
    // Used by the design.
    void setDesignPlace(const Twips& t) { place_ = t; }
    void setDesignBorder(Border b, bool minButton, bool maxButton);
    void setDesignTopmost(bool on) { topmost_ = on; }

protected:
    template <class T>
    T& control(T*& slot) {
        ensureLoaded();
        return *slot;
    }
    template <class T>
    T& control(std::map<int, T*>& arr, int index) {
        ensureLoaded();
        auto it = arr.find(index);
        Q_ASSERT_X(it != arr.end(), "ui::Form", "control array index not in the design");
        return *it->second;
    }
};

// Declares a control and its accessor (the accessor loads the window).
#define UI_CONTROL(Type, Name)                                                                     \
public:                                                                                            \
    Type& Name() { return control(Name##_); }                                                      \
                                                                                                   \
private:                                                                                           \
    Type* Name##_ = nullptr;                                                                       \
                                                                                                   \
public:

// Declares a control array and its accessor Name(index).
#define UI_CONTROL_ARRAY(Type, Name)                                                               \
public:                                                                                            \
    Type& Name(int index) { return control(Name##_, index); }                                      \
    const std::map<int, Type*>& Name##_all() { Load(); return Name##_; }                         \
                                                                                                   \
private:                                                                                           \
    std::map<int, Type*> Name##_;                                                                  \
                                                                                                   \
public:

// ---- the window registry -------------------------------------------------------------------

namespace detail {
Form* findForm(std::type_index t);
Form& addForm(std::type_index t, std::unique_ptr<Form> f);
} // namespace detail

// The one instance of window class F (created on first call, not loaded).
template <class F>
F& form() {
    if (Form* f = detail::findForm(typeid(F))) return static_cast<F&>(*f);
    return static_cast<F&>(detail::addForm(typeid(F), std::make_unique<F>()));
}

// Every window instance created so far.
std::vector<Form*> allForms();
// The windows now visible.
std::vector<Form*> visibleForms();

// Program end: hides every window, runs no more events and leaves the event loop.
void endProgram();
bool programEnded();
// Deletes every window at once (after the event loop has ended, and between tests).
void destroyAllForms();
// Called when nothing would be left on screen after a window's frame was closed; the program
// sets it to its way back to the start window.
void setFallback(std::function<void()> f);
// Runs after each outermost event handler: if windows were visible before it and none is now,
// runs the fallback.
void afterEvent();
// Marks an event handler's run; the outermost one ends with afterEvent().
struct EventScope {
    EventScope();
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
};
// Deletes the widgets of unloaded windows now (tests; the event loop does it by itself).
void flushUnloaded();

// The time spent on the windows themselves since the program started: building them (a design
// with its widgets, up to Form_Load) and putting them on screen (Qt's show, raise and activate
// in Show). A span never counts what runs inside it under another heading: a Form_Load, or a
// window loaded by one, is taken out. The benchmark tells a handler's own logic from these.
struct WindowWork {
    std::chrono::nanoseconds building{0};
    std::chrono::nanoseconds showing{0};
};
WindowWork windowWork();

} // namespace ui
