#include "form.h"

#include "design.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QCursor>
#include <QPainter>
#include <QTimer>
#include <QPointer>
#include <QScreen>
#include <unordered_map>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ui {

namespace {

struct Registry {
    std::unordered_map<std::type_index, std::unique_ptr<Form>> byType;
    std::vector<Form*> order; // creation order
    std::vector<QPointer<QWidget>> unloaded;
    std::function<void()> fallback;
    bool ended = false;
    int depth = 0;
    bool visibleBefore = false;
};

// Never destroyed. The windows go when the event loop has ended (destroyAllForms); a run that
// ends otherwise (Qt leaves with exit() when the connection to the display breaks) must not
// have its windows torn down by static destructors, under a dead display and half-destroyed Qt.
Registry& reg() {
    static Registry* r = new Registry;
    return *r;
}

// Time spent in spans of one kind. An inner span pauses the outer one, so that each moment is
// counted under one heading only.
struct WorkTotals {
    WindowWork work;
    // Form_Load, the window's own logic: counted under no heading of windowWork(), and kept out
    // of a building or showing span around it (a window loaded by another one's design).
    std::chrono::nanoseconds formLoad{0};
};
WorkTotals& totals() {
    static WorkTotals t;
    return t;
}

class WorkSpan {
public:
    explicit WorkSpan(std::chrono::nanoseconds& into) : into_(into), outer_(current_), start_(Now::now()) {
        if (outer_) outer_->into_ += start_ - outer_->start_;
        current_ = this;
    }
    ~WorkSpan() {
        const auto end = Now::now();
        into_ += end - start_;
        current_ = outer_;
        if (outer_) outer_->start_ = end;
    }
    WorkSpan(const WorkSpan&) = delete;
    WorkSpan& operator=(const WorkSpan&) = delete;

private:
    using Now = std::chrono::steady_clock;
    std::chrono::nanoseconds& into_;
    WorkSpan* outer_;
    Now::time_point start_;
    static inline WorkSpan* current_ = nullptr;
};

// Freed memory goes back to the system once the program has rested a moment. Window buffers and
// pictures are large blocks; once one of them has been freed, glibc keeps such blocks in its heap
// and gives back only the top of the heap, so the pages of windows long gone stayed with the
// program (8 MB after walking all windows). One trim follows a burst of unloads and hides, a
// second later, out of the way of the next window's paint.
void returnFreedMemorySoon() {
#ifdef __GLIBC__
    static bool pending = false;
    if (pending || !qApp) return;
    pending = true;
    QTimer::singleShot(1000, qApp, [] {
        pending = false;
        malloc_trim(0);
    });
#endif
}

} // namespace

// ---- Window --------------------------------------------------------------------------------

Window::Window(Form* form) : QWidget(nullptr), form_(form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, toQColor(color::ButtonFace));
    setPalette(p);
}

void Window::setPicture(const QPixmap& p) {
    picture_ = p;
    update();
}

void Window::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (picture_.isNull()) return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture_);
}

void Window::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (e->spontaneous()) return; // minimised by the desktop: it comes back as it was
    // A hidden window stays loaded (its controls keep their state) but gives its drawing buffer
    // and desktop window back; showing it again makes new ones. Done once the hiding handler is
    // over, and only if the window is still hidden then.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() || !testAttribute(Qt::WA_WState_Created)) return;
        destroy(true, true);
        for (Image* image : findChildren<Image*>()) image->releasePicture();
        returnFreedMemorySoon();
    });
}

namespace {

// The frame of the last window with a title the desktop has put on screen.
QMargins& titledFrame() {
    static QMargins frame;
    return frame;
}

// The frame around a window as the desktop reports it (none before it is on screen).
QMargins reportedFrame(const QWidget& w) {
    const QRect frame = w.frameGeometry(), client = w.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

} // namespace

QMargins titledWindowFrame() { return titledFrame(); }

QMargins Window::frameEstimate() const {
    if (windowFlags() & Qt::FramelessWindowHint) return {};
    const QMargins reported = reportedFrame(*this);
    return reported.isNull() ? titledFrame() : reported;
}

void Window::keepOnScreen() {
    const QScreen* s = screen();
    if (!s) return;
    placedWithFrame_ = frameEstimate();
    const QRect place = ui::keepOnScreen(geometry(), placedWithFrame_, s->availableGeometry());
    if (place != geometry()) setGeometry(place);
}

bool Window::event(QEvent* e) {
    if (e->type() == QEvent::Show) frameChecked_ = false;
    if (e->type() == QEvent::WindowActivate && !frameChecked_ && !(windowFlags() & Qt::FramelessWindowHint)) {
        // By its first activation the desktop has put its frame around the window: placed with
        // another frame in mind, the window is placed again.
        frameChecked_ = true;
        const QMargins reported = reportedFrame(*this);
        if (!reported.isNull()) {
            titledFrame() = reported;
            if (reported != placedWithFrame_) keepOnScreen();
        }
    }
    return QWidget::event(e);
}

void Window::closeEvent(QCloseEvent* e) {
    // The window's fate is the form's to decide; the widget itself is never closed by Qt.
    e->ignore();
    if (programEnded() || form_->window_ != this) return;
    const EventScope scope;
    form_->FrameClose();
}

// ---- Form ----------------------------------------------------------------------------------

Form::Form(QString name) : name_(std::move(name)) {}

Form::~Form() {
    for (ControlBase* c : controls_) c->detach();
    delete window_;
}

bool Form::visible() const { return window_ && window_->isVisible(); }

void Form::setDesignBorder(Border b, bool minButton, bool maxButton) {
    border_ = b;
    minButton_ = minButton;
    maxButton_ = maxButton;
}

QRect designedPlace(const Twips& place, const QRect& screen) {
    QRect r = toPx(place);
    if (place.left != Centered || place.top != Centered) return r;
    // The designed places lie on a desktop of 1024 × 768 pixels at the top left of the screen.
    // A window without a place of its own opens in the middle of that desktop, so that it stands
    // where the designs expect it among the windows that have one: a hint shown with it at its
    // designed place falls below its title, as it was drawn to, on any screen size.
    const QRect desk = screen.intersected(QRect(0, 0, 1024, 768));
    r.moveCenter(desk.isEmpty() ? screen.center() : desk.center());
    return r;
}

QRect keepOnScreen(const QRect& client, const QMargins& frame, const QRect& area) {
    QRect outer = client.marginsAdded(frame);
    // Past the right or bottom edge: back just enough. Then past the left or top edge (only a
    // window larger than the area still is): forward, so that its top-left corner is on it.
    if (outer.right() > area.right()) outer.moveRight(area.right());
    if (outer.bottom() > area.bottom()) outer.moveBottom(area.bottom());
    if (outer.left() < area.left()) outer.moveLeft(area.left());
    if (outer.top() < area.top()) outer.moveTop(area.top());
    return outer.marginsRemoved(frame);
}

QRect placeOnScreen(const Twips& place, const QRect& screen, const QMargins& frame) {
    return keepOnScreen(designedPlace(place, screen), frame, screen);
}

void Form::Load() {
    if (window_) return;
    {
        const WorkSpan building(totals().work.building);
        buildWindow();
    }
    if (programEnded()) return;
    const WorkSpan formLoad(totals().formLoad);
    Form_Load();
}

void Form::buildWindow() {
    auto* w = new Window(this);
    window_ = w;
    controls_.clear();
    Design d(*this, *w);
    build(d);

    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (border_ != Border::None) {
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (minButton_) flags |= Qt::WindowMinimizeButtonHint;
        if (maxButton_) flags |= Qt::WindowMaximizeButtonHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    if (border_ == Border::FixedToolWindow || border_ == Border::SizableToolWindow) flags |= Qt::Tool;
    if (topmost_) flags |= Qt::WindowStaysOnTopHint;
    w->setWindowFlags(flags);
    const QRect r = placeOnScreen(place_, w->screen() ? w->screen()->availableGeometry() : QRect(0, 0, 1024, 768),
                                  w->frameEstimate());
    w->setGeometry(r);
    const bool fixed = border_ == Border::FixedSingle || border_ == Border::FixedDialog ||
                       border_ == Border::FixedToolWindow || border_ == Border::None;
    if (fixed) w->setFixedSize(r.size());
}

void Form::Show() {
    ensureLoaded();
    if (programEnded()) return;
    const WorkSpan showing(totals().work.showing);
    // A window the user has minimized comes back as it was before (maximized or not): opening
    // it must never leave it out of sight.
    if (window_->isMinimized())
        window_->setWindowState((window_->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    // A window coming on screen lies inside it, frame included (where it has been since it was
    // placed, the screen may have changed).
    if (!window_->isVisible()) window_->keepOnScreen();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void Form::Hide() {
    ensureLoaded();
    window_->hide();
}

void Form::Unload() {
    if (!window_) return;
    Window* w = window_;
    window_ = nullptr;
    for (ControlBase* c : controls_) c->detach();
    for (Timer* t : w->findChildren<Timer*>()) t->stop();
    controls_.clear();
    w->hide();
    // Handlers of this window may still be running: the widgets go when the event loop next
    // runs, and raise nothing until then.
    reg().unloaded.emplace_back(w);
    w->deleteLater();
    returnFreedMemorySoon();
}

QString Form::Caption() { return window()->windowTitle(); }

void Form::setCaption(const QString& c) { window()->setWindowTitle(c); }

Window* Form::window() {
    ensureLoaded();
    return window_;
}

void Form::PopupMenu(Menu& menu) { menu.popupAt(QCursor::pos()); }

// ---- registry ------------------------------------------------------------------------------

namespace detail {

Form* findForm(std::type_index t) {
    auto it = reg().byType.find(t);
    return it == reg().byType.end() ? nullptr : it->second.get();
}

Form& addForm(std::type_index t, std::unique_ptr<Form> f) {
    Form& ref = *f;
    reg().order.push_back(f.get());
    reg().byType.emplace(t, std::move(f));
    return ref;
}

} // namespace detail

std::vector<Form*> allForms() { return reg().order; }

std::vector<Form*> visibleForms() {
    std::vector<Form*> out;
    for (Form* f : reg().order)
        if (f->visible()) out.push_back(f);
    return out;
}

void endProgram() {
    if (reg().ended) return;
    reg().ended = true;
    for (Form* f : reg().order)
        if (f->loaded()) f->window()->hide();
    QApplication::quit();
}

bool programEnded() { return reg().ended; }

void destroyAllForms() {
    flushUnloaded();
    // Windows are destroyed in reverse order of creation; none of their handlers runs.
    auto& r = reg();
    r.ended = true;
    for (auto it = r.order.rbegin(); it != r.order.rend(); ++it) {
        Form* f = *it;
        f->Unload();
    }
    flushUnloaded();
    r.order.clear();
    r.byType.clear();
    r.ended = false;
    r.depth = 0;
}

EventScope::EventScope() {
    if (reg().depth++ == 0) reg().visibleBefore = !visibleForms().empty();
}

EventScope::~EventScope() {
    if (--reg().depth == 0) afterEvent();
}

void setFallback(std::function<void()> f) { reg().fallback = std::move(f); }

void afterEvent() {
    auto& r = reg();
    if (r.depth > 0 || r.ended || !r.fallback) return;
    if (r.visibleBefore && visibleForms().empty()) r.fallback();
}

WindowWork windowWork() { return totals().work; }

void flushUnloaded() {
    auto& r = reg();
    auto list = std::move(r.unloaded);
    r.unloaded.clear();
    for (auto& w : list) delete w.data();
}

} // namespace ui
