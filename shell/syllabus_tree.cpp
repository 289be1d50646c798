#include "syllabus_tree.h"

namespace shell {

namespace {

const char* const ChapterNames[ChapterCount] = {
    "程序设计基本概念", "C程序设计的初步知识", "顺序结构", "选择结构", "循环结构", "字符型数据", "函数", "指针",
    "数组", "字符串", "对函数的进一步讨论", "C语言中用户标识符的作用域和存储类", "编译预处理和动态存储分配",
    "结构体、共用体和用户定义类型", "位运算", "文件",
    "数据结构与算法", "程序设计基础", "软件工程基础", "数据库设计基础"};

const QString TreeFile = QStringLiteral("shell/syllabus_tree.txt");
const QString TextFile = QStringLiteral("shell/syllabus.txt");

// Every overview starts with exactly four ASCII blanks and then these words.
const QString OverviewStart = QStringLiteral("    本部分主要");

QString atLine(const content::Record& r, const QString& what) {
    return QStringLiteral("第 %1 行：%2").arg(r.line).arg(what);
}

} // namespace

const std::array<ChapterShape, ChapterCount> ExpectedChapterShapes = {{
    {3, -1}, {8, 7}, {5, 4}, {4, 3}, {4, 3}, {3, 2}, {4, 3}, {5, 4}, // 0..7
    {3, 2},  {4, 3}, {4, 3}, {5, 4}, {3, 2}, {4, 3}, {2, -1}, {5, 4}, // 8..15
    {8, -1}, {3, -1}, {5, -1}, {4, -1},                               // 16..19
}};

QString chapterName(int chapterIndex) {
    if (chapterIndex < 0 || chapterIndex >= ChapterCount) return {};
    return QString::fromUtf8(ChapterNames[chapterIndex]);
}

QString chapterHeading(int chapterIndex) {
    if (chapterIndex < 0 || chapterIndex >= ChapterCount) return {};
    return isCChapter(chapterIndex) ? QStringLiteral("C语言程序设计") : QStringLiteral("公共基础知识");
}

QStringList SyllabusTree::sections(int chapterIndex) const {
    if (chapterIndex < 0 || chapterIndex >= int(chapters_.size())) return {};
    return chapters_[chapterIndex].items;
}

std::optional<QString> SyllabusTree::overview(int chapterIndex, int position) const {
    if (chapterIndex < 0 || chapterIndex >= int(chapters_.size())) return std::nullopt;
    const SyllabusChapter& c = chapters_[chapterIndex];
    if (position < 0 || position >= c.overviews.size()) return std::nullopt;
    return c.overviews[position];
}

SyllabusTree SyllabusTree::fromRecords(const std::vector<content::Record>& records, QString* problem) {
    auto fail = [problem](const QString& what) {
        if (problem) *problem = what;
        return SyllabusTree();
    };
    std::vector<SyllabusChapter> chapters;
    std::optional<QString> shared;
    std::vector<int> exampleItems; // (chapter * 100 + position) of the "程序实例" items
    for (const content::Record& r : records) {
        if (r.tag == QStringLiteral("example_overview")) {
            if (shared) return fail(atLine(r, QStringLiteral("“程序实例”的简介出现了两次")));
            if (!r.text || r.text->contains(QLatin1Char('\n')))
                return fail(atLine(r, QStringLiteral("“程序实例”的简介应为一行文本")));
            if (!r.text->startsWith(OverviewStart))
                return fail(atLine(r, QStringLiteral("简介应以四个空格和“本部分主要”开头")));
            shared = *r.text;
        } else if (r.tag == QStringLiteral("chapter")) {
            const int expected = int(chapters.size());
            bool numeric = false;
            const int index = r.args.value(0).toInt(&numeric);
            if (r.args.size() != 3 || !numeric) return fail(atLine(r, QStringLiteral("@chapter 应有序号、章名和分组三项")));
            if (expected >= ChapterCount) return fail(atLine(r, QStringLiteral("章多于 %1 个").arg(ChapterCount)));
            if (index != expected) return fail(atLine(r, QStringLiteral("应为第 %1 章，却是第 %2 章").arg(expected).arg(index)));
            if (r.args[1] != chapterName(index))
                return fail(atLine(r, QStringLiteral("第 %1 章的章名应为“%2”").arg(index).arg(chapterName(index))));
            if (r.args[2] != chapterHeading(index))
                return fail(atLine(r, QStringLiteral("第 %1 章的分组应为“%2”").arg(index).arg(chapterHeading(index))));
            if (r.text) return fail(atLine(r, QStringLiteral("@chapter 不带文本")));
            chapters.push_back({r.args[1], r.args[2], {}, {}});
        } else if (r.tag == QStringLiteral("item")) {
            if (chapters.empty()) return fail(atLine(r, QStringLiteral("@item 之前没有 @chapter")));
            if (r.args.size() != 1 || r.args[0].isEmpty()) return fail(atLine(r, QStringLiteral("@item 应有一个非空的节名")));
            SyllabusChapter& c = chapters.back();
            const QString& name = r.args[0];
            if (c.items.contains(name)) return fail(atLine(r, QStringLiteral("节名“%1”在本章出现了两次").arg(name)));
            if (name == ProgramExampleItem) {
                if (r.text) return fail(atLine(r, QStringLiteral("“程序实例”项使用共同的简介，不带文本")));
                exampleItems.push_back(int(chapters.size() - 1) * 100 + int(c.items.size()));
                c.overviews << QString(); // filled with the shared overview below
            } else {
                if (!r.text || r.text->contains(QLatin1Char('\n')))
                    return fail(atLine(r, QStringLiteral("“%1”的简介应为一行文本").arg(name)));
                if (!r.text->startsWith(OverviewStart))
                    return fail(atLine(r, QStringLiteral("“%1”的简介应以四个空格和“本部分主要”开头").arg(name)));
                c.overviews << *r.text;
            }
            c.items << name;
        } else {
            return fail(atLine(r, QStringLiteral("未知的指令 @%1").arg(r.tag)));
        }
    }
    if (int(chapters.size()) != ChapterCount)
        return fail(QStringLiteral("应有 %1 章，只有 %2 章").arg(ChapterCount).arg(chapters.size()));
    for (int k = 0; k < ChapterCount; ++k) {
        const ChapterShape& shape = ExpectedChapterShapes[k];
        const SyllabusChapter& c = chapters[k];
        if (c.items.size() != shape.items)
            return fail(QStringLiteral("第 %1 章“%2”应有 %3 项，却有 %4 项").arg(k).arg(c.name).arg(shape.items).arg(c.items.size()));
        const int at = int(c.items.indexOf(ProgramExampleItem));
        if (at != shape.exampleAt) {
            return fail(shape.exampleAt < 0
                            ? QStringLiteral("第 %1 章“%2”不应有“程序实例”").arg(k).arg(c.name)
                            : QStringLiteral("第 %1 章“%2”的“程序实例”应在第 %3 项").arg(k).arg(c.name).arg(shape.exampleAt + 1));
        }
    }
    if (!exampleItems.empty() && !shared) return fail(QStringLiteral("缺少“程序实例”的共同简介 @example_overview"));
    for (int code : exampleItems) chapters[code / 100].overviews[code % 100] = *shared;

    SyllabusTree tree;
    tree.chapters_ = std::move(chapters);
    if (problem) problem->clear();
    return tree;
}

SyllabusTree loadSyllabusTree(QString* problem) {
    const content::ParseResult parsed = content::loadRecords(TreeFile);
    if (!parsed.ok()) {
        if (problem) *problem = parsed.error;
        return SyllabusTree();
    }
    return SyllabusTree::fromRecords(parsed.records, problem);
}

const SyllabusTree& syllabusTree() {
    static const SyllabusTree tree = [] {
        QString problem;
        SyllabusTree t = loadSyllabusTree(&problem);
        if (!problem.isEmpty()) content::reportContentProblem(TreeFile, problem);
        return t;
    }();
    return tree;
}

QString syllabusTextFromRecords(const std::vector<content::Record>& records, QString* problem) {
    return content::singleTextFromRecords(records, SyllabusLineCount, QStringLiteral("考试大纲"), problem);
}

QString loadSyllabusText(QString* problem) {
    return content::loadSingleText(TextFile, SyllabusLineCount, QStringLiteral("考试大纲"), problem);
}

const QString& syllabusText() {
    static const QString text = [] {
        QString problem;
        QString t = loadSyllabusText(&problem);
        if (!problem.isEmpty()) content::reportContentProblem(TextFile, problem);
        return t;
    }();
    return text;
}

} // namespace shell
