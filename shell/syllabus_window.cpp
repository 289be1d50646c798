#include "syllabus_window.h"

#include "syllabus_tree.h"

namespace shell {

void Form21::build(ui::Design& d) {
    d.window(QStringLiteral("二级C考试大纲（最新版）"), {2055, 2340, 10725, 8430}, ui::Border::Sizable);
    auto& text = d.textBox(Text1_, QStringLiteral("Text1"), {120, 120, 10455, 8175});
    text.setScrollBars(2); // vertical only: long lines wrap at the box's edge
    text.setLocked(true);  // the ordinary edit menu stays: the text can be copied, not changed
}

void Form21::Form_Load() { Text1().setText(syllabusText()); }

} // namespace shell
