#include "review_window.h"

#include "review_bank.h"

#include "shell/popups.h"
#include "shell/share_contact.h"
#include "tests/scoring/marking.h"
#include "tests/window/test_window.h"

#include <QFontMetrics>
#include <array>

namespace chaptertest {

using ui::form;

namespace {

const ui::Twips ChapterTitlePlace{5280, 240, 2895, 375};
constexpr int TitleBandWidth = 11175;

// The ReviewGrid's label numbers by question: number cell, answer cell, key cell. Questions 6 to
// 33 follow 2k + 3, 2k + 4 and 104 - k; the others were named as they came.
std::array<int, 3> cellNumbers(int n) {
    static constexpr std::array<std::array<int, 3>, 5> first{{{3, 9, 99}, {5, 4, 100}, {7, 6, 101}, {11, 12, 102}, {13, 14, 103}}};
    static constexpr std::array<std::array<int, 3>, 7> last{{{143, 144, 142},
                                                             {147, 148, 146},
                                                             {162, 163, 161},
                                                             {166, 167, 165},
                                                             {170, 171, 169},
                                                             {174, 175, 173},
                                                             {178, 179, 177}}};
    if (n <= 5) return first[n - 1];
    if (n >= 34) return last[n - 34];
    return {2 * n + 3, 2 * n + 4, 104 - n};
}

QString labelName(int number) { return QStringLiteral("Label%1").arg(number); }

} // namespace

QString Form3::numberCellName(int n) { return labelName(cellNumbers(n)[0]); }
QString Form3::answerCellName(int n) { return labelName(cellNumbers(n)[1]); }
QString Form3::keyCellName(int n) { return labelName(cellNumbers(n)[2]); }

ui::Label& Form3::NameCell(int i) {
    switch (i) {
    case 1: return Label153();
    case 2: return Label154();
    case 3: return Label155();
    default: return Label156();
    }
}

ui::Label& Form3::PercentCell(int i) {
    switch (i) {
    case 1: return Label157();
    case 2: return Label158();
    case 3: return Label159();
    default: return Label160();
    }
}

// ---- the design ----------------------------------------------------------------------------

void Form3::build(ui::Design& d) {
    d.window(QStringLiteral(" 评析"), {ui::Centered, ui::Centered, 11565, 7305}, ui::Border::FixedSingle);
    const ui::FontSpec heading{QStringLiteral("宋体"), 14.25};

    // Title band.
    auto& title = d.frame(Frame1_, QString(), {240, 0, 11175, 735});
    auto& caption = d.label(Label1_, QStringLiteral("本次测验评析项目："), {2520, 240, 2775, 375}, &title);
    caption.setAlignment(1);
    caption.setBackColor(ui::color::White);
    caption.setFont(heading);
    auto& chapter = d.label(Label2_, QString(), ChapterTitlePlace, &title);
    chapter.setBackColor(ui::color::White);
    chapter.setBorderStyle(1);
    chapter.setFont({QStringLiteral("宋体"), 14.25, true});

    // Grid and results band.
    auto& band = d.frame(Frame3_, QString(), {240, 720, 11175, 4215});
    const int rowTops[3] = {360, 600, 840};
    d.label(Label8_, QStringLiteral("题号"), {240, rowTops[0], 1095, 255}, &band).setAlignment(1);
    d.label(Label10_, QStringLiteral("你选择的答案"), {240, rowTops[1], 1095, 255}, &band).setAlignment(1);
    d.label(Label104_, QStringLiteral("本题正确答案"), {240, rowTops[2], 1095, 255}, &band).setAlignment(1);
    // Column k at 1440 + 240 (k - 1): neighbouring cells overlap by one pixel, so their borders
    // are shared.
    for (int n = 1; n <= ReviewColumns; ++n) {
        const int left = 1440 + 240 * (n - 1);
        auto& number = d.label(NumberCell_, n, QString::number(n), {left, rowTops[0], 255, 255}, &band);
        number.setObjectName(numberCellName(n));
        number.setBackColor(DesignNumberColour);
        number.setAlignment(2);
        number.Click = [this, n] { NumberCell_Click(n); };
        auto& answer = d.label(AnswerCell_, n, QString(), {left, rowTops[1], 255, 255}, &band);
        answer.setObjectName(answerCellName(n));
        auto& key = d.label(KeyCell_, n, QString(), {left, rowTops[2], 255, 255}, &band);
        key.setObjectName(keyCellName(n));
        for (ui::Label* cell : {&answer, &key}) {
            cell->setBackColor(0x00C0E0FF);
            cell->setAlignment(2);
            cell->setBorderStyle(1);
        }
    }
    auto& legend = d.label(Label105_, QStringLiteral("说明：题号底纹为红色----表示做对的题；黄色----表示做错的题；粉色----表示未做的题或无题"),
                           {360, 1200, 7935, 255}, &band);
    legend.setBackColor(0x00FFFF00);
    legend.setForeColor(0x000000C0);
    d.line(Line1_, 120, 1560, 11040, 1560, &band).setBorderColor(ui::color::Green);
    d.line(Line2_, 120, 3000, 11040, 3000, &band).setBorderColor(ui::color::Green);

    auto& results = d.label(Label150_, QStringLiteral("测验结果"), {480, 2040, 855, 735}, &band);
    results.setBorderStyle(1);
    results.setAlignment(2);
    results.setFont(heading);
    // Two blocks side by side: sections 1 and 2 on the left, 3 and 4 on the right. The name cells
    // reach to their percentage cells (2400 twips, 105 more than designed), so that the longest
    // section name, 结构化程序设计和模块化结构, shows on one line inside the border.
    for (const int left : {2280, 6360}) {
        ui::Label*& header = left == 2280 ? Label151_ : Label181_;
        d.label(header, QStringLiteral("章节"), {left, 1680, 2295, 255}, &band).setAlignment(2);
    }
    for (const int left : {4680, 8760}) {
        ui::Label*& header = left == 4680 ? Label152_ : Label182_;
        d.label(header, QStringLiteral("正确率（%）"), {left, 1680, 1095, 255}, &band).setAlignment(2);
    }
    struct Row {
        ui::Label*& name;
        ui::Label*& percent;
        int nameLeft, percentLeft, top;
    };
    for (const Row& r : {Row{Label153_, Label157_, 2280, 4680, 1920}, Row{Label154_, Label158_, 2280, 4680, 2400},
                         Row{Label155_, Label159_, 6360, 8760, 1920}, Row{Label156_, Label160_, 6360, 8760, 2400}}) {
        auto& name = d.label(r.name, QString(), {r.nameLeft, r.top, 2400, 375}, &band);
        name.setBorderStyle(1);
        name.setAlignment(2);
        auto& percent = d.label(r.percent, QString(), {r.percentLeft, r.top, 1095, 375}, &band);
        percent.setBorderStyle(1);
        percent.setAlignment(2);
        percent.setForeColor(ui::color::Red);
        percent.setFont({QStringLiteral("宋体"), 12, true});
    }
    auto& conclusion = d.label(Label139_, QStringLiteral("结论"), {480, 3480, 855, 375}, &band);
    conclusion.setBorderStyle(1);
    conclusion.setAlignment(2);
    conclusion.setFont(heading);
    auto& verdict = d.textBox(Text1_, QString(), {2040, 3240, 7935, 855}, &band);
    verdict.setScrollBars(2);
    verdict.setFont({QStringLiteral("宋体"), 14.25, true});

    // Review band.
    auto& reviewBand = d.frame(Frame2_, QString(), {240, 4920, 11175, 1815});
    auto& reviewTitle = d.label(Label140_, QStringLiteral("评析"), {600, 720, 735, 375}, &reviewBand);
    reviewTitle.setBorderStyle(1);
    reviewTitle.setFont(heading);
    auto& review = d.textBox(Text2_, QStringLiteral("Text2"), {1560, 240, 9375, 1455}, &reviewBand);
    review.setScrollBars(2);
    review.setLocked(true);
    review.MouseDown = [this](int b, int s, float x, float y) { Text2_MouseDown(b, s, x, y); };

    auto& back = d.button(Command5_, QStringLiteral("返回"), {10680, 6840, 615, 375});
    back.setBackColor(0x000080FF);
    back.setFont({QStringLiteral("宋体"), 10.5});
    back.Click = [this] { Command5_Click(); };
    auto& share = d.label(Label106_, QStringLiteral("分享软件"), {8880, 6960, 855, 255});
    share.setForeColor(0x00800000);
    share.setFont({QStringLiteral("宋体"), 9, false, false, true});
    share.setLinkPointer(true);
    share.Click = [this] { Label106_Click(); };
    shell::addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")));

    d.tabOrder({Command5_, Text1_, Text2_});
    Command5_->setFocus();
}

void Form3::setReviewedChapter(const QString& chapter) {
    ui::Label& title = Label2();
    title.setCaption(chapter);
    const QRect designed = ui::toPx(ChapterTitlePlace);
    const int room = ui::twipsToPx(TitleBandWidth) - designed.left() - 8;
    const int wanted = QFontMetrics(title.font()).horizontalAdvance(chapter) + 6; // the border and a margin
    title.resize(qBound(designed.width(), wanted, room), designed.height());
}

// ---- handlers ------------------------------------------------------------------------------

void Form3::showTestWindowOfChapter(const QString& chapter) {
    testWindow(isForm4Chapter(chapter) ? TestWindowId::Form4 : TestWindowId::Form29).Show();
}

void Form3::Command5_Click() {
    Hide();
    for (int n = 1; n <= ReviewColumns; ++n) NumberCell(n).setBackColor(UnansweredColour);
    showTestWindowOfChapter(Label2().Caption());
}

void Form3::FrameClose() {
    const QString chapter = Label2().Caption();
    Unload();
    showTestWindowOfChapter(chapter);
}

void Form3::Label106_Click() { form<shell::Form48>().Show(); }

void Form3::Text2_MouseDown(int button, int, float, float) { shell::contentBoxMouseDown(*this, Text2(), popmenu(), button); }

void Form3::NumberCell_Click(int n) {
    // The review format is set on every click, whether a record follows or not.
    ui::TextBox& box = Text2();
    box.setAlignment(0);
    box.setFontSize(10);
    ui::FontSpec face = box.Font();
    face.face = QStringLiteral("宋体");
    box.setFont(face);
    if (const std::optional<QString> text = reviewBank().lookup(Label2().Caption(), n)) box.setText(*text);
}

} // namespace chaptertest
