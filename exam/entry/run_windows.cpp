#include "run_windows.h"

#include "exam/choice/bank_windows.h"

namespace exam {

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

// GAP: the exam main window Form43 comes with the exam's operation part. Once it is in, these
// three become form<Form43>().Show(), .Hide() and .Unload().
void showExamMainWindow() { pending(QStringLiteral("Form43.Show")); }
void hideExamMainWindow() { pending(QStringLiteral("Form43.Hide")); }
void unloadExamMainWindow() { pending(QStringLiteral("Unload Form43")); }

// GAP: the operation loader Form34 comes with the exam's operation part: form<Form34>().Unload().
void unloadOperationLoader() { pending(QStringLiteral("Unload Form34")); }

void unloadChoiceBank11() { ui::form<Form11>().Unload(); }
void unloadChoiceBank25() { ui::form<Form25>().Unload(); }

// GAP: OpenPaperFolder comes with the exam's operation part (the paper folders); it reads the
// current paper from the set chooser and starts the file manager on
// "C:\二级C\<kind>\模拟考试\<paper>".
void openPaperFolder(const QString& kind) { pending(QStringLiteral("OpenPaperFolder ") + kind); }

} // namespace exam
