#include "shots.h"

#include "exam/entry/login.h"
#include "exam/entry/rules.h"
#include "exam/entry/set_chooser.h"
#include "shell/mode_choice.h"

#include <QMessageBox>
#include <QScrollBar>

namespace {

using namespace exam;
using ui::form;

shots::Register chooser(QStringLiteral("set-chooser"), QStringLiteral("the set chooser on the training road, list open at the end"), [] {
    form<shell::Form33>().Load();
    form<shell::Form33>().Command4_Click();
    return std::vector<ui::Form*>{&form<Form10>()};
});

shots::Register chooserScrolled(QStringLiteral("set-chooser-table"), QStringLiteral("the introduction scrolled to the table of levels"), [] {
    form<Form10>().Label3().setCaption(QStringLiteral("上机"));
    form<Form10>().Label4().setCaption(QStringLiteral("考试"));
    form<Form10>().Show();
    ui::TextBox& box = form<Form10>().Text1();
    form<Form10>().window()->adjustSize();
    QTextCursor c = box.document()->find(QStringLiteral("各级的主要科目"));
    c.clearSelection();
    box.setTextCursor(c);
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->value() + box.cursorRect().top() - 4);
    form<Form10>().Combo1().setText(QStringLiteral("第57套"));
    return std::vector<ui::Form*>{&form<Form10>()};
});

shots::Register login(QStringLiteral("login"), QStringLiteral("the login with the ticket number filled in"), [] {
    form<Form12>().Show();
    return std::vector<ui::Form*>{&form<Form12>()};
});

shots::Register confirm(QStringLiteral("confirm"), QStringLiteral("the examinee confirmation after a confirmed login"), [] {
    form<Form13>().Label2().setCaption(QStringLiteral("358627415368"));
    form<Form13>().Show();
    return std::vector<ui::Form*>{&form<Form13>()};
});

shots::Register rules(QStringLiteral("rules"), QStringLiteral("the rules window, 已阅读 unticked and ticked"), [] {
    form<Form14>().Show();
    return std::vector<ui::Form*>{&form<Form14>()};
});

shots::Register rulesTicked(QStringLiteral("rules-ticked"), QStringLiteral("the rules window with 已阅读 ticked"), [] {
    form<Form14>().Show();
    form<Form14>().Check1().setValue(1);
    return std::vector<ui::Form*>{&form<Form14>()};
});

shots::Register boxes(QStringLiteral("entry-boxes"), QStringLiteral("the message boxes of the login and the rules"), []() -> shots::Widgets {
    shots::Widgets out;
    auto add = [&out](const char* name, const ui::MessageBoxCall& call) {
        out.emplace_back(QString::fromLatin1(name), std::unique_ptr<QWidget>(ui::makeMessageBox(call)));
    };
    add("A-confirm", confirmLoginBox(nullptr));
    add("B-empty", emptyTicketBox(nullptr));
    add("C-unknown", unknownTicketBox(QStringLiteral("<b>1</b> 35862741536８"), nullptr));
    add("gate", readFirstBox(nullptr));
    return out;
});

} // namespace
