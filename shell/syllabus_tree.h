#pragma once
// The syllabus of the subject as the study mode uses it: the 20 chapters, the list items of each
// chapter with their one-line overviews, and the text of the syllabus window.
//
// Chapters are numbered by ChapterIndex, the index of the study hub's chapter option: 0..15 the
// C chapters, 16..19 the public-basics chapters. Chapter and section names are the keys by which
// the practice windows find their content, compared as exact strings; a section name can occur
// under two chapters, so an item is always looked up by (ChapterIndex, position).

#include "content/store/records.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace shell {

inline constexpr int ChapterCount = 20;
// The list item that leads to the program-example windows instead of a practice section.
inline const QString ProgramExampleItem = QStringLiteral("程序实例");

// The chapter names by ChapterIndex: the captions of the study hub's chapter options.
QString chapterName(int chapterIndex);
// The heading a chapter is drawn under: "C语言程序设计" (0..15) or "公共基础知识" (16..19).
QString chapterHeading(int chapterIndex);
// True for the eight C chapters served by the first choice practice window (0..7).
inline bool isFirstChoiceWindowChapter(int chapterIndex) { return chapterIndex >= 0 && chapterIndex <= 7; }
inline bool isCChapter(int chapterIndex) { return chapterIndex >= 0 && chapterIndex <= 15; }

// The shape every sound tree file has: the number of list items of each chapter ("程序实例"
// included) and the position of "程序实例", -1 where the chapter has none.
struct ChapterShape {
    int items;
    int exampleAt;
};
extern const std::array<ChapterShape, ChapterCount> ExpectedChapterShapes;

struct SyllabusChapter {
    QString name;
    QString heading;
    QStringList items;     // list items in list order
    QStringList overviews; // one per item; "程序实例" items carry the shared overview
};

class SyllabusTree {
public:
    bool isEmpty() const { return chapters_.empty(); }
    // The list items of a chapter in list order; empty for an unknown chapter or an empty tree.
    QStringList sections(int chapterIndex) const;
    // The overview of the item at `position` of a chapter; nothing when the pair is not in the tree.
    std::optional<QString> overview(int chapterIndex, int position) const;
    const std::vector<SyllabusChapter>& chapters() const { return chapters_; }

    // Builds the tree from the records of a tree file and checks it; on damage returns an empty
    // tree and puts the reason into `problem`.
    static SyllabusTree fromRecords(const std::vector<content::Record>& records, QString* problem);

private:
    std::vector<SyllabusChapter> chapters_;
};

// Reads and checks content/shell/syllabus_tree.txt; a damaged or missing file gives an empty tree
// and its reason in `problem` (cleared when the file is sound).
SyllabusTree loadSyllabusTree(QString* problem);
// The tree of the run, loaded on first use. A damaged or missing file is reported once and gives
// an empty tree.
const SyllabusTree& syllabusTree();

// The syllabus window's text: 114 lines joined by CR LF.
inline constexpr int SyllabusLineCount = 114;
// Checks the records of a syllabus text file; on damage returns "" and puts the reason into
// `problem`.
QString syllabusTextFromRecords(const std::vector<content::Record>& records, QString* problem);
// Reads and checks content/shell/syllabus.txt; "" and the reason in `problem` on damage.
QString loadSyllabusText(QString* problem);
// The text of the run, loaded on first use; "" (reported once) on damage.
const QString& syllabusText();

} // namespace shell
