#include "platform.h"

#include "form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

namespace ui {

namespace {

std::unique_ptr<Platform>& current() {
    static std::unique_ptr<Platform> p = std::make_unique<DesktopPlatform>();
    return p;
}

// A folder given by an environment variable (or the fallback), made absolute and clean: a
// relative value is taken from the folder the program started in, whatever folder it has changed
// to since, and ".." parts are resolved, so no relative path ever reaches the desktop.
QString folderSetting(const char* name, const QString& fallback) {
    static const QString startFolder = QDir::currentPath(); // read before any folder change of ours
    const QByteArray v = qgetenv(name);
    const QString folder = v.isEmpty() ? fallback : QString::fromLocal8Bit(v);
    return QDir::cleanPath(QDir(startFolder).absoluteFilePath(folder));
}

const QString kInstallRoot = QStringLiteral("c:\\二级c");

QString& installRootFolder() {
    static QString folder;
    return folder;
}

} // namespace

void setInstallRootFolder(const QString& folder) { installRootFolder() = folder; }

Platform& platform() { return *current(); }

std::unique_ptr<Platform> setPlatform(std::unique_ptr<Platform> p) {
    auto old = std::move(current());
    current() = p ? std::move(p) : std::make_unique<DesktopPlatform>();
    return old;
}

QString localPathFor(const QString& windowsPath) {
    QString p = windowsPath;
    p.replace(QLatin1Char('/'), QLatin1Char('\\'));
    if (p.size() < 2 || p.at(1) != QLatin1Char(':') || p.at(0).toLower() != QLatin1Char('c'))
        return {};
    QStringList parts = p.mid(2).split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    for (const QString& part : parts)
        if (part == QLatin1String("..") || part == QLatin1String(".")) return {};

    QString base;
    if (!parts.isEmpty() && parts.first().toLower() == kInstallRoot.mid(3)) {
        parts.removeFirst();
        base = folderSetting("NCRE2C_INSTALL_ROOT", installRootFolder());
    } else {
        base = folderSetting("NCRE2C_DRIVE_C",
                             QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/c"));
    }
    QString out = base;
    for (const QString& part : parts) out += QLatin1Char('/') + part;
    return out;
}

QStringList fileManagerArguments(const QString& commandLine) {
    const QString prefix = QStringLiteral("explorer /n,");
    if (!commandLine.startsWith(prefix, Qt::CaseInsensitive)) return {};
    const QString local = localPathFor(commandLine.mid(prefix.size()));
    if (local.isEmpty()) return {};
    // A well-formed URL: spaces, "#", "%" and Chinese in the path are percent-encoded.
    return {QString::fromLatin1(QUrl::fromLocalFile(local).toEncoded())};
}

// ---- DesktopPlatform -----------------------------------------------------------------------

bool isOpenableLink(const QString& target) {
    const QUrl url(target, QUrl::StrictMode);
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto")) return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void DesktopPlatform::shellOpen(QWidget*, const QString& target, ShowCommand) {
    // Only the publisher's kinds of link are opened; never a local program or file.
    if (!isOpenableLink(target)) return;
    QDesktopServices::openUrl(QUrl(target, QUrl::StrictMode));
}

void DesktopPlatform::startProcess(const QString& commandLine) {
    const QStringList args = fileManagerArguments(commandLine);
    if (args.isEmpty()) return;
    // The folder goes to the desktop's opener as one argument: no shell reads it.
    if (QProcess::startDetached(QStringLiteral("xdg-open"), args)) return;
    // No opener on this desktop (xdg-utils is not installed): the examinee is told which folder
    // to open by hand.
    const QString folder = QUrl::fromEncoded(args.first().toLatin1()).toLocalFile();
    messageBox({QStringLiteral("无法打开文件夹：\n%1\n\n本机没有可用的文件管理器启动程序（xdg-open，在 xdg-utils 软件包中），"
                               "请自行打开这个文件夹。")
                    .arg(QDir::toNativeSeparators(folder)),
                MsgButtons::Ok, MsgIcon::Exclamation, QString()});
}

bool DesktopPlatform::folderExists(const QString& windowsPath) {
    const QString local = localPathFor(windowsPath);
    return !local.isEmpty() && QDir(local).exists();
}

bool DesktopPlatform::makeFolder(const QString& windowsPath) {
    const QString local = localPathFor(windowsPath);
    return !local.isEmpty() && QDir().mkpath(local);
}

bool DesktopPlatform::changeFolder(const QString& windowsPath) {
    const QString local = localPathFor(windowsPath);
    return !local.isEmpty() && QDir::setCurrent(local);
}

namespace {

// A message box of this desktop. It keeps within the screen: a text too long for it (one that
// repeats what the examinee typed, up to 65,535 characters) is shown cut in the middle with "…",
// so that the buttons stay in reach; the box lies inside the screen's available area. The letter
// in brackets of a button's text (是(Y), 否(N), 重试(R)) answers the box, alone or with Alt.
class DesktopMessageBox : public QMessageBox {
public:
    explicit DesktopMessageBox(QWidget* owner) : QMessageBox(owner) {}

    void setWholeText(const QString& text) {
        whole_ = text;
        setText(text);
    }

protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e); // sizes the box for its text
        keepWithinScreen();
    }

    void keyPressEvent(QKeyEvent* e) override {
        if (!(e->modifiers() & ~(Qt::AltModifier | Qt::KeypadModifier)) && !e->isAutoRepeat()) {
            for (QAbstractButton* b : buttons()) {
                const QString t = b->text();
                const bool bracketed = t.size() >= 3 && t.endsWith(u')') && t.at(t.size() - 3) == u'(';
                if (bracketed && e->key() == t.at(t.size() - 2).toUpper().unicode()) {
                    b->click();
                    return;
                }
            }
        }
        QMessageBox::keyPressEvent(e);
    }

private:
    void keepWithinScreen() {
        const QScreen* s = screen();
        if (!s) return;
        const QRect area = s->availableGeometry();
        const QRect outer = frameGeometry(), inner = geometry();
        const QMargins reported(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                                outer.bottom() - inner.bottom());
        const QMargins frame = reported.isNull() ? titledWindowFrame() : reported;
        const QSize room = area.size().shrunkBy(frame);
        const auto fits = [&] { return width() <= room.width() && height() <= room.height(); };
        if (!fits()) {
            // The most of the text, cut in the middle, that leaves the box within the room (a line
            // without a break widens the box as far as the screen).
            qsizetype keep = 0, tooMany = whole_.size();
            while (tooMany - keep > 1) {
                const qsizetype tried = (keep + tooMany) / 2;
                setText(cutInTheMiddle(tried));
                (fits() ? keep : tooMany) = tried;
            }
            setText(cutInTheMiddle(keep));
        }
        adjustPosition(parentWidget());
        const QRect place = ui::keepOnScreen(geometry(), frame, area);
        if (place.topLeft() != geometry().topLeft()) move(place.topLeft());
    }

    // The first and last characters of the text, `keep` in all, with "…" between; surrogate pairs
    // stay whole.
    QString cutInTheMiddle(qsizetype keep) const {
        qsizetype head = keep - keep / 2, tail = keep / 2;
        if (head > 0 && whole_.at(head - 1).isHighSurrogate()) --head;
        if (tail > 0 && whole_.at(whole_.size() - tail).isLowSurrogate()) --tail;
        return whole_.left(head) + QChar(0x2026) + whole_.right(tail);
    }

    QString whole_;
};

} // namespace

QMessageBox* makeMessageBox(const MessageBoxCall& call, std::vector<std::pair<QAbstractButton*, MsgAnswer>>* answers) {
    auto* box = new DesktopMessageBox(call.owner);
    box->setWindowTitle(call.title.isEmpty() ? QGuiApplication::applicationDisplayName() : call.title);
    box->setTextFormat(Qt::PlainText);
    box->setWholeText(call.text);
    switch (call.icon) {
    case MsgIcon::Critical: box->setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box->setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box->setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box->setIcon(QMessageBox::Information); break;
    case MsgIcon::None: break;
    }
    struct B {
        const char* text;
        QMessageBox::ButtonRole role;
        MsgAnswer answer;
    };
    std::vector<B> buttons;
    switch (call.buttons) {
    case MsgButtons::Ok: buttons = {{"确定", QMessageBox::AcceptRole, MsgAnswer::Ok}}; break;
    case MsgButtons::OkCancel:
        buttons = {{"确定", QMessageBox::AcceptRole, MsgAnswer::Ok}, {"取消", QMessageBox::RejectRole, MsgAnswer::Cancel}};
        break;
    case MsgButtons::YesNo:
        buttons = {{"是(Y)", QMessageBox::YesRole, MsgAnswer::Yes}, {"否(N)", QMessageBox::NoRole, MsgAnswer::No}};
        break;
    case MsgButtons::YesNoCancel:
        buttons = {{"是(Y)", QMessageBox::YesRole, MsgAnswer::Yes},
                   {"否(N)", QMessageBox::NoRole, MsgAnswer::No},
                   {"取消", QMessageBox::RejectRole, MsgAnswer::Cancel}};
        break;
    case MsgButtons::RetryCancel:
        buttons = {{"重试(R)", QMessageBox::AcceptRole, MsgAnswer::Retry},
                   {"取消", QMessageBox::RejectRole, MsgAnswer::Cancel}};
        break;
    }
    std::vector<QAbstractButton*> made;
    for (const B& b : buttons) {
        QPushButton* button = box->addButton(QString::fromUtf8(b.text), b.role);
        made.push_back(button);
        if (answers) answers->emplace_back(button, b.answer);
    }
    const std::size_t first = std::size_t(call.defaultButton);
    box->setDefaultButton(static_cast<QPushButton*>(made[first < made.size() ? first : 0]));
    return box;
}

MsgAnswer DesktopPlatform::messageBox(const MessageBoxCall& call) {
    std::vector<std::pair<QAbstractButton*, MsgAnswer>> answers;
    // The box is a child of the window that asks; should that window go while the box is open,
    // the box goes with it and counts as cancelled.
    QPointer<QMessageBox> box = makeMessageBox(call, &answers);
    box->exec();
    if (!box) return answers.size() > 1 ? MsgAnswer::Cancel : MsgAnswer::Ok;
    MsgAnswer chosen = answers.size() > 1 ? MsgAnswer::Cancel : MsgAnswer::Ok;
    for (auto& [button, answer] : answers)
        if (box->clickedButton() == button) chosen = answer;
    delete box.data();
    return chosen;
}

void DesktopPlatform::randomize() {
    state_ = static_cast<unsigned long long>(QDateTime::currentMSecsSinceEpoch()) * 0x9E3779B97F4A7C15ULL | 1;
}

double DesktopPlatform::rnd() {
    // xorshift64*: plenty for drawing a paper.
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const unsigned long long v = state_ * 0x2545F4914F6CDD1DULL;
    return double(v >> 11) / double(1ULL << 53);
}

// ---- RecordingPlatform ---------------------------------------------------------------------

void RecordingPlatform::shellOpen(QWidget* owner, const QString& target, ShowCommand show) {
    opens.push_back({target, show, owner != nullptr});
}

void RecordingPlatform::startProcess(const QString& commandLine) { processes << commandLine; }

bool RecordingPlatform::folderExists(const QString& p) {
    folderCalls << QStringLiteral("exists ") + p;
    return folders.contains(p.toLower());
}

bool RecordingPlatform::makeFolder(const QString& p) {
    folderCalls << QStringLiteral("make ") + p;
    if (files.contains(p.toLower())) return false;
    if (!folders.contains(p.toLower())) folders << p.toLower();
    return true;
}

bool RecordingPlatform::changeFolder(const QString& p) {
    folderCalls << QStringLiteral("cd ") + p;
    return folders.contains(p.toLower());
}

MsgAnswer RecordingPlatform::messageBox(const MessageBoxCall& call) {
    messages.push_back(call);
    ownerOnScreen.push_back(!call.owner || call.owner->window()->isVisible());
    if (answers.empty()) return MsgAnswer::Ok;
    const MsgAnswer a = answers.front();
    answers.erase(answers.begin());
    return a;
}

void RecordingPlatform::randomize() { ++randomizeCalls; }

double RecordingPlatform::rnd() {
    if (randoms.empty()) return 0;
    const double v = randoms.front();
    randoms.erase(randoms.begin());
    return v;
}

} // namespace ui
