#include "popups.h"

namespace shell {

using ui::Border;

void contentBoxMouseDown(ui::Form& form, ui::TextBox& box, ui::Menu& popmenu, int button) {
    if (button != 2) return;
    box.setEnabled(false);
    box.setEnabled(true);
    form.PopupMenu(popmenu);
}

void addContentMenuItem(ui::Menu& popmenu, const QString& caption) {
    popmenu.addItem(QStringLiteral("neirong"), caption);
}

// ---- Form46 --------------------------------------------------------------------------------

void Form46::build(ui::Design& d) {
    d.window(QStringLiteral("提示"), {4050, 4335, 8130, 1635}, Border::FixedSingle);
    auto& frame = d.frame(Frame1_, QStringLiteral("Frame1"), {-120, -240, 8295, 1935});
    frame.setBackColor(0x0080C0FF);
    auto& label = d.label(Label1_, QStringLiteral("Label1"), {600, 360, 6975, 735}, &frame);
    label.setBackColor(0x0080C0FF);
    label.setForeColor(0x00000080);
    label.setFont({QStringLiteral("宋体"), 12});
    auto& ok = d.button(Command1_, QStringLiteral("确定"), {3480, 1320, 1215, 375}, &frame);
    ok.Click = [this] { Command1_Click(); };
}

void Form46::Command1_Click() {
    Hide();
    Unload();
}

// ---- Form19 --------------------------------------------------------------------------------

void Form19::build(ui::Design& d) {
    d.window(QStringLiteral("提示"), {2055, 2340, 6510, 1305}, Border::Sizable);
    d.windowBackColor(0x00C0FFFF);
    auto& label = d.label(Label1_, QString(), {120, 120, 6255, 495});
    label.setBackColor(0x00C0FFFF);
    label.setFont({QStringLiteral("宋体"), 12});
    d.button(Command1_, QStringLiteral("关闭"), {2880, 840, 1095, 375}).Click = [this] { Command1_Click(); };
}

void Form19::Command1_Click() {
    Hide();
    Unload();
}

// ---- Form58 --------------------------------------------------------------------------------

void Form58::build(ui::Design& d) {
    d.window(QStringLiteral("提示"), {3555, 4350, 7545, 1890}, Border::Sizable);
    d.windowBackColor(0x0080C0FF);
    auto& label = d.label(Label1_,
                          QStringLiteral("  您现在看到的是“选择题”训练界面，单击“习题类型”下拉三角按钮，选择“填空题”可切换到“填空题”训练界面。"),
                          {240, 240, 7095, 975});
    label.setBackColor(0x0080C0FF);
    label.setForeColor(0x00FF0000);
    label.setFont({QStringLiteral("宋体"), 14.25});
    auto& close = d.button(Command1_, QStringLiteral("关闭提示"), {2760, 1440, 1575, 375});
    close.setFont({QStringLiteral("宋体"), 12});
    close.Click = [this] { Command1_Click(); };
}

void Form58::Command1_Click() {
    Hide();
    Unload();
}

// ---- Form17 --------------------------------------------------------------------------------

void Form17::build(ui::Design& d) {
    d.window(QStringLiteral("报警"), {2055, 2340, 3960, 1980}, Border::Sizable);
    d.label(Label1_, QStringLiteral("  考试时间还有最后5分钟！"), {600, 480, 3255, 255})
        .setFont({QStringLiteral("宋体"), 12});
    d.button(Command1_, QStringLiteral("关闭窗口"), {1200, 1320, 1455, 375}).Click = [this] { Command1_Click(); };
}

void Form17::Command1_Click() {
    Hide();
    Unload();
}

// ---- Form9 ---------------------------------------------------------------------------------

void Form9::build(ui::Design& d) {
    d.window(QStringLiteral("评析"), {4050, 4335, 5880, 3675}, Border::FixedSingle);
    d.windowBackColor(0x00C0E0FF);
    // Loading makes the window topmost; it keeps its place and size.
    d.topmost();
    auto& text = d.textBox(Text1_, QStringLiteral("Text1"), {120, 120, 5655, 3375});
    text.setScrollBars(2);
    text.setFont({QStringLiteral("宋体"), 14.25});
    text.MouseDown = [this](int b, int s, float x, float y) { Text1_MouseDown(b, s, x, y); };
    addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")));
}

void Form9::Text1_MouseDown(int button, int, float, float) { contentBoxMouseDown(*this, Text1(), popmenu(), button); }

// ---- Form47 --------------------------------------------------------------------------------

void Form47::build(ui::Design& d) {
    d.window(QStringLiteral("答案提示"), {2040, 2325, 9645, 2910}, Border::FixedSingle);
    auto& frame = d.frame(Frame1_, QStringLiteral("Frame1"), {0, -240, 9615, 4815});
    auto& text = d.textBox(Text1_, QStringLiteral("Text1"), {120, 360, 9375, 2655}, &frame);
    text.setScrollBars(2);
    text.setLocked(true);
    text.MouseDown = [this](int b, int s, float x, float y) { Text1_MouseDown(b, s, x, y); };
    addContentMenuItem(d.menu(popmenu_, QStringLiteral("快捷菜单")));
}

void Form47::Text1_MouseDown(int button, int, float, float) { contentBoxMouseDown(*this, Text1(), popmenu(), button); }

// ---- Form45 --------------------------------------------------------------------------------

void Form45::build(ui::Design& d) {
    d.window(QStringLiteral("操作步骤"), {3120, 3450, 8835, 5190}, Border::Sizable);
    auto& text = d.textBox(Text1_, QStringLiteral("Text1"), {120, 120, 8655, 5055});
    text.setScrollBars(2);
    text.setFont({QStringLiteral("宋体"), 14.25});
}

} // namespace shell
