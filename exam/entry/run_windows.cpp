#include "run_windows.h"

#include "exam/choice/bank_windows.h"
#include "exam/choice/choice_window.h"
#include "exam/operation/main_window.h"
#include "exam/operation/operation_bank.h"
#include "exam/operation/paper_folders.h"

namespace exam {

using ui::form;

void showExamMainWindow() { form<Form43>().Show(); }
void hideExamMainWindow() { form<Form43>().Hide(); }
void unloadExamMainWindow() { form<Form43>().Unload(); }

void unloadOperationLoader() { form<Form34>().Unload(); }

void unloadChoiceBank11() { ui::form<Form11>().Unload(); }
void unloadChoiceBank25() { ui::form<Form25>().Unload(); }

void unloadChoiceWindow() { form<Form38>().Unload(); }

void openPaperFolder(const QString& kind, QWidget* owner) { OpenPaperFolder(kind, owner); }

} // namespace exam
