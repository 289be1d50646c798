#pragma once
// Desktop services the windows call: the shell's "open", the file manager, folders, message
// boxes and the random number generator. Windows reach them through ui::platform(); tests put a
// RecordingPlatform in its place.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QMessageBox;
class QWidget;

namespace ui {

// Show commands of the shell's "open".
enum class ShowCommand { Hidden = 0, Normal = 1, Maximized = 3 };

// Buttons, icons and answers of system message boxes.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgAnswer { Ok = 1, Cancel = 2, Yes = 6, No = 7, Retry = 4 };
// Which button holds the focus when the box opens (Enter presses it): the first, as boxes do
// unless told otherwise, or the second ("No" of a Yes/No box that asks to leave).
enum class MsgDefault { First = 0, Second = 1, Third = 2 };

struct MessageBoxCall {
    QString text; // plain text: no markup is read; "\n" breaks lines
    MsgButtons buttons;
    MsgIcon icon;
    QString title; // empty: a box without a title of its own, which shows the program's title
    MsgDefault defaultButton = MsgDefault::First;
    // The window that asks: the box opens over it. None: over no window in particular.
    QWidget* owner = nullptr;
};

class Platform {
public:
    virtual ~Platform() = default;

    // The desktop shell's "open" of a web page, a "mailto:" address or a messenger link.
    virtual void shellOpen(QWidget* owner, const QString& target, ShowCommand show) = 0;
    // Starts a process by its command line, such as "explorer /n,C:\二级C\答案".
    virtual void startProcess(const QString& commandLine) = 0;
    // Folder calls, taking Windows paths ("c:\wexam\24010001").
    virtual bool folderExists(const QString& windowsPath) = 0;
    virtual bool makeFolder(const QString& windowsPath) = 0;
    virtual bool changeFolder(const QString& windowsPath) = 0;
    // A system message box; returns the button chosen.
    virtual MsgAnswer messageBox(const MessageBoxCall& call) = 0;
    // Seeds the generator from the clock, and draws a number in [0, 1).
    virtual void randomize() = 0;
    virtual double rnd() = 0;
};

// The platform in use (the real one unless a test has set another).
Platform& platform();
// Puts p in use; returns the one it replaces. Passing nullptr restores the real platform.
std::unique_ptr<Platform> setPlatform(std::unique_ptr<Platform> p);

// Where Windows paths land on this machine.
//   "C:\二级C\..." (the installation folder) -> the folder set with setInstallRootFolder (the
//   program sets its content folder's "papers"); the environment variable NCRE2C_INSTALL_ROOT
//   overrides it;
//   any other path of drive C -> a per-user folder (…/ncre2c/c under the user's local data
//   folder); NCRE2C_DRIVE_C overrides it.
// The two variables may be relative (to the folder the program started in) and hold ".."; they
// are made absolute and clean before use.
// Returns an empty string for paths that name another drive or climb out with "..".
QString localPathFor(const QString& windowsPath);
// The local folder that stands for the installation folder "C:\二级C".
void setInstallRootFolder(const QString& folder);

// The argument list that shows a folder in the desktop's file manager, for a command line of
// the form "explorer /n,<Windows path>"; empty when the command line is not of that form.
QStringList fileManagerArguments(const QString& commandLine);

// Whether the desktop's opener may be handed this link: an http or https address with a host,
// or a mailto address. Local files, programs and every other scheme are refused.
bool isOpenableLink(const QString& target);
// The dialog that shows a message box call on this desktop: plain text, Chinese button texts in
// the order of `call.buttons`, its default button, and `owner` as its parent. The caller owns it.
// `answers` receives each button with the answer it gives.
QMessageBox* makeMessageBox(const MessageBoxCall& call,
                            std::vector<std::pair<QAbstractButton*, MsgAnswer>>* answers = nullptr);

// The real platform on this desktop.
class DesktopPlatform : public Platform {
public:
    void shellOpen(QWidget* owner, const QString& target, ShowCommand show) override;
    void startProcess(const QString& commandLine) override;
    bool folderExists(const QString& windowsPath) override;
    bool makeFolder(const QString& windowsPath) override;
    bool changeFolder(const QString& windowsPath) override;
    MsgAnswer messageBox(const MessageBoxCall& call) override;
    void randomize() override;
    double rnd() override;

private:
    unsigned long long state_ = 0x2545F4914F6CDD1DULL;
};

// A platform that records every call, for tests. Message boxes answer from a script (or Ok),
// folders live in a set, and rnd() returns the scripted values in turn.
class RecordingPlatform : public Platform {
public:
    struct ShellOpen {
        QString target;
        ShowCommand show;
        bool withOwner;
    };
    std::vector<ShellOpen> opens;
    QStringList processes;
    QStringList folderCalls; // "exists X", "make X", "cd X"
    QStringList folders;     // folders that exist
    QStringList files;       // files: no folder can be made where one stands
    std::vector<MessageBoxCall> messages;
    // For each message: whether the window that asked (if any) was on screen when the box opened.
    std::vector<bool> ownerOnScreen;
    std::vector<MsgAnswer> answers; // answers in turn; Ok when exhausted
    std::vector<double> randoms;    // values of rnd() in turn; 0 when exhausted
    int randomizeCalls = 0;

    void shellOpen(QWidget* owner, const QString& target, ShowCommand show) override;
    void startProcess(const QString& commandLine) override;
    bool folderExists(const QString& windowsPath) override;
    bool makeFolder(const QString& windowsPath) override;
    bool changeFolder(const QString& windowsPath) override;
    MsgAnswer messageBox(const MessageBoxCall& call) override;
    void randomize() override;
    double rnd() override;
};

} // namespace ui
