#include "chapters.h"

#include "shell/syllabus_tree.h"

#include <array>

namespace chaptertest {

QString windowName(TestWindowId w) { return w == TestWindowId::Form4 ? QStringLiteral("Form4") : QStringLiteral("Form29"); }

const std::vector<TestChapter>& testChapters() {
    static const std::vector<TestChapter> chapters = [] {
        // (ChapterIndex, N) in bank order.
        constexpr std::array<std::pair<int, int>, 20> rows{{
            // Form4: 程序设计基本概念 .. 指针
            {0, 6}, {1, 19}, {2, 14}, {3, 10}, {4, 9}, {5, 10}, {6, 5}, {7, 12},
            // Form29: the public-basics chapters, then 数组 .. 文件
            {16, 18}, {17, 5}, {18, 18}, {19, 15},
            {8, 21}, {9, 14}, {10, 4}, {11, 10}, {12, 7}, {13, 11}, {14, 8}, {15, 7},
        }};
        std::vector<TestChapter> out;
        for (const auto& [index, size] : rows)
            out.push_back({shell::chapterName(index), index <= 7 ? TestWindowId::Form4 : TestWindowId::Form29, size, index});
        return out;
    }();
    return chapters;
}

std::vector<TestChapter> chaptersOf(TestWindowId w) {
    std::vector<TestChapter> out;
    for (const TestChapter& c : testChapters())
        if (c.window == w) out.push_back(c);
    return out;
}

const TestChapter* findTestChapter(const QString& name) {
    for (const TestChapter& c : testChapters())
        if (c.name == name) return &c;
    return nullptr;
}

QStringList chapterBoxList() {
    QStringList out;
    for (int k : {16, 17, 18, 19}) out << shell::chapterName(k);
    for (int k = 0; k < 16; ++k) out << shell::chapterName(k);
    return out;
}

bool isForm4Chapter(const QString& chapter) {
    const TestChapter* c = findTestChapter(chapter);
    return c && c->window == TestWindowId::Form4;
}

} // namespace chaptertest
