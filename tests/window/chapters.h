#pragma once
// The chapters of the chapter test and the twin test window that serves each of them.
//
// Both test windows list all 20 chapters; each holds the questions and keys of its own part:
// - Form4: the eight C chapters 程序设计基本概念 .. 指针 (85 questions);
// - Form29: the four public-basics chapters, then the eight C chapters 数组 .. 文件 (138).
// Chapter names are the keys of every lookup, compared as exact strings.

#include <QString>
#include <QStringList>
#include <vector>

namespace chaptertest {

enum class TestWindowId { Form4, Form29 };

QString windowName(TestWindowId w); // "Form4" or "Form29"

struct TestChapter {
    QString name;
    TestWindowId window;
    int size;         // N: the number of test questions
    int chapterIndex; // the study hub's index: 0..15 C chapters, 16..19 public basics
};

// Every chapter of the test, grouped by window (Form4 first), each window's chapters in its
// lookup order. This is the order of the test bank and of the scoring tables.
const std::vector<TestChapter>& testChapters();
// The chapters a window serves, in its lookup order.
std::vector<TestChapter> chaptersOf(TestWindowId w);
// The chapter of that name, or nullptr.
const TestChapter* findTestChapter(const QString& name);

// The list of both windows' chapter box: the four public-basics chapters, then the sixteen C
// chapters in syllabus order.
QStringList chapterBoxList();

// Whether `chapter` is one of the eight chapters of Form4 (exact compare).
bool isForm4Chapter(const QString& chapter);

} // namespace chaptertest
