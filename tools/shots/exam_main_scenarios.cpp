#include "shots.h"

#include "exam/entry/run_windows.h"
#include "exam/entry/set_chooser.h"
#include "exam/operation/analysis.h"
#include "exam/operation/main_window.h"
#include "exam/operation/operation_bank.h"
#include "exam/operation/paper_folders.h"
#include "shell/popups.h"
#include "ui/platform.h"

#include <QMessageBox>

namespace {

using namespace exam;
using ui::form;

// The training start of a paper: its operation questions loaded, the main window on screen.
Form43& mainWindowOf(const QString& title) {
    form<Form10>().Combo1().setText(title);
    form<Form34>().Load();
    form<Form43>().Show();
    return form<Form43>();
}

shots::Register choicePage(QStringLiteral("exam-main-choice"), QStringLiteral("the exam main window as a start opens it: the 选择题 page"), [] {
    mainWindowOf(QStringLiteral("第1套"));
    return std::vector<ui::Form*>{&form<Form43>()};
});

shots::Register fillIn(QStringLiteral("exam-main-41"), QStringLiteral("第1套, the 程序填空题 page (training: 试题分析 shown)"), [] {
    mainWindowOf(QStringLiteral("第1套")).Image13_Click(0);
    return std::vector<ui::Form*>{&form<Form43>()};
});

shots::Register modify(QStringLiteral("exam-main-42"), QStringLiteral("第1套, the 程序修改题 page"), [] {
    mainWindowOf(QStringLiteral("第1套")).Image14_Click(0);
    return std::vector<ui::Form*>{&form<Form43>()};
});

shots::Register design(QStringLiteral("exam-main-43"), QStringLiteral("第1套, the 程序设计题 page, exam road: 试题分析 hidden"), [] {
    Form43& w = mainWindowOf(QStringLiteral("第1套"));
    for (int i = 1; i <= 3; ++i) w.Command4(i).setVisible(false);
    w.Image15_Click(0);
    return std::vector<ui::Form*>{&form<Form43>()};
});

shots::Register olderTask(QStringLiteral("exam-main-older-43"),
                          QStringLiteral("typed 全真模拟试题（第2套）: the 程序设计题 page with its matrix example"), [] {
    mainWindowOf(QStringLiteral("全真模拟试题（第2套）")).Image15_Click(0);
    return std::vector<ui::Form*>{&form<Form43>()};
});

shots::Register analysis(QStringLiteral("exam-analysis-43"), QStringLiteral("试题分析 of 第1套 question 43, then 操作步骤"), [] {
    Form43& w = mainWindowOf(QStringLiteral("第1套"));
    w.Image15_Click(0);
    w.Command4_Click(3);
    form<Form44>().Command3_Click();
    return std::vector<ui::Form*>{&form<Form44>(), &form<shell::Form45>()};
});

shots::Register analysis41(QStringLiteral("exam-analysis-41"), QStringLiteral("试题分析 of 第1套 question 41, then 操作步骤"), [] {
    Form43& w = mainWindowOf(QStringLiteral("第1套"));
    w.Image13_Click(0);
    w.Command4_Click(1);
    form<Form44>().Command3_Click();
    return std::vector<ui::Form*>{&form<Form44>(), &form<shell::Form45>()};
});

shots::Register missingFolder(QStringLiteral("exam-main-boxes"), QStringLiteral("the box of a paper that has no material folder"), []() -> shots::Widgets {
    shots::Widgets out;
    out.emplace_back(QStringLiteral("no-material"),
                     std::unique_ptr<QWidget>(ui::makeMessageBox({missingPaperFolderText(MaterialFolder, 57), ui::MsgButtons::Ok,
                                                                   ui::MsgIcon::Information, QString()})));
    return out;
});

} // namespace
