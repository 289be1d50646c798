// Damaged content: for every content file, each of several damages (the file missing, empty,
// truncated, malformed) gives exactly one clear problem that names that file and no other, one
// message box at start, an empty bank where the file belongs and full banks elsewhere, and a
// program that still runs the study road, the mock exam's set chooser and a training run of its main
// window from the main menu to "退出".
//
// Besides damaged bytes, the file's place may hold a pipe, a link to a device, a folder or a file
// far too large: each must be refused at once, in bounded time and memory.
//
// Every bank is read once per process, so each (file, damage) case runs in a child process: this
// executable started again with NCRE2C_DAMAGE set, on a damaged copy of the content folder
// (NCRE2C_CONTENT_DIR). The parent prepares the copies, runs the children several at a time and
// has one row per case; the intact copy is the control row. The file list comes from the content
// folder (every *.txt but the build file), so a new file gets its cases without being named here.
// NCRE2C_DAMAGE_ONLY=<text> runs only the cases whose name contains the text;
// NCRE2C_DAMAGE_VERBOSE=1 shows the output of every child, not only of those that fail.

#include "support/harness.h"

#include "content/store/records.h"
#include "exam/choice/paper_bank.h"
#include "exam/entry/introduction.h"
#include "exam/entry/set_chooser.h"
#include "exam/operation/main_window.h"
#include "exam/operation/operation_bank.h"
#include "practice/choice/choice_bank.h"
#include "practice/choice/choice_window.h"
#include "practice/program/example_banks.h"
#include "practice/program/example_windows.h"
#include "practice/program/fillin_bank.h"
#include "practice/program/fillin_window.h"
#include "shell/main_menu.h"
#include "shell/mode_choice.h"
#include "shell/popups.h"
#include "shell/study_hub.h"
#include "shell/syllabus_tree.h"
#include "shell/syllabus_window.h"
#include "tests/review/review_bank.h"
#include "tests/review/review_window.h"
#include "tests/scoring/marking.h"
#include "tests/scoring/scoring_tables.h"
#include "tests/window/test_bank.h"
#include "tests/window/test_window.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <sys/stat.h>
#include <functional>

using ui::form;

namespace {

// The child's case: the damage's name ("intact" for the control) and the damaged file.
const char* const DamageVar = "NCRE2C_DAMAGE";
const char* const DamagedFileVar = "NCRE2C_DAMAGED_FILE";
const QString Intact = QStringLiteral("intact");
const QString CrLf = QStringLiteral("\r\n");

// The files the program is known to read, named as the loaders name them. The case list, taken
// from the content folder, must hold at least these.
const QStringList KnownFiles = {
    QStringLiteral("shell/syllabus_tree.txt"), QStringLiteral("shell/syllabus.txt"),
    QStringLiteral("choice/form6.txt"),        QStringLiteral("choice/form6-b.txt"),
    QStringLiteral("choice/form31.txt"),       QStringLiteral("choice/form31-b.txt"),
    QStringLiteral("practice/fillin-basics.txt"), QStringLiteral("practice/fillin-c.txt"),
    QStringLiteral("practice/errorfix.txt"),   QStringLiteral("practice/programming.txt"),
    QStringLiteral("tests/chapter_test.txt"),  QStringLiteral("tests/scoring.txt"),
    QStringLiteral("tests/review.txt"),
    QStringLiteral("exam/introduction.txt"),   QStringLiteral("exam/operation.txt"),
    QStringLiteral("exam/form11.txt"),         QStringLiteral("exam/form25.txt"),
};

// A bank of the program: the files it is read from and whether it came out empty.
struct Bank {
    QString name;
    QStringList files;
    std::function<bool()> empty;
};

QList<Bank> banks() {
    return {
        {QStringLiteral("章节树"), {QStringLiteral("shell/syllabus_tree.txt")}, [] { return shell::syllabusTree().isEmpty(); }},
        {QStringLiteral("考试大纲"), {QStringLiteral("shell/syllabus.txt")}, [] { return shell::syllabusText().isEmpty(); }},
        {QStringLiteral("Form6 选择题"), practice::form6BankFiles(), [] { return practice::form6Bank().empty(); }},
        {QStringLiteral("Form31 选择题"), practice::form31BankFiles(), [] { return practice::form31Bank().empty(); }},
        {QStringLiteral("填空题"), practice::FillInFiles, [] { return practice::fillInBank().sections.empty(); }},
        {QStringLiteral("改错题"), {practice::ErrorFixFile}, [] { return practice::errorFixBank().exercises.empty(); }},
        {QStringLiteral("编程题"), {practice::ProgrammingFile}, [] { return practice::programmingBank().tasks.empty(); }},
        {QStringLiteral("测验题"), {chaptertest::ChapterTestFile}, [] { return chaptertest::chapterTestBank().empty(); }},
        {QStringLiteral("评分表"), {chaptertest::ScoringFile}, [] { return chaptertest::scoringTables().empty(); }},
        {QStringLiteral("测验评析"), {chaptertest::ReviewFile}, [] { return chaptertest::reviewBank().empty(); }},
        {QStringLiteral("考试说明"), {exam::IntroductionFile}, [] { return exam::examIntroduction().isEmpty(); }},
        {QStringLiteral("操作题"), {exam::OperationFile}, [] { return exam::operationBank().records.empty(); }},
        {QStringLiteral("Form11 试卷选择题"), {exam::Form11File}, [] { return exam::form11Bank().empty(); }},
        {QStringLiteral("Form25 试卷选择题"), {exam::Form25File}, [] { return exam::form25Bank().empty(); }},
    };
}

QStringList bankFiles() {
    QStringList out;
    for (const Bank& b : banks()) out << b.files;
    return out;
}

// Text a reader can take in: valid UTF-16, no replacement characters, no control characters
// besides line feeds, and Chinese words in it.
bool readableChinese(const QString& text, QString* why) {
    if (!QStringView(text).isValidUtf16()) return *why = QStringLiteral("invalid UTF-16"), false;
    bool han = false;
    for (QChar c : text) {
        if (c == QChar::ReplacementCharacter) return *why = QStringLiteral("a replacement character"), false;
        if (c.unicode() < 0x20 && c != u'\n') return *why = QStringLiteral("a control character"), false;
        han = han || (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF);
    }
    if (!han) return *why = QStringLiteral("no Chinese characters"), false;
    return true;
}

// A text cut short for a failure message (test messages have a length limit).
QString brief(const QString& text) {
    QString one = text;
    one.replace(CrLf, QStringLiteral("⏎"));
    return one.size() <= 40 ? one : one.left(40) + QStringLiteral("…");
}

// ---- the damages ---------------------------------------------------------------------------

// The start of the line that holds byte `pos`.
qsizetype lineStart(const QByteArray& b, qsizetype pos) {
    if (pos <= 0) return 0;
    const qsizetype nl = b.lastIndexOf('\n', pos - 1);
    return nl < 0 ? 0 : nl + 1;
}

bool isContinuation(char c) { return (uchar(c) & 0xC0) == 0x80; }

struct Damage {
    QString name;
    // Changes the file's bytes; false when the damage does not apply to them. A null function
    // (and no `replace`) removes the file.
    std::function<bool(QByteArray&)> apply;
    // Puts something else in the file's place (the file is removed first): a pipe, a link to a
    // device, a folder, a file too large to read.
    std::function<bool(const QString& path, const QByteArray& bytes)> replace = {};
};

const QList<Damage>& damages() {
    static const QList<Damage> list = {
        {QStringLiteral("missing"), nullptr},
        {QStringLiteral("empty"), [](QByteArray& b) { return b.clear(), true; }},
        // Cut at half its bytes, on a character boundary (mostly inside a line).
        {QStringLiteral("cut at half"),
         [](QByteArray& b) {
             qsizetype cut = b.size() / 2;
             while (cut > 0 && isContinuation(b[cut])) --cut;
             if (cut <= 0) return false;
             b.truncate(cut);
             return true;
         }},
        // Cut after the last whole line before half its bytes: every line left is sound.
        {QStringLiteral("cut after a line"),
         [](QByteArray& b) {
             const qsizetype cut = lineStart(b, b.size() / 2);
             if (cut <= 0) return false;
             b.truncate(cut);
             return true;
         }},
        // Cut after the first byte of a multi-byte character, from half its bytes on.
        {QStringLiteral("cut inside a character"),
         [](QByteArray& b) {
             qsizetype at = -1;
             for (qsizetype from : {b.size() / 2, qsizetype(0)}) {
                 for (qsizetype i = from; i < b.size() && at < 0; ++i)
                     if (uchar(b[i]) >= 0xC0) at = i;
                 if (at >= 0) break;
             }
             if (at < 0) return false;
             b.truncate(at + 1);
             return true;
         }},
        // A line that is neither a directive, a text line, a comment nor empty, in the middle.
        {QStringLiteral("stray line"),
         [](QByteArray& b) {
             b.insert(lineStart(b, b.size() / 2), "这一行既不是指令也不是文本\n");
             return true;
         }},
        // A NUL and other control characters inside a text line, in the middle.
        {QStringLiteral("control characters"),
         [](QByteArray& b) {
             const QList<QByteArray> lines = b.split('\n');
             const qsizetype middle = b.left(lineStart(b, b.size() / 2)).count('\n');
             for (qsizetype i = middle; i < lines.size(); ++i)
                 if (lines[i].startsWith('|') && lines[i].size() > 2) {
                     QList<QByteArray> out = lines;
                     out[i].insert(2, QByteArray("\0\x07\x1b[2J", 7));
                     b = out.join('\n');
                     return true;
                 }
             return false;
         }},
        // A named pipe: opening it would wait for a writer for good.
        {QStringLiteral("a pipe"), {},
         [](const QString& path, const QByteArray&) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        // A link to an endless device.
        {QStringLiteral("a link to /dev/zero"), {},
         [](const QString& path, const QByteArray&) { return QFile::link(QStringLiteral("/dev/zero"), path); }},
        {QStringLiteral("a folder"), {}, [](const QString& path, const QByteArray&) { return QDir().mkdir(path); }},
        // The file's own lines, then far more than any bank holds (a sparse file: no disk used).
        {QStringLiteral("oversize"), {},
         [](const QString& path, const QByteArray& bytes) {
             QFile f(path);
             return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() &&
                    f.resize(content::MaxContentFileSize + 1);
         }},
        // A directive whose quoted argument is not closed: the first one from the middle on
        // loses its last quote; a file without quoted arguments gets one that is not closed.
        {QStringLiteral("broken quote"),
         [](QByteArray& b) {
             const QList<QByteArray> lines = b.split('\n');
             const qsizetype middle = b.left(lineStart(b, b.size() / 2)).count('\n');
             auto find = [&](qsizetype from, bool quoted) -> qsizetype {
                 for (qsizetype i = from; i < lines.size(); ++i)
                     if (lines[i].startsWith('@') && (!quoted || lines[i].contains('"'))) return i;
                 return -1;
             };
             qsizetype at = find(middle, true);
             if (at < 0) at = find(0, true);
             QByteArray line;
             if (at >= 0) {
                 line = lines[at];
                 line.remove(line.lastIndexOf('"'), 1);
             } else {
                 at = find(0, false);
                 if (at < 0) return false;
                 line = lines[at] + " \"没有结尾的引号";
             }
             QList<QByteArray> out = lines;
             out[at] = line;
             b = out.join('\n');
             return true;
         }},
    };
    return list;
}

QStringList contentFilesIn(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (QFileInfo(path).fileName() != QStringLiteral("CMakeLists.txt")) // the build's, not content
            out << QDir(folder).relativeFilePath(path);
    }
    out.sort();
    return out;
}

} // namespace

// ---- the child: one run of the program on one damaged copy ---------------------------------

class DamagedRun : public QObject {
    Q_OBJECT

    QString damage_ = qEnvironmentVariable(DamageVar);
    QString file_ = qEnvironmentVariable(DamagedFileVar);
    QStringList allFiles_;
    ui::RecordingPlatform* platform_ = nullptr;
    QStringList trail_;
    int fallbacks_ = 0;

    bool control() const { return damage_ == Intact; }
    bool damaged(const QStringList& files) const { return !control() && files.contains(file_); }
    QString where() const { return QStringLiteral("; road so far: ") + trail_.join(QStringLiteral(" → ")); }

// One user action, then: events processed, some window on screen, and not by the program's
// fallback (which shows the main menu when an event has left nothing on screen).
#define ACT(what, ...)                                                                                         \
    do {                                                                                                       \
        __VA_ARGS__;                                                                                           \
        check::settle();                                                                                       \
        trail_ << (what);                                                                                      \
        QVERIFY2(!ui::visibleForms().empty(), qPrintable(QStringLiteral("nothing on screen") + where()));      \
        QVERIFY2(fallbacks_ == 0, qPrintable(QStringLiteral("the action left nothing on screen") + where()));  \
    } while (0)
// An action inside a window that stays on screen.
#define STAY(window, what, ...)                                                                                \
    do {                                                                                                       \
        ACT(what, __VA_ARGS__);                                                                                \
        QVERIFY2((window).visible(), qPrintable((window).name() + QStringLiteral(" left the screen") + where())); \
    } while (0)
#define CHECK_ROAD(expr) QVERIFY2((expr), qPrintable(QStringLiteral(#expr) + where()))
#define COMPARE_ROAD(a, b)                                                                                     \
    QVERIFY2((a) == (b), qPrintable(QStringLiteral(#a " is “%1”, expected “%2”").arg(brief(a), brief(b)) + where()))

    // The choice practice of the first section of chapter k, the switch to fill-in practice and
    // back, and the way back to the hub.
    void choiceRoad(int k) {
        shell::Form2& hub = form<shell::Form2>();
        const QString chapter = shell::chapterName(k);
        const bool treeIntact = !damaged({QStringLiteral("shell/syllabus_tree.txt")});
        STAY(hub, "选择“" + chapter + "”", check::click(&hub.Optton(k)));
        CHECK_ROAD(hub.Optton(k).Value());
        const QStringList items = shell::syllabusTree().sections(k);
        CHECK_ROAD(hub.List1().ListCount() == items.size());
        CHECK_ROAD(treeIntact ? !items.isEmpty() : items.isEmpty());
        const QString section = items.value(0);
        COMPARE_ROAD(hub.Text1().Text(), shell::syllabusTree().overview(k, 0).value_or(QString()));

        ACT("本章节同步习题训练", check::click(&hub.Command1()));
        practice::ChoiceWindow& w = shell::isFirstChoiceWindowChapter(k)
                                        ? static_cast<practice::ChoiceWindow&>(form<practice::Form6>())
                                        : form<practice::Form31>();
        const bool choiceIntact =
            treeIntact && !damaged(k <= 7 ? practice::form6BankFiles() : practice::form31BankFiles());
        CHECK_ROAD(w.visible());
        CHECK_ROAD(!hub.visible());
        COMPARE_ROAD(w.Label3().Caption(), chapter);
        COMPARE_ROAD(w.Label4().Caption(), section);
        COMPARE_ROAD(w.Text2().Text(), practice::ChoiceWindow::startText());

        STAY(w, "下一题", check::click(&w.cmd(1)));
        const practice::StemLookup stem = w.bank().stem(chapter, section, 1);
        if (choiceIntact) {
            CHECK_ROAD(stem.result == practice::StemLookup::Question);
            CHECK_ROAD(!stem.question->stem.isEmpty());
            COMPARE_ROAD(w.Text2().Text(), stem.question->stem);
            for (int i = 0; i < 4; ++i) COMPARE_ROAD(w.Optbutton(i).Caption(), stem.question->options[i]);
        } else {
            CHECK_ROAD(stem.result == practice::StemLookup::NoSection);
            CHECK_ROAD(w.Text2().Text().isEmpty() || w.Text2().Text() == practice::ChoiceWindow::startText());
            COMPARE_ROAD(w.Optbutton(0).Caption(), QStringLiteral("第一个答案"));
        }

        STAY(w, "选第一个答案", check::click(&w.Optbutton(0)));
        const std::optional<int> key = w.bank().key(chapter, section, 1);
        CHECK_ROAD(key.has_value() == choiceIntact);
        COMPARE_ROAD(w.Text1().Text(), !key ? QString() : *key == 0 ? QStringLiteral("正确") : QStringLiteral("错误"));

        STAY(w, "分析", check::click(&w.Command1()));
        const std::optional<QString> analysis = w.bank().analysis(chapter, section, 1);
        CHECK_ROAD(form<shell::Form9>().visible());
        CHECK_ROAD(analysis.has_value() == choiceIntact);
        COMPARE_ROAD(form<shell::Form9>().Text1().Text(), analysis.value_or(QString()));

        ACT("习题类型：填空题", w.Combo3().pickFromList(1));
        practice::Form5& fill = form<practice::Form5>();
        const bool fillIntact = treeIntact && !damaged(practice::FillInFiles);
        CHECK_ROAD(fill.visible());
        CHECK_ROAD(!w.visible());
        COMPARE_ROAD(fill.Label6().Caption(), chapter);
        COMPARE_ROAD(fill.Label3().Caption(), section);
        COMPARE_ROAD(fill.Text2().Text(), practice::FillInStartText);

        STAY(fill, "下一题", check::click(&fill.Command1(1)));
        const practice::FillInStemResult fillStem = practice::fillInBank().FindFillInStem(chapter, section, 1);
        if (fillIntact) {
            CHECK_ROAD(fillStem.kind == practice::FillInStemResult::Found);
            CHECK_ROAD(!fillStem.Stem.isEmpty());
            COMPARE_ROAD(fill.Text2().Text(), fillStem.Stem);
        } else {
            CHECK_ROAD(fillStem.kind == practice::FillInStemResult::NoEntry);
            CHECK_ROAD(fill.Text2().Text().isEmpty() || fill.Text2().Text() == practice::FillInStartText);
        }

        fill.Text1().setText(QStringLiteral("我的答案"));
        STAY(fill, "评析", check::click(&fill.Command2()));
        CHECK_ROAD(form<shell::Form9>().visible());
        const std::optional<practice::FillInAnswer> answer = practice::fillInBank().FindFillInAnswer(chapter, section, 1);
        CHECK_ROAD(answer.has_value() == fillIntact);
        if (answer) {
            QString review = QStringLiteral("你输入的答案是：我的答案") + CrLf + answer->KeyText;
            if (answer->Analysis) review += CrLf + *answer->Analysis;
            COMPARE_ROAD(form<shell::Form9>().Text1().Text(), review);
        }

        ACT("习题类型：选择题", fill.Combo3().pickFromList(0));
        CHECK_ROAD(w.visible());
        CHECK_ROAD(!fill.visible());
        COMPARE_ROAD(w.Label4().Caption(), section);
        COMPARE_ROAD(w.Text2().Text(), practice::ChoiceWindow::startText());

        ACT("返回", check::click(&w.Command5()));
        CHECK_ROAD(hub.visible());
        CHECK_ROAD(!w.visible());
    }

    // The "程序实例" item of chapter k: Form7 with its hint, "评析", the switch to Form8 with
    // "提示", back to Form7, the hint closed, and "返回" to the hub.
    void examplesRoad(int k) {
        shell::Form2& hub = form<shell::Form2>();
        const QString chapter = shell::chapterName(k);
        STAY(hub, "选择“" + chapter + "”", check::click(&hub.Optton(k)));
        int item = -1;
        for (int i = 0; i < hub.List1().ListCount(); ++i)
            if (hub.List1().List(i) == shell::ProgramExampleItem) item = i;
        if (damaged({QStringLiteral("shell/syllabus_tree.txt")})) {
            CHECK_ROAD(item < 0); // no tree, no item that leads to the examples
            return;
        }
        CHECK_ROAD(item >= 0);
        STAY(hub, "程序实例", hub.List1().setListIndex(item));
        COMPARE_ROAD(hub.List1().Text(), shell::ProgramExampleItem);

        ACT("本章节同步习题训练", check::click(&hub.Command1()));
        practice::Form7& fix = form<practice::Form7>();
        const bool fixIntact = !damaged({practice::ErrorFixFile});
        const bool taskIntact = !damaged({practice::ProgrammingFile});
        CHECK_ROAD(fix.visible());
        CHECK_ROAD(form<shell::Form58>().visible());
        CHECK_ROAD(!hub.visible());
        COMPARE_ROAD(fix.Label3().Caption(), chapter);
        CHECK_ROAD(fix.List1().ListIndex() == 0);
        const std::optional<QString> listing = practice::FindErrorFixListing(chapter, 0);
        CHECK_ROAD(listing.has_value() == fixIntact);
        COMPARE_ROAD(fix.Text2().Text(), listing ? *listing + CrLf + practice::ErrorFixFooter : QString());

        STAY(fix, "评析", check::click(&fix.Command1()));
        CHECK_ROAD(form<shell::Form47>().visible());
        if (const auto answer = practice::FindErrorFixAnswer(chapter, 0)) {
            CHECK_ROAD(!answer->isEmpty());
            COMPARE_ROAD(form<shell::Form47>().Text1().Text(), *answer);
        }

        ACT("习题类型：编程题", fix.Combo3().pickFromList(1));
        practice::Form8& task = form<practice::Form8>();
        CHECK_ROAD(task.visible());
        CHECK_ROAD(!fix.visible());
        const std::optional<QString> text = practice::FindProgrammingTask(chapter, 0);
        CHECK_ROAD(text.has_value() == taskIntact);
        CHECK_ROAD(!text || !text->isEmpty());
        COMPARE_ROAD(task.Text1().Text(), text.value_or(QString()));

        STAY(task, "提示", check::click(&task.Command1()));
        CHECK_ROAD(form<shell::Form47>().visible());
        if (const auto reference = practice::FindProgrammingReference(chapter, 0))
            COMPARE_ROAD(form<shell::Form47>().Text1().Text(), *reference);

        ACT("习题类型：改错题", task.Combo3().pickFromList(0));
        CHECK_ROAD(fix.visible());
        CHECK_ROAD(!task.visible());
        if (form<shell::Form58>().visible()) STAY(fix, "关闭提示", check::click(&form<shell::Form58>().Command1()));
        ACT("返回", check::click(&fix.Command8()));
        CHECK_ROAD(hub.visible());
        CHECK_ROAD(!fix.visible());
    }

    // The chapter test of `chapter` from the main menu: the pick (and the hand-over to Form29),
    // "下一题", an answer, "评析", a number cell clicked, the review's "返回" and the test's "返回".
    void chapterTestRoad(const QString& chapter) {
        using namespace chaptertest;
        shell::Form59& menu = form<shell::Form59>();
        ACT("测验评析", check::click(&menu.Command3()));
        CHECK_ROAD(form<Form4>().visible());
        CHECK_ROAD(!menu.visible());
        ACT("选择“" + chapter + "”", form<Form4>().Combo1().pickFromList(chapterBoxList().indexOf(chapter)));
        ChapterTestWindow& w = testWindow(isForm4Chapter(chapter) ? TestWindowId::Form4 : TestWindowId::Form29);
        CHECK_ROAD(w.visible());
        COMPARE_ROAD(w.Combo1().Text(), chapter);
        COMPARE_ROAD(w.Text2().Text(), ChapterTestWindow::startText());

        const bool bankIntact = !damaged({ChapterTestFile});
        STAY(w, "下一题", check::click(&w.cmd(1)));
        const TestQuestion* q = chapterTestBank().record(w.id(), chapter, 1);
        CHECK_ROAD((q != nullptr) == bankIntact);
        COMPARE_ROAD(w.Text2().Text(), q ? q->stem : ChapterTestWindow::startText());
        COMPARE_ROAD(w.Optbutton(0).Caption(), q ? q->options[0] : ChapterTestWindow::startCaptions()[0]);
        CHECK_ROAD(!form<shell::Form46>().visible());
        STAY(w, "选第一个答案", check::click(&w.Optbutton(0)));
        COMPARE_ROAD(w.AnswerLabel(1).Caption(), QStringLiteral("A"));

        ACT("评析", check::click(&w.Command1()));
        Form3& review = form<Form3>();
        CHECK_ROAD(review.visible());
        CHECK_ROAD(!w.loaded());
        COMPARE_ROAD(review.Label2().Caption(), chapter);
        COMPARE_ROAD(review.AnswerCell(1).Caption(), QStringLiteral("A"));
        const ChapterScoringTable* table = scoringTables().find(w.id(), chapter);
        CHECK_ROAD((table != nullptr) == !damaged({ScoringFile}));
        COMPARE_ROAD(review.KeyCell(1).Caption(), table ? table->key(1) : QString());
        COMPARE_ROAD(review.NameCell(1).Caption(), table ? table->sections[0].name : QString());
        CHECK_ROAD(review.Text1().Text().isEmpty() == !table);

        STAY(review, "题号 1", check::click(&review.NumberCell(1)));
        const std::optional<QString> record = reviewBank().lookup(chapter, 1);
        CHECK_ROAD(record.has_value() == !damaged({ReviewFile}));
        COMPARE_ROAD(review.Text2().Text(), record.value_or(reviewHelpLine()));

        ACT("返回", check::click(&review.Command5()));
        ChapterTestWindow& back = testWindow(isForm4Chapter(chapter) ? TestWindowId::Form4 : TestWindowId::Form29);
        CHECK_ROAD(back.visible());
        CHECK_ROAD(!review.visible());
        COMPARE_ROAD(back.AnswerLabel(1).Caption(), QString());
        ACT("返回", check::click(&back.Command2()));
        CHECK_ROAD(menu.visible());
        CHECK_ROAD(!form<Form3>().loaded());
    }

    // The mock exam's set chooser with the introduction and back; then a training run into the
    // exam main window and out by 退出系统, back to the main menu.
    void examEntryRoad() {
        shell::Form59& menu = form<shell::Form59>();
        ACT("模拟考试", check::click(&menu.Command4()));
        shell::Form33& modes = form<shell::Form33>();
        CHECK_ROAD(modes.visible());
        STAY(modes, "训练模式", check::click(&modes.Option1(0)));
        ACT("确定", check::click(&modes.Command4()));
        exam::Form10& chooser = form<exam::Form10>();
        CHECK_ROAD(chooser.visible());
        COMPARE_ROAD(chooser.Text1().Text(), exam::examIntroduction());
        CHECK_ROAD(chooser.Text1().Text().isEmpty() == damaged({exam::IntroductionFile}));
        COMPARE_ROAD(chooser.Combo1().Text(), QStringLiteral("第1套"));
        CHECK_ROAD(chooser.Combo1().ListCount() == 120);
        ACT("返回", check::click(&chooser.Command1()));
        CHECK_ROAD(modes.visible());

        // A training run of 第1套: the main window with its operation tasks, left by 退出系统.
        ACT("确定", check::click(&modes.Command4()));
        CHECK_ROAD(chooser.visible());
        ACT("确定", check::click(&chooser.Command2()));
        exam::Form43& main = form<exam::Form43>();
        CHECK_ROAD(main.visible());
        CHECK_ROAD(main.PageOnScreen() == 1);
        STAY(main, "程序填空题", check::click(&main.Image13(0)));
        CHECK_ROAD(main.PageOnScreen() == 2);
        const exam::OperationRecord* paper = exam::operationBank().find(QStringLiteral("第1套"));
        CHECK_ROAD((paper != nullptr) == !damaged({exam::OperationFile}));
        COMPARE_ROAD(main.Text1().Text(), paper ? paper->task[0].text() : QString());
        ACT("退出系统", check::click(&main.Image4(0)));
        CHECK_ROAD(modes.visible());
        CHECK_ROAD(!main.loaded());
        ACT("返回", check::click(&modes.Command3()));
        CHECK_ROAD(menu.visible());
    }

private slots:
    // Program start as app::run does it: the menu on screen, then the content loaded and its
    // problems reported.
    void initTestCase() {
        qInfo("case: %s %s", qPrintable(file_), qPrintable(damage_));
        QVERIFY2(!qEnvironmentVariableIsEmpty("NCRE2C_CONTENT_DIR"), "NCRE2C_CONTENT_DIR is not set");
        QVERIFY(control() || !file_.isEmpty());
        allFiles_ = contentFilesIn(content::contentDir()) << bankFiles();
        allFiles_.removeDuplicates();
        platform_ = &check::freshRun();
        shell::startProgram();
        ui::setFallback([this] { // the program's own fallback, counted
            ++fallbacks_;
            form<shell::Form59>().Show();
        });
        check::settle();
        QVERIFY(form<shell::Form59>().visible());
        shell::loadAllContent();
        shell::reportContentProblems();
        check::settle();
    }

    void theDamagedFileGivesOneProblemNamingIt() {
        const QStringList problems = content::contentProblems();
        const QString all = problems.join(QStringLiteral("\n  "));
        // Loading again adds nothing: every bank is read once.
        shell::loadAllContent();
        QCOMPARE(content::contentProblems(), problems);
        if (control()) {
            QVERIFY2(problems.isEmpty(), qPrintable(QStringLiteral("intact content has problems:\n  ") + all));
            return;
        }
        QVERIFY2(problems.size() == 1, qPrintable(QStringLiteral("%1 problems, expected one:\n  %2").arg(problems.size()).arg(all)));
        const QString& p = problems.first();
        QVERIFY2(p.startsWith(file_ + QStringLiteral("：")), qPrintable(QStringLiteral("the problem does not start with the file: ") + p));
        for (const QString& other : allFiles_)
            if (other != file_) QVERIFY2(!p.contains(other), qPrintable(QStringLiteral("the problem names %1 too: %2").arg(other, p)));
        QString why;
        QVERIFY2(readableChinese(p.mid(file_.size() + 1), &why), qPrintable(QStringLiteral("unreadable (%1): %2").arg(why, p)));
    }

    void oneMessageBoxNamesTheFile() {
        const auto& messages = platform_->messages;
        if (control()) {
            QVERIFY2(messages.empty(), qPrintable(messages.empty() ? QString() : messages.front().text));
            return;
        }
        QCOMPARE(int(messages.size()), 1);
        const ui::MessageBoxCall& m = messages.front();
        std::fprintf(stderr, "----- the message box “%s” -----\n%s\n-----\n", qPrintable(m.title), qPrintable(m.text));
        QVERIFY2(m.text.contains(file_), "the message does not name the file");
        QVERIFY2(m.text.contains(content::contentProblems().value(0)), "the message does not hold the problem");
        for (const QString& other : allFiles_)
            if (other != file_) QVERIFY2(!m.text.contains(other), qPrintable(QStringLiteral("the message names %1 too").arg(other)));
        QString why;
        QVERIFY2(readableChinese(m.text, &why), qPrintable(QStringLiteral("the message is unreadable: ") + why));
        QVERIFY2(readableChinese(m.title, &why), qPrintable(m.title));
        QCOMPARE(int(m.buttons), int(ui::MsgButtons::Ok));
    }

    void onlyTheDamagedBankIsEmpty() {
        for (const Bank& b : banks()) {
            const bool empty = b.empty();
            QVERIFY2(empty == damaged(b.files),
                     qPrintable(QStringLiteral("bank %1 is %2").arg(b.name, empty ? QStringLiteral("empty") : QStringLiteral("not empty"))));
        }
    }

    void theStudyRoadRunsOn() {
        shell::Form59& menu = form<shell::Form59>();
        CHECK_ROAD(menu.visible());
        STAY(menu, "考试大纲", check::click(&menu.Command1()));
        CHECK_ROAD(form<shell::Form21>().visible());
        COMPARE_ROAD(form<shell::Form21>().Text1().Text(), shell::syllabusText());
        CHECK_ROAD(form<shell::Form21>().Text1().Text().isEmpty() == damaged({QStringLiteral("shell/syllabus.txt")}));
        ACT("关闭考试大纲", check::closeByFrame(form<shell::Form21>()));
        CHECK_ROAD(menu.visible());

        ACT("同步训练", check::click(&menu.Command2()));
        shell::Form2& hub = form<shell::Form2>();
        CHECK_ROAD(hub.visible());
        CHECK_ROAD(!menu.visible());
        // Public basics (Form31, stems in both of its files) and C chapters (Form6, both files).
        for (int k : {16, 18, 3, 6}) {
            choiceRoad(k);
            if (QTest::currentTestFailed()) return;
        }
        for (int k : {3, 15}) {
            examplesRoad(k);
            if (QTest::currentTestFailed()) return;
        }
        ACT("返回", check::click(&hub.Command3()));
        CHECK_ROAD(menu.visible());
        // A chapter of each test window: one that Form4 keeps, one it hands over to Form29.
        for (const QString& chapter : {QStringLiteral("指针"), QStringLiteral("数据库设计基础")}) {
            chapterTestRoad(chapter);
            if (QTest::currentTestFailed()) return;
        }
        examEntryRoad();
        if (QTest::currentTestFailed()) return;
        check::click(&menu.Command7());
        check::settle();
        CHECK_ROAD(ui::programEnded());
    }
};

#undef ACT
#undef STAY
#undef CHECK_ROAD
#undef COMPARE_ROAD

// ---- the parent: the cases, run as child processes -----------------------------------------

class DamagedContentTest : public QObject {
    Q_OBJECT

    struct Case {
        QString name;
        QString file;
        QString damage;
        QString folder;
    };
    struct Outcome {
        bool done = false;
        int exitCode = -1;
        QProcess::ExitStatus status = QProcess::CrashExit;
        QByteArray output;
        qint64 ms = 0;
    };

    QTemporaryDir root_;
    QString source_;
    QStringList files_;
    QList<Case> cases_;
    QHash<QString, Outcome> outcomes_;

    bool copyContent(const QString& to) {
        for (const QString& f : files_) {
            const QString target = to + '/' + f;
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(source_ + '/' + f, target)) return false;
        }
        return true;
    }

    void runAll() {
        const int parallel = qBound(2, QThread::idealThreadCount(), 8);
        const int timeoutMs = 300'000;
        QEventLoop loop;
        qsizetype next = 0;
        int running = 0;
        std::function<void()> startMore = [&] {
            while (running < parallel && next < cases_.size()) {
                const Case c = cases_[next++];
                auto* p = new QProcess(this);
                auto* clock = new QElapsedTimer;
                clock->start();
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert(QStringLiteral("NCRE2C_CONTENT_DIR"), c.folder);
                env.insert(QString::fromLatin1(DamageVar), c.damage);
                env.insert(QString::fromLatin1(DamagedFileVar), c.file);
                if (!env.contains(QStringLiteral("QT_QPA_PLATFORM"))) env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
                p->setProcessEnvironment(env);
                p->setProcessChannelMode(QProcess::MergedChannels);
                QTimer::singleShot(timeoutMs, p, [p] { p->kill(); });
                auto finish = [&, p, clock, name = c.name](int code, QProcess::ExitStatus status) {
                    Outcome& o = outcomes_[name];
                    o.done = true;
                    o.exitCode = code;
                    o.status = status;
                    o.output = p->readAll();
                    o.ms = clock->elapsed();
                    delete clock;
                    p->deleteLater();
                    --running;
                    startMore();
                    if (running == 0) loop.quit();
                };
                connect(p, &QProcess::finished, this, finish);
                connect(p, &QProcess::errorOccurred, this, [p, name = c.name, this](QProcess::ProcessError e) {
                    if (e == QProcess::FailedToStart) outcomes_[name].output = "failed to start: " + p->errorString().toUtf8();
                });
                ++running;
                p->start(QCoreApplication::applicationFilePath(), {});
                if (!p->waitForStarted()) {
                    --running;
                    p->deleteLater();
                    delete clock;
                }
            }
        };
        startMore();
        if (running > 0) loop.exec();
    }

private slots:
    void initTestCase() {
        QVERIFY(root_.isValid());
        source_ = QDir(content::contentDir()).absolutePath();
        files_ = contentFilesIn(source_);
        QVERIFY2(!files_.isEmpty(), qPrintable("no content files in " + source_));

        const QString only = qEnvironmentVariable("NCRE2C_DAMAGE_ONLY");
        auto add = [&](const QString& file, const Damage* d) -> bool {
            const QString name = d ? file + QStringLiteral(" ") + d->name : Intact;
            if (!only.isEmpty() && !name.contains(only)) return true;
            const QString folder = root_.filePath(QStringLiteral("case%1").arg(cases_.size()));
            if (!copyContent(folder)) return false;
            if (d) {
                const QString path = folder + '/' + file;
                if (d->replace) {
                    QFile f(path);
                    if (!f.open(QIODevice::ReadOnly)) return false;
                    const QByteArray bytes = f.readAll();
                    f.close();
                    if (!QFile::remove(path) || !d->replace(path, bytes)) return false;
                } else if (!d->apply) {
                    if (!QFile::remove(path)) return false;
                } else {
                    QFile f(path);
                    if (!f.open(QIODevice::ReadOnly)) return false;
                    QByteArray bytes = f.readAll();
                    f.close();
                    if (!d->apply(bytes)) return QDir(folder).removeRecursively(); // does not apply to this file
                    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) return false;
                }
            }
            cases_.push_back({name, file, d ? d->name : Intact, folder});
            return true;
        };
        QVERIFY(add(QString(), nullptr));
        for (const QString& file : files_)
            for (const Damage& d : damages()) QVERIFY2(add(file, &d), qPrintable(file + " " + d.name));

        QElapsedTimer clock;
        clock.start();
        runAll();
        qInfo("%d cases run in %.1f s", int(cases_.size()), clock.elapsed() / 1000.0);
    }

    // The case list holds every file the loaders read, and every file of it belongs to a bank this
    // test knows.
    void theCasesCoverEveryFileTheProgramReads() {
        const QStringList read = bankFiles();
        for (const QString& f : KnownFiles) QVERIFY2(read.contains(f), qPrintable(f + " is read by no bank this test knows"));
        for (const QString& f : read) QVERIFY2(files_.contains(f), qPrintable(f + " is read by the program but not in " + source_));
        for (const QString& f : files_)
            QVERIFY2(read.contains(f), qPrintable(f + " is in the content folder but no bank of this test reads it: add it to banks()"));
        QVERIFY(files_.size() >= KnownFiles.size());
    }

    void eachCase_data() {
        QTest::addColumn<QString>("name");
        for (const Case& c : cases_) QTest::newRow(qPrintable(c.name)) << c.name;
    }
    void eachCase() {
        QFETCH(QString, name);
        const Outcome o = outcomes_.value(name);
        const bool passed = o.done && o.status == QProcess::NormalExit && o.exitCode == 0;
        if (!passed || qEnvironmentVariableIsSet("NCRE2C_DAMAGE_VERBOSE")) // in full: test messages are cut short
            std::fprintf(stderr, "----- output of the child for “%s” -----\n%s\n----- end of the child's output -----\n",
                         qPrintable(name), o.output.constData());
        const QString report = QStringLiteral("the child %1 (exit code %2, %3 ms); its output is above")
                                   .arg(!o.done ? QStringLiteral("did not run")
                                        : o.status == QProcess::NormalExit ? QStringLiteral("ended")
                                                                           : QStringLiteral("crashed or was killed"))
                                   .arg(o.exitCode)
                                   .arg(o.ms);
        QVERIFY2(passed, qPrintable(report));
    }
};

int main(int argc, char** argv) {
    check::useDesignScreen();
    QApplication app(argc, argv);
    check::quietPlatformWarnings();
    shell::setupApplication(app);
    int rc = 0;
    if (qEnvironmentVariableIsSet(DamageVar)) {
        DamagedRun t;
        rc = QTest::qExec(&t, argc, argv);
    } else {
        DamagedContentTest t;
        rc = QTest::qExec(&t, argc, argv);
    }
    ui::destroyAllForms();
    return rc;
}

#include "test_damaged_content.moc"
