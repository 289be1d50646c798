#include "windows.h"

#include "popups.h"

namespace shell {

using ui::form;

namespace {
bool notYet() {
    form<Form46>().Label1().setCaption(QStringLiteral("该部分内容正在建设中，敬请期待！"));
    form<Form46>().Show();
    return false;
}
} // namespace

void showSyllabusWindow() { notYet(); }
void showStudyHub() { notYet(); }
bool showChapterTest() { return notYet(); }
void showModeChoice() { notYet(); }
void showShareWindow() { notYet(); }
void showContactWindow() { notYet(); }

} // namespace shell
