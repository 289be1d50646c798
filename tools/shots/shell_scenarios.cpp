#include "shots.h"

#include "shell/main_menu.h"
#include "shell/popups.h"

namespace {

using namespace shell;
using ui::form;

shots::Register menu(QStringLiteral("menu"), QStringLiteral("the main menu"), [] {
    form<Form59>().Show();
    return std::vector<ui::Form*>{&form<Form59>()};
});

shots::Register popups(QStringLiteral("popups"), QStringLiteral("every pop-up window with a typical text"), [] {
    form<Form46>().Label1().setCaption(QStringLiteral("已经是最后一题了！"));
    form<Form46>().Show();
    form<Form19>().Label1().setCaption(QStringLiteral("请先选择测验章节！"));
    form<Form19>().Label1().setAlignment(2);
    form<Form19>().Show();
    form<Form58>().Show();
    form<Form58>().Label1().setCaption(QStringLiteral(
        "您现在看到的是“改错题”训练界面，单击习题类型旁的下拉三角按钮，可选择“编程题”切换到“编程题”训练界面。"));
    form<Form17>().Show();
    form<Form9>().Text1().setText(QStringLiteral(
        "    本题考查printf函数的格式控制。%5.2f表示输出宽度为5、保留两位小数的实数，不足5位时左边补空格。\r\n"
        "    printf(\"%d\", a&b); 中的 & 是按位与运算符。"));
    form<Form9>().Show();
    form<Form47>().Text1().setText(QStringLiteral("错误语句：if(strcat(a[i],a[j])>0)\r\n改正语句：if(strcmp(a[i],a[j])>0)"));
    form<Form47>().Show();
    form<Form45>().Text1().setText(QStringLiteral("第一步：打开考生文件夹中的 prog1.c 文件。\r\n第二步：……"));
    form<Form45>().Show();
    return std::vector<ui::Form*>{&form<Form46>(), &form<Form19>(), &form<Form58>(), &form<Form17>(),
                                  &form<Form9>(),  &form<Form47>(), &form<Form45>()};
});

} // namespace
