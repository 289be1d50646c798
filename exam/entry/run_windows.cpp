#include "run_windows.h"

#include "exam/operation/main_window.h"
#include "exam/operation/operation_bank.h"
#include "exam/operation/paper_folders.h"
#include "shell/popups.h"

namespace exam {

using ui::form;

namespace {

std::function<void(const QString&)>& observer() {
    static std::function<void(const QString&)> f;
    return f;
}

void pending(const QString& call) {
    if (observer()) observer()(call);
}

} // namespace

void setPendingCallObserver(std::function<void(const QString&)> f) { observer() = std::move(f); }

void showExamMainWindow() { form<Form43>().Show(); }
void hideExamMainWindow() { form<Form43>().Hide(); }
void unloadExamMainWindow() { form<Form43>().Unload(); }

void unloadOperationLoader() { form<Form34>().Unload(); }

// GAP: the choice bank windows Form11 and Form25 come with the exam's choice part:
// form<Form11>().Unload() and form<Form25>().Unload().
void unloadChoiceBank11() { pending(QStringLiteral("Unload Form11")); }
void unloadChoiceBank25() { pending(QStringLiteral("Unload Form25")); }

// GAP: the exam choice window Form38 comes with the exam's choice part: form<Form38>().Unload().
void unloadChoiceWindow() { pending(QStringLiteral("Unload Form38")); }

// GAP: the start of the choice part comes with the exam's choice part (exam/choice/choice_start.h).
// Until then the examinee is told, and the main window stays.
void startChoicePart() {
    pending(QStringLiteral("startChoicePart"));
    form<shell::Form46>().Label1().setCaption(QStringLiteral("该部分内容正在建设中，敬请期待！"));
    form<shell::Form46>().Show();
}

void openPaperFolder(const QString& kind, QWidget* owner) { OpenPaperFolder(kind, owner); }

} // namespace exam
