// ncre2c-bench MODE [REPS]: in-process figures of the program for tools/bench/run.py, printed as
// one JSON object.
//   load [REPS]      reads and validates every bank and text, REPS times (default 200)
//   handlers [REPS]  logic time of the main handlers of the study road (default 200 calls each):
//                    the windows are loaded and painted between calls, only the call is timed
//   walk             walks the whole study road (every chapter, section and question of choice
//                    and fill-in practice, the program examples) and reports peak memory
// Run it with the offscreen platform (run.py does).

#include "exam/operation/operation_bank.h"
#include "exam/choice/paper_bank.h"
#include "practice/choice/choice_bank.h"
#include "practice/choice/choice_window.h"
#include "practice/program/example_banks.h"
#include "practice/program/example_windows.h"
#include "practice/program/fillin_bank.h"
#include "practice/program/fillin_window.h"
#include "shell/application.h"
#include "shell/main_menu.h"
#include "shell/popups.h"
#include "shell/state.h"
#include "shell/study_hub.h"
#include "shell/syllabus_tree.h"
#include "tests/review/review_bank.h"
#include "tests/scoring/scoring_tables.h"
#include "tests/window/test_bank.h"
#include "ui/form.h"
#include "ui/platform.h"

#include "proc_memory.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

using practice::ChoiceWindow;
using ui::form;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Median and 95th percentile (nearest rank) of a sample.
QJsonObject summary(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    const size_t rank95 = std::min(n - 1, size_t(std::max<double>(0, std::ceil(0.95 * double(n)) - 1)));
    return {{"n", int(n)}, {"median_ms", median}, {"p95_ms", v[rank95]}, {"max_ms", v.back()}};
}

// Peak resident memory of this process so far (max RSS), in MiB.
double peakRssMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

using bench::rssMiB;

// Lets Qt paint and deletes the widgets of unloaded windows, as the event loop does between two
// user actions.
void settle() {
    QCoreApplication::processEvents();
    ui::flushUnloaded();
}

// ---- load: every bank and text, from files to validated banks -------------------------------

struct Loader {
    const char* name;
    std::function<double(bool&)> run; // time in ms; clears the flag when the bank is not sound
};

// A loader that times `load` (which returns whether the bank is sound, and the bank), keeping
// the bank alive until the clock has stopped.
template <class Load>
Loader timedLoader(const char* name, Load load) {
    return {name, [load](bool& sound) {
                const auto t0 = Clock::now();
                const auto loaded = load();
                const double ms = msSince(t0);
                sound = sound && loaded.first;
                return ms;
            }};
}

// Every loader of the program's content, in the order the program loads them.
std::vector<Loader> loaders() {
    using namespace practice;
    return {
        timedLoader("syllabus tree", [] {
            QString p;
            shell::SyllabusTree t = shell::loadSyllabusTree(&p);
            return std::pair{p.isEmpty() && !t.isEmpty(), std::move(t)};
        }),
        timedLoader("syllabus text", [] {
            QString p;
            QString t = shell::loadSyllabusText(&p);
            return std::pair{p.isEmpty() && !t.isEmpty(), std::move(t)};
        }),
        timedLoader("choice bank Form6", [] {
            QStringList p;
            ChoiceBank b = loadChoiceBank(form6BankFiles(), form6FileExtents(), &p);
            return std::pair{p.isEmpty() && !b.empty(), std::move(b)};
        }),
        timedLoader("choice bank Form31", [] {
            QStringList p;
            ChoiceBank b = loadChoiceBank(form31BankFiles(), form31FileExtents(), &p);
            return std::pair{p.isEmpty() && !b.empty(), std::move(b)};
        }),
        timedLoader("fill-in bank", [] {
            std::vector<FillInProblem> p;
            FillInBank b = loadFillInBank(&p);
            return std::pair{p.empty() && !b.sections.empty(), std::move(b)};
        }),
        timedLoader("error-fix bank", [] {
            QStringList p;
            ErrorFixBank b = loadErrorFixBank(&p);
            return std::pair{p.isEmpty() && !b.exercises.empty(), std::move(b)};
        }),
        timedLoader("programming bank", [] {
            QStringList p;
            ProgrammingBank b = loadProgrammingBank(&p);
            return std::pair{p.isEmpty() && !b.tasks.empty(), std::move(b)};
        }),
        timedLoader("chapter-test bank", [] {
            QStringList p;
            chaptertest::ChapterTestBank b = chaptertest::loadChapterTestBank(&p);
            return std::pair{p.isEmpty() && !b.empty(), std::move(b)};
        }),
        timedLoader("scoring tables", [] {
            QStringList p;
            chaptertest::ScoringTables t = chaptertest::loadScoringTables(&p);
            return std::pair{p.isEmpty() && !t.empty(), std::move(t)};
        }),
        timedLoader("review bank", [] {
            QStringList p;
            chaptertest::ReviewBank b = chaptertest::loadReviewBank(&p);
            return std::pair{p.isEmpty() && !b.empty(), std::move(b)};
        }),
        timedLoader("operation bank", [] {
            QStringList p;
            exam::OperationBank b = exam::loadOperationBank(&p);
            return std::pair{p.isEmpty() && !b.records.empty(), std::move(b)};
        }),
        timedLoader("paper choice bank Form11", [] {
            QStringList p;
            exam::PaperBank b = exam::loadPaperBank(exam::Form11File, exam::form11Papers(), &p);
            return std::pair{p.isEmpty() && !b.empty(), std::move(b)};
        }),
        timedLoader("paper choice bank Form25", [] {
            QStringList p;
            exam::PaperBank b = exam::loadPaperBank(exam::Form25File, exam::form25Papers(), &p);
            return std::pair{p.isEmpty() && !b.empty(), std::move(b)};
        }),
    };
}

QJsonObject benchLoad(int reps) {
    const std::vector<Loader> all = loaders();
    std::vector<std::vector<double>> per(all.size());
    std::vector<double> totals;
    std::vector<double> first;
    bool sound = true;
    for (int r = 0; r < reps; ++r) {
        double total = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            const double ms = all[i].run(sound);
            per[i].push_back(ms);
            total += ms;
            if (r == 0) first.push_back(ms);
        }
        totals.push_back(total);
    }
    QJsonArray banks;
    for (size_t i = 0; i < all.size(); ++i) {
        QJsonObject b = summary(per[i]);
        b.insert("name", QString::fromUtf8(all[i].name));
        b.insert("first_ms", first[i]);
        banks.append(b);
    }
    QJsonObject total = summary(totals);
    total.insert("first_ms", totals.front());
    return {{"sound", sound}, {"reps", reps}, {"banks", banks}, {"total", total}};
}

// ---- handlers: logic time of single calls ---------------------------------------------------

shell::QuestionNo& n() { return shell::Module1().CurrentQuestionNo; }

// One handler call as an event runs it (with the window layer's after-event check), timed.
double timed(const std::function<void()>& handler) {
    const auto t0 = Clock::now();
    {
        const ui::EventScope scope;
        handler();
    }
    return msSince(t0);
}

struct Measured {
    QString name;
    double first = 0;
    std::vector<double> steady;
    bool part = false; // a part of the handler above, shown for where its time goes
};

// Collects the steady state of a handler: prepare (untimed, settled), call (timed), reps times.
Measured measure(const QString& name, int reps, const std::function<void()>& prepare,
                 const std::function<void()>& call, double first) {
    Measured m{name, first, {}, false};
    for (int r = 0; r < reps; ++r) {
        prepare();
        settle();
        m.steady.push_back(timed(call));
        settle();
    }
    return m;
}

// The hub with chapter k and its item `item` selected.
shell::Form2& hubAt(int k, int item) {
    auto& hub = form<shell::Form2>();
    hub.Show();
    if (!hub.Optton(k).Value()) hub.Optton(k).setValue(true);
    hub.List1().setListIndex(item);
    return hub;
}

// Back from the choice window to the hub by "返回".
void backToHub(ChoiceWindow& w) {
    w.Command5_Click();
    settle();
}

void checkOption(ChoiceWindow& w, int i) {
    for (int j = 0; j < 4; ++j) w.Optbutton(j).setValue(false);
    const QSignalBlocker block(&w.Optbutton(i));
    w.Optbutton(i).setChecked(true);
}

QJsonObject benchHandlers(int reps) {
    std::vector<Measured> out;
    shell::startProgram();
    settle();
    // The program's own load of all content after the menu shows: once per run, so one sample.
    const auto t0 = Clock::now();
    shell::loadAllContent();
    const double loadAllMs = msSince(t0);
    form<shell::Form59>().Command2_Click(); // 同步训练: the hub
    settle();

    // The study hub's start button, for a chapter of each choice window. A Form6 chapter also
    // loads Form7 (it takes the chapter), a Form31 chapter of the public basics only Form31.
    struct Entry {
        const char* what;
        int chapter;
        ChoiceWindow* window;
        const char* loads;
        std::vector<ui::Form*> loaded;
    };
    for (const Entry& e : {Entry{"hub start → Form31 (数据结构与算法)", 16, &form<practice::Form31>(),
                                 "  of which loading Form31", {&form<practice::Form31>()}},
                           Entry{"hub start → Form6 + Form7 (顺序结构)", 2, &form<practice::Form6>(),
                                 "  of which loading Form6 and Form7", {&form<practice::Form6>(), &form<practice::Form7>()}}}) {
        auto& hub = hubAt(e.chapter, 0);
        settle();
        const double first = timed([&] { hub.Command1_Click(); });
        settle();
        backToHub(*e.window);
        auto prepare = [&] {
            if (e.window->visible()) backToHub(*e.window);
            hubAt(e.chapter, 0);
        };
        out.push_back(measure(QString::fromUtf8(e.what), reps, prepare,
                              [&] { form<shell::Form2>().Command1_Click(); }, first));
        backToHub(*e.window);

        // The part of it that builds the windows it loads (the design and Form_Load), with the
        // hub in the same state.
        auto unloaded = [&] {
            for (ui::Form* f : e.loaded) f->Unload();
            hubAt(e.chapter, 0);
        };
        auto load = [&] {
            for (ui::Form* f : e.loaded) f->Load();
        };
        Measured part = measure(QString::fromUtf8(e.loads), reps, unloaded, load, 0);
        part.part = true;
        out.push_back(part);
        for (ui::Form* f : e.loaded) f->Unload();
        settle();
    }

    // In Form31 at 数据结构与算法 / 算法 (the hub's first item of its first chapter).
    auto& hub = hubAt(16, 0);
    hub.Command1_Click();
    settle();
    ChoiceWindow& w = form<practice::Form31>();
    const practice::ChoiceBank& bank = w.bank();
    const int last = bank.stem(w.Label3().Caption(), w.Label4().Caption(), 1 << 20).last;
    if (last < 2) qFatal("the benchmark section has no stems");
    auto stepInside = [&] {
        if (n() >= last) n() = 0; // stay inside the section: the end message is not the step measured
    };

    double first = timed([&] { w.cmd_Click(1); });
    settle();
    out.push_back(measure(QStringLiteral("下一题 (cmd_Click(1))"), reps, stepInside, [&] { w.cmd_Click(1); }, first));

    int pick = 0;
    auto preparePick = [&] {
        pick = (pick + 1) % 4;
        checkOption(w, pick);
    };
    preparePick();
    settle();
    first = timed([&] { w.Optbutton_Click(pick); });
    settle();
    out.push_back(measure(QStringLiteral("a pick (Optbutton_Click)"), reps, preparePick, [&] { w.Optbutton_Click(pick); }, first));

    // "分析": the first call loads the analysis window; then with it open, as it stays above the
    // practice window; then after the examinee closed it each time (the call loads it again).
    first = timed([&] { w.Command1_Click(); });
    settle();
    auto nextQuestion = [&] {
        stepInside();
        w.cmd_Click(1);
    };
    out.push_back(measure(QStringLiteral("分析 (Command1_Click), analysis window open"), reps, nextQuestion,
                          [&] { w.Command1_Click(); }, first));
    out.push_back(measure(QStringLiteral("分析 (Command1_Click), after closing it"), reps,
                          [&] {
                              form<shell::Form9>().FrameClose();
                              settle();
                              nextQuestion();
                          },
                          [&] { w.Command1_Click(); }, first));
    form<shell::Form9>().FrameClose();
    settle();

    // The pick of "填空题" in the question-kind box: Form5 loads on the first switch and stays
    // loaded; the way back is the pick of "选择题" in Form5.
    auto& fill = form<practice::Form5>();
    const QString fillIn = QStringLiteral("填空题");
    auto back = [&] {
        fill.Combo3().setText(QStringLiteral("选择题"));
        fill.Combo3_Click();
        w.Combo3().setText(fillIn);
    };
    w.Combo3().setText(fillIn);
    settle();
    first = timed([&] { w.Combo3_Click(); });
    settle();
    out.push_back(measure(QStringLiteral("填空题 pick (Combo3_Click → Form5)"), reps, back, [&] { w.Combo3_Click(); }, first));

    QJsonArray handlers;
    for (const Measured& m : out) {
        QJsonObject o = summary(m.steady);
        o.insert("name", m.name);
        if (m.part)
            o.insert("part", true);
        else
            o.insert("first_ms", m.first);
        handlers.append(o);
    }
    return {{"reps", reps}, {"handlers", handlers}, {"load_all_content_ms", loadAllMs}};
}

// ---- walk: the whole study road, for memory --------------------------------------------------

struct WalkCount {
    int sections = 0, choiceQuestions = 0, fillInQuestions = 0, exampleSets = 0;
};

void closeMessage() {
    if (form<shell::Form46>().visible()) form<shell::Form46>().Command1().click();
    settle();
}

// Choice practice of the section on screen: every question shown, picked and analysed, one step
// past the end; then fill-in practice of the same section, every question with an answer and
// "评析"; back to the hub.
void walkPractice(ChoiceWindow& w, WalkCount& count) {
    const QString chapter = w.Label3().Caption(), section = w.Label4().Caption();
    const practice::ChoiceBank& bank = w.bank();
    const practice::StemLookup end = bank.stem(chapter, section, 1 << 20);
    int questions = end.result == practice::StemLookup::PastEnd ? end.last : 0;
    if (end.result == practice::StemLookup::NoSection)
        while (bank.key(chapter, section, questions + 1)) ++questions; // keys without stems
    for (int q = 1; q <= questions; ++q) {
        w.cmd(1).click();
        settle();
        w.Optbutton(q % 4).setValue(true);
        settle();
        w.Command1().click();
        settle();
        ++count.choiceQuestions;
    }
    if (end.result == practice::StemLookup::PastEnd) {
        w.cmd(1).click();
        settle();
        closeMessage();
    }

    w.Combo3().pickFromList(1); // 填空题
    settle();
    auto& fill = form<practice::Form5>();
    const practice::FillInStemResult fillEnd = practice::fillInBank().FindFillInStem(chapter, section, 1 << 20);
    const int fillQuestions = fillEnd.kind == practice::FillInStemResult::PastEnd ? fillEnd.last : 0;
    for (int q = 1; q <= fillQuestions; ++q) {
        fill.Command1(1).click();
        settle();
        fill.Text1().setText(QStringLiteral("答案"));
        fill.Command2().click();
        settle();
        ++count.fillInQuestions;
    }
    if (fillQuestions > 0) {
        fill.Command1(1).click();
        settle();
        closeMessage();
    }
    fill.Command3().click(); // 返回: the hub
    settle();
}

// The program examples of the chapter: every set of Form7 with "评析", then every set of Form8
// with "提示"; back to the hub.
void walkExamples(WalkCount& count) {
    if (form<shell::Form58>().visible()) form<shell::Form58>().Command1().click();
    auto& fix = form<practice::Form7>();
    for (int s = 0; s < fix.List1().ListCount(); ++s) {
        fix.List1().setListIndex(s);
        settle();
        fix.Command1().click();
        settle();
        ++count.exampleSets;
    }
    fix.Combo3().pickFromList(1); // 编程题
    settle();
    auto& prog = form<practice::Form8>();
    for (int s = 0; s < prog.List1().ListCount(); ++s) {
        prog.List1().setListIndex(s);
        settle();
        prog.Command1().click();
        settle();
        ++count.exampleSets;
    }
    prog.Command5().click(); // 返回
    settle();
}

QJsonObject benchWalk() {
    shell::startProgram();
    settle();
    shell::loadAllContent();
    settle();
    const double atMenu = peakRssMiB();
    const double anonAtMenu = rssMiB("RssAnon"), fileAtMenu = rssMiB("RssFile");
    const auto t0 = Clock::now();

    form<shell::Form59>().Command2().click(); // 同步训练
    settle();
    auto& hub = form<shell::Form2>();
    WalkCount count;
    for (int k = 0; k < shell::ChapterCount; ++k) {
        hub.Optton(k).setValue(true);
        settle();
        const int items = hub.List1().ListCount();
        for (int i = 0; i < items; ++i) {
            hub.List1().setListIndex(i);
            settle();
            const bool examples = hub.List1().Text() == shell::ProgramExampleItem;
            hub.Command1().click();
            settle();
            if (examples)
                walkExamples(count);
            else
                walkPractice(shell::isFirstChoiceWindowChapter(k) ? static_cast<ChoiceWindow&>(form<practice::Form6>())
                                                                  : form<practice::Form31>(),
                             count);
            ++count.sections;
            if (!hub.visible()) qFatal("the walk lost its way at chapter %d, item %d", k, i);
        }
    }
    const double walkMs = msSince(t0);
    return {{"peak_rss_at_menu_mib", atMenu},
            {"rss_anon_at_menu_mib", anonAtMenu},
            {"rss_file_at_menu_mib", fileAtMenu},
            {"peak_rss_mib", peakRssMiB()},
            {"rss_anon_after_walk_mib", rssMiB("RssAnon")},
            {"rss_file_after_walk_mib", rssMiB("RssFile")},
            {"rss_shmem_after_walk_mib", rssMiB("RssShmem")},
            {"walk_ms", walkMs},
            {"sections", count.sections},
            {"choice_questions", count.choiceQuestions},
            {"fillin_questions", count.fillInQuestions},
            {"example_sets", count.exampleSets},
            {"content_problems", QJsonArray::fromStringList(content::contentProblems())}};
}

// The offscreen platform notes every raise() and activateWindow() it cannot do; a real
// desktop does them silently, so the notes are dropped here (as in the program's tests).
void quietPlatformNotes() {
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
        if (type == QtWarningMsg && msg.startsWith(QLatin1String("This plugin does not support"))) return;
        if (previous) previous(type, ctx, msg);
    });
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quietPlatformNotes();
    shell::setupApplication(app);
    ui::setPlatform(std::make_unique<ui::RecordingPlatform>()); // no real message box or browser
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    const int reps = args.size() > 1 ? std::max(1, args[1].toInt()) : 200;
    QJsonObject result;
    if (mode == QLatin1String("load"))
        result = benchLoad(reps);
    else if (mode == QLatin1String("handlers"))
        result = benchHandlers(reps);
    else if (mode == QLatin1String("walk"))
        result = benchWalk();
    else {
        QTextStream(stderr) << "usage: ncre2c-bench load|handlers|walk [REPS]\n";
        return 2;
    }
    result.insert("mode", mode);
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << "\n";
    ui::destroyAllForms();
    return 0;
}
