#include "score_report.h"

#include "run_windows.h"

#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/share_contact.h"
#include "shell/state.h"
#include "shell/syllabus_window.h"

namespace exam {

using ui::form;

namespace {

const QString CrLf = QStringLiteral("\r\n");

// The grid: two blocks of the same six columns, 1..22 on the left and 23..43 on the right.
constexpr int ColumnLeft[2][6] = {{240, 960, 1680, 2400, 3120, 3840}, {4560, 5280, 6000, 6720, 7440, 8160}};
constexpr int CellWidth = 735, CellHeight = 255, RuleHeight = 375, RuleAbove = 120;
constexpr int HeaderTop = 360, FirstRowTop = 720, RowStep = 360;

int blockOf(int n) { return n <= 22 ? 0 : 1; }
int rowTop(int n) { return FirstRowTop + RowStep * (n <= 22 ? n - 1 : n - 23); }

// The static cells of question n: its score value and question type.
QString scoreValue(int n) { return n <= 40 ? QStringLiteral("1") : n == 43 ? QStringLiteral("24") : QStringLiteral("18"); }
QString questionType(int n) {
    switch (n) {
    case 41: return QStringLiteral("程序填空");
    case 42: return QStringLiteral("程序修改");
    case 43: return QStringLiteral("程序设计");
    default: return QStringLiteral("选择题");
    }
}

const char* const Headers[6] = {"题号", "分值", "考生得分", "试题类型", "标准答案", "考生答案"};

} // namespace

void Form1::build(ui::Design& d) {
    d.window(QStringLiteral("rozovozav_udU"), {ui::Centered, ui::Centered, 14385, 8820}, ui::Border::FixedSingle, 1, 0);
    auto& frame = d.frame(Frame1_, QString(), {0, 0, 14415, 8775});
    for (int block = 0; block < 2; ++block) {
        const int left = ColumnLeft[block][0], width = 5 * 720 + CellWidth;
        const int rows = block == 0 ? 22 : 21;
        auto& header = d.shape(backdrop_[2 * block], {left, HeaderTop - RuleAbove, width, RuleHeight}, &frame);
        header.setBackColor(ui::color::ButtonFace);
        auto& body = d.shape(backdrop_[2 * block + 1], {left, FirstRowTop - RuleAbove, width, RowStep * (rows - 1) + RuleHeight}, &frame);
        body.setBackColor(ui::color::White);
        for (ui::Shape* s : {&header, &body}) s->setBorderWidth(0);
    }

    // The cells, row by row: the header, then each question.
    auto cell = [&](ui::Label& l, ui::VbColor back) {
        l.setBackColor(back);
        l.setAlignment(2);
        l.setWordWrap(false);
    };
    int label1 = 0;
    for (int block = 0; block < 2; ++block)
        for (int c = 0; c < 6; ++c)
            cell(d.label(Label1_, label1++, QString::fromUtf8(Headers[c]),
                         {ColumnLeft[block][c], HeaderTop, CellWidth, CellHeight}, &frame),
                 ui::color::ButtonFace);
    for (int n = 1; n <= 43; ++n) {
        const int* left = ColumnLeft[blockOf(n)];
        const int top = rowTop(n);
        auto place = [&](int column) { return ui::Twips{left[column], top, CellWidth, CellHeight}; };
        auto& number = d.label(Label2_, n, QString::number(n), place(0), &frame);
        cell(number, n == 1 ? HighlightedNumber : ui::color::White);
        number.Click = [this, n] { Label2_Click(n); };
        cell(d.label(Label1_, label1++, scoreValue(n), place(1), &frame), ui::color::White);
        cell(d.label(Label3_, n, QStringLiteral("0"), place(2), &frame), ui::color::White);
        cell(d.label(Label1_, label1++, questionType(n), place(3), &frame), ui::color::White);
        cell(d.label(Label4_, n, QString(), place(4), &frame), ui::color::White);
        auto& answer = d.label(Label5_, n, QString(), place(5), &frame);
        cell(answer, ui::color::White);
        answer.Click = [this, n] { Label5_Click(n); };
    }

    // The ruling over the cells: one rectangle per cell, 120 twips above its label, neighbours
    // overlapping by 15 twips so that they draw one grid of lines.
    int shape = 0;
    for (int block = 0; block < 2; ++block) {
        const int rows = block == 0 ? 23 : 22;
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < 6; ++c)
                d.shape(Shape1_, shape++,
                        {ColumnLeft[block][c], HeaderTop + RowStep * r - RuleAbove, CellWidth, RuleHeight}, &frame);
    }

    const ui::FontSpec textFont{QStringLiteral("宋体"), 14.25};
    for (auto [slot, place] : {std::pair{&Text1_, ui::Twips{9000, 240, 5295, 3615}},
                               std::pair{&Text2_, ui::Twips{9000, 3840, 5295, 4335}}}) {
        auto& box = d.textBox(*slot, QString(), place, &frame);
        box.setScrollBars(2);
        box.setLocked(true);
        box.setFont(textFont);
    }
    Text1_->MouseDown = [this](int b, int s, float x, float y) { Text1_MouseDown(b, s, x, y); };
    Text2_->MouseDown = [this](int b, int s, float x, float y) { Text2_MouseDown(b, s, x, y); };

    // The folder buttons of the operation rows, over the middle of their key and answer cells.
    for (int k = 0; k < 3; ++k) {
        auto& answers = d.button(Command2_, k, QStringLiteral("查看"), {7560, 7200 + 360 * k, 495, 255}, &frame);
        answers.setBackColor(0x0000FFFF);
        answers.Click = [this, k] { Command2_Click(k); };
        auto& material = d.button(Command3_, k, QStringLiteral("查看"), {8280, 7200 + 360 * k, 495, 255}, &frame);
        material.setBackColor(0x0000FFFF);
        material.Click = [this, k] { Command3_Click(k); };
    }

    auto& share = d.label(Label5_, 0, QStringLiteral("分享软件"), {11640, 8400, 855, 255}, &frame);
    share.setForeColor(0x00800000);
    share.setLinkPointer(true);
    share.Click = [this] { Label5_Click(0); };

    auto& quit = d.button(Command1_, QStringLiteral("退出"), {13200, 8280, 855, 375}, &frame);
    quit.setBackColor(0x000080FF);
    quit.Click = [this] { Command1_Click(); };

    shell::addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")), QStringLiteral("禁止右键"));
}

void Form1::Form_Load() {
    const auto& s = shell::Module1();
    for (int i = 1; i <= 40; ++i) Label4(i).setCaption(s.ExamAnswerKey[i]);
    Label2(1).setBackColor(HighlightedNumber);
    showQuestion(1);
}

void Form1::showQuestion(int k) {
    const auto& s = shell::Module1();
    Label2(k).setBackColor(HighlightedNumber);
    if (k <= 40) {
        Text1().setText(s.ExamStem[k] + CrLf + s.ExamOptionA[k] + CrLf + s.ExamOptionB[k] + CrLf + s.ExamOptionC[k] +
                        CrLf + s.ExamOptionD[k]);
        Text2().setText(QStringLiteral("答案：") + s.ExamAnswerKey[k] + CrLf + QStringLiteral("分析：") +
                        s.ExamAnalysis[k]);
    } else {
        Text1().setText(s.ExamStem[k]);
        Text2().setText(s.ExamAnswerKey[k]);
    }
}

void Form1::Label2_Click(int Index) {
    for (int i = 1; i <= 43; ++i) Label2(i).setBackColor(ui::color::White);
    showQuestion(Index);
}

void Form1::Label5_Click(int) { form<shell::Form48>().Show(); }

void Form1::Command1_Click() {
    form<shell::Form33>().Show();
    unloadOperationLoader();
    unloadChoiceBank11();
    form<shell::Form21>().Unload();
    unloadChoiceBank25();
    form<shell::Form45>().Unload();
    form<shell::Form19>().Unload();
    unloadExamMainWindow();
    Hide();
    Unload();
}

void Form1::Command2_Click(int) { openPaperFolder(AnswerFolder, window()); }

void Form1::Command3_Click(int) { openPaperFolder(MaterialFolder, window()); }

void Form1::Text1_MouseDown(int button, int, float, float) { shell::contentBoxMouseDown(*this, Text1(), popmenu(), button); }

void Form1::Text2_MouseDown(int button, int, float, float) { shell::contentBoxMouseDown(*this, Text2(), popmenu(), button); }

} // namespace exam
