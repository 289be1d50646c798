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

bool showChapterTest() { return notYet(); }

} // namespace shell
