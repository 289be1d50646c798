#include "fixture.h"

#include "content/store/records.h"
#include "tests/review/review_bank.h"
#include "tests/scoring/scoring_tables.h"
#include "tests/window/chapters.h"
#include "tests/window/test_bank.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace check {

namespace {

using namespace chaptertest;

// The text figure that questions 6..8 of 指针 begin with.
const QStringList Figure = {
    QStringLiteral("   ┌──┬──┬──┬──┬──┐"),
    QStringLiteral("a：│ 1│ 2│ 3│ 4│ 5│"),
    QStringLiteral("   └──┴──┴──┴──┴──┘"),
    QStringLiteral("    a[0] a[1] a[2] a[3] a[4]"),
    QStringLiteral("       P↑    "),
};

bool isFigureQuestion(const TestChapter& c, int k) { return c.chapterIndex == 7 && k >= 6 && k <= 8; }

// A program of `lines` lines (at least 3) for a stem; its lines keep their indentation and hold a
// backslash escape and trailing blanks.
QStringList program(int lines) {
    QStringList out = {QStringLiteral("#include <stdio.h>"), QStringLiteral("main()"), QStringLiteral("{ int i, s=0;  ")};
    while (out.size() < lines - 2) out << QStringLiteral("  for(i=1;i<=%1;i++) s+=i;").arg(out.size());
    out << QStringLiteral("  printf(″%d\\n″, s);");
    out << QStringLiteral("}");
    return out.mid(0, lines);
}

// The stem lines of question k: the numbered line, then (every third question, and the longest
// one of 循环结构) a program.
QStringList stemLines(const TestChapter& c, int k) {
    QStringList out;
    if (isFigureQuestion(c, k)) out << Figure;
    out << QStringLiteral("%1.（测试用题）“%2”第%1题：以下叙述中正确的是（）。").arg(k).arg(c.name);
    if (c.chapterIndex == 4 && k == c.size) out << program(14);
    else if (k % 3 == 0 && !isFigureQuestion(c, k)) out << program(4 + k % 5);
    return out;
}

QString option(int k, int i) {
    const QString letter = QString(QChar(u'A' + i));
    return QStringLiteral("(%1)第%2题的选项%1 ").arg(letter).arg(k);
}

QString keyOf(const ScoringTables& tables, const TestChapter& c, int k) {
    const ChapterScoringTable* t = tables.find(c.window, c.name);
    return t && k <= t->N ? t->key(k) : QStringLiteral("A");
}

void textLines(QByteArray& out, const QStringList& lines) {
    for (const QString& l : lines) out += "|" + l.toUtf8() + "\n";
}

QByteArray quoted(const QString& s) { return "\"" + s.toUtf8() + "\""; }

QByteArray chapterTestFixture() {
    QByteArray out = "# Test texts of the chapter-test bank's shape; not content.\n";
    std::optional<TestWindowId> window;
    for (const TestChapter& c : testChapters()) {
        if (window != c.window) {
            window = c.window;
            out += "@window " + windowName(c.window).toUtf8() + "\n";
        }
        out += "@chapter " + quoted(c.name) + " " + QByteArray::number(c.size) + "\n";
        for (int k = 1; k <= c.size; ++k) {
            out += "@q " + QByteArray::number(k) + "\n@stem\n";
            textLines(out, stemLines(c, k));
            for (int i = 0; i < 4; ++i) {
                out += "@" + QByteArray(1, char('A' + i)) + "\n";
                textLines(out, {option(k, i)});
            }
        }
    }
    return out;
}

QByteArray reviewFixture(const ScoringTables& tables) {
    QByteArray out = "# Test texts of the review bank's shape; not content.\n";
    for (int index = 0; index < 20; ++index) {
        const TestChapter* c = nullptr;
        for (const TestChapter& t : testChapters())
            if (t.chapterIndex == index) c = &t;
        for (int k = 1; k <= c->size; ++k) {
            out += "@record " + quoted(c->name) + " " + QByteArray::number(k) + "\n";
            QStringList lines = stemLines(*c, k);
            if (index == 10 && k == 4) {
                // The record without option lines: the stem, seven program lines, the answer.
                lines = lines.mid(0, 1) << program(7);
            } else if (isFigureQuestion(*c, k) || (index == 19 && k == 14)) {
                for (int i = 0; i < 4; ++i) lines << (index == 19 && i == 1 ? QStringLiteral(" ") : QString()) + option(k, i);
            } else {
                lines << option(k, 0) + QStringLiteral("    ") + option(k, 1);
                lines << option(k, 2) + QStringLiteral("　　") + option(k, 3);
            }
            lines << AnswerLinePrefix + keyOf(tables, *c, k);
            textLines(out, lines);
        }
    }
    return out;
}

ScoringTables scoringTablesIn(const QString& folder) {
    ScoringTables tables;
    QFile f(folder + QLatin1Char('/') + ScoringFile);
    if (f.open(QIODevice::ReadOnly)) readScoringRecords(content::parseRecords(f.readAll()).records, tables);
    return tables;
}

} // namespace

QStringList completeChapterTestContent(const QString& folder) {
    QStringList written;
    const ScoringTables tables = scoringTablesIn(folder);
    for (const auto& [file, text] : {std::pair{ChapterTestFile, chapterTestFixture()}, std::pair{ReviewFile, reviewFixture(tables)}}) {
        const QString path = folder + QLatin1Char('/') + file;
        if (QFileInfo::exists(path)) continue;
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (f.open(QIODevice::WriteOnly) && f.write(text) == text.size()) written << file;
    }
    return written;
}

bool copyCompleteContent(const QString& source, const QString& target) {
    const QDir from(QDir(source).absolutePath());
    QDirIterator it(from.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString to = target + QLatin1Char('/') + from.relativeFilePath(path);
        if (!QDir().mkpath(QFileInfo(to).path()) || !QFile::copy(path, to)) return false;
    }
    completeChapterTestContent(target);
    return true;
}

QString useCompleteContent() {
    static QTemporaryDir copy;
    static const QString folder = [] {
        if (!copy.isValid() || !copyCompleteContent(content::contentDir(), copy.path()))
            qFatal("cannot make a content folder for the tests in %s", qPrintable(copy.path()));
        qputenv("NCRE2C_CONTENT_DIR", copy.path().toLocal8Bit());
        return copy.path();
    }();
    return folder;
}

} // namespace check
