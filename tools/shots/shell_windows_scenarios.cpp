#include "shots.h"

#include "shell/mode_choice.h"
#include "shell/share_contact.h"
#include "shell/study_hub.h"
#include "shell/syllabus_window.h"

namespace {

using namespace shell;
using ui::form;

shots::Register hub(QStringLiteral("hub"), QStringLiteral("the study hub as it opens: 数据结构与算法, 算法"), [] {
    form<Form2>().Show();
    return std::vector<ui::Form*>{&form<Form2>()};
});

shots::Register hubFile(QStringLiteral("hub-file"), QStringLiteral("the study hub on 文件 with 程序实例 selected"), [] {
    form<Form2>().Show();
    form<Form2>().Optton(15).setValue(true);
    form<Form2>().List1().setListIndex(4);
    return std::vector<ui::Form*>{&form<Form2>()};
});

shots::Register modeTraining(QStringLiteral("mode-training"), QStringLiteral("the mode choice as it opens (训练模式)"), [] {
    form<Form33>().Show();
    return std::vector<ui::Form*>{&form<Form33>()};
});

shots::Register modeExam(QStringLiteral("mode-exam"), QStringLiteral("the mode choice with 考试模式 chosen"), [] {
    form<Form33>().Show();
    form<Form33>().Option1(1).setValue(true);
    return std::vector<ui::Form*>{&form<Form33>()};
});

shots::Register syllabus(QStringLiteral("syllabus"), QStringLiteral("the syllabus window"), [] {
    form<Form21>().Show();
    return std::vector<ui::Form*>{&form<Form21>()};
});

shots::Register share(QStringLiteral("share-contact"), QStringLiteral("the share and contact windows"), [] {
    form<Form48>().Show();
    form<Form49>().Show();
    return std::vector<ui::Form*>{&form<Form48>(), &form<Form49>()};
});

} // namespace
