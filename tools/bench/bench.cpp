// ncre2c-bench MODE [N]: in-process figures of the program for tools/bench/run.py, printed as
// one JSON object.
//   load [REPS]    reads and validates every bank and text, REPS times (default 200)
//   roads [WALKS]  walks a sample of every road WALKS times (default 15; the first walk warms up)
//                  and times each user action: the handler (split into its own logic, the
//                  building of windows and their showing) and, for an action that puts windows
//                  on screen, the time from the click until they are painted; a bare Qt window
//                  shown and painted the same way is the reference
//   walk [WALKS [ROAD...]]  walks all three roads whole (study, chapter test, mock exam in both
//                  modes), WALKS times in one process (default 3), and reports memory after each
//                  walk; ROADs ("study", "chapter test", "mock exam, training", "mock exam, exam")
//                  walk only those, to see which road holds on to memory
// Run it with the offscreen platform (run.py does). The walks run on a virtual clock: the exam's
// countdown moves only when a walk moves it.
//
// What holds memory: with NCRE2C_BENCH_NO_TEARDOWN=1 the run ends without freeing anything, so a
// heap profiler lists all that is still held as leaked; two runs compared show what grows, e.g.
//   NCRE2C_BENCH_NO_TEARDOWN=1 heaptrack -o w2 ncre2c-bench walk 2 "chapter test"   (and w6 with 6)
//   heaptrack_print -f w6.zst --diff w2.zst --print-leaks 1

#include "exam/choice/paper_bank.h"
#include "exam/entry/introduction.h"
#include "exam/operation/operation_bank.h"
#include "practice/choice/choice_bank.h"
#include "practice/program/example_banks.h"
#include "practice/program/fillin_bank.h"
#include "shell/application.h"
#include "shell/main_menu.h"
#include "shell/syllabus_tree.h"
#include "tests/review/review_bank.h"
#include "tests/scoring/scoring_tables.h"
#include "tests/window/test_bank.h"
#include "ui/clock.h"
#include "ui/form.h"
#include "ui/platform.h"

#include "proc_memory.h"
#include "roads.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <QSet>
#include <QTextStream>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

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
        timedLoader("introduction", [] {
            QString p;
            QString t = exam::loadIntroduction(&p);
            return std::pair{p.isEmpty() && !t.isEmpty(), std::move(t)};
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

// ---- roads: every user action of the roads, timed ----------------------------------------------

// CPU time of this thread, in ms: beside the wall time it shows how much of a figure is waiting
// for a processor on a busy machine.
double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) * 1e3 + double(ts.tv_nsec) / 1e6;
}

// Page faults of this process so far that took no disk read.
long minorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_minflt;
}

double ms(std::chrono::nanoseconds d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Notes the top-level widgets that received a paint event.
class PaintWatch : public QObject {
public:
    QSet<QWidget*> painted;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType()) painted.insert(static_cast<QWidget*>(o)->window());
        return false;
    }
};

// Runs the event loop until every widget of `windows` has been painted; after many rounds
// without it, forces the paint (and says so).
bool waitPainted(PaintWatch& watch, const std::vector<QWidget*>& windows) {
    auto missing = [&] {
        for (QWidget* w : windows)
            if (!watch.painted.contains(w)) return true;
        return false;
    };
    for (int round = 0; missing(); ++round) {
        if (round == 1000) {
            for (QWidget* w : windows)
                if (!watch.painted.contains(w)) w->repaint();
            return true;
        }
        QCoreApplication::processEvents();
    }
    return false;
}

// Ends the run when a window an action was to put on screen is not there: the walk would go on
// measuring something else.
void expectOnScreen(const QString& action, const std::vector<ui::Form*>& opens) {
    for (ui::Form* f : opens)
        if (!f->visible())
            qFatal("the walk lost its way: after \"%s\", %s is not on screen", qPrintable(action), qPrintable(f->name()));
}

// One timed user action: wall and CPU time of the handler (with the dispatch of the button's
// release or the key that runs it), the window layer's building and showing inside it, and, when
// it puts windows on screen, wall and CPU time from the release until they are painted (-1
// otherwise); and the page faults of the whole action.
struct Sample {
    double handler, building, showing, cpu, paint, paintCpu;
    double pageFaults; // pages the kernel handed over meanwhile (each zeroed first)
    QJsonArray json() const { return {handler, building, showing, cpu, paint, paintCpu, pageFaults}; }
};

struct Row {
    QString name;
    QStringList opens;
    QJsonArray first; // the first sample of the run, with its windows built for the first time
    std::vector<Sample> steady;
    int forced = 0;
};

class TimingDriver : public bench::Driver {
public:
    TimingDriver() { qApp->installEventFilter(&watch_); }
    ~TimingDriver() override { qApp->removeEventFilter(&watch_); }

    bool warm = false; // false in the first walk, whose samples only give the first call

    void act(const QString& name, const std::function<void()>& action, const std::vector<ui::Form*>& opens,
             const std::function<void()>& prepare) override {
        if (prepare) prepare();
        bench::settle();
        if (name.isEmpty()) {
            action();
            bench::settle();
            expectOnScreen(name, opens);
            return;
        }
        const std::vector<ui::Form*> before = ui::visibleForms();
        watch_.painted.clear();
        const ui::WindowWork w0 = ui::windowWork();
        const long f0 = minorFaults();
        const double c0 = cpuMs();
        const auto t0 = Clock::now();
        action();
        Sample s{};
        s.handler = msSince(t0);
        s.cpu = cpuMs() - c0;
        const ui::WindowWork w1 = ui::windowWork();
        s.building = ms(w1.building - w0.building);
        s.showing = ms(w1.showing - w0.showing);

        // The windows the action put on screen, painted.
        std::vector<QWidget*> shown;
        QStringList names;
        for (ui::Form* f : ui::visibleForms())
            if (std::find(before.begin(), before.end(), f) == before.end()) {
                shown.push_back(f->window());
                names << f->name();
            }
        s.paint = s.paintCpu = -1;
        bool forced = false;
        if (!shown.empty()) {
            forced = waitPainted(watch_, shown);
            s.paint = msSince(t0);
            s.paintCpu = cpuMs() - c0;
        }
        s.pageFaults = double(minorFaults() - f0);

        Row& row = rowNamed(name);
        if (row.first.isEmpty()) {
            row.first = s.json();
            row.opens = names;
        }
        if (warm) row.steady.push_back(s);
        row.forced += forced;
        bench::settle();
        expectOnScreen(name, opens);
    }

    QJsonArray rows() const {
        QJsonArray out;
        for (const Row& r : rows_) {
            QJsonArray samples;
            for (const Sample& s : r.steady) samples.append(s.json());
            out.append(QJsonObject{{"name", r.name}, {"opens", QJsonArray::fromStringList(r.opens)}, {"first", r.first},
                                   {"samples", samples}, {"forced_paints", r.forced}});
        }
        return out;
    }

    PaintWatch& watch() { return watch_; }

private:
    Row& rowNamed(const QString& name) {
        auto it = index_.find(name);
        if (it != index_.end()) return rows_[it->second];
        index_.emplace(name, rows_.size());
        rows_.push_back(Row{name, {}, {}, {}, 0});
        return rows_.back();
    }

    PaintWatch watch_;
    std::vector<Row> rows_;
    std::map<QString, size_t> index_;
};

// The reference: a bare Qt window (the bare program's label) shown and painted as the program's
// windows are, hidden and given back its desktop window between two shows.
QJsonArray bareShowToPaint(PaintWatch& watch, int reps) {
    struct BareWindow : QLabel {
        using QLabel::QLabel;
        void giveBack() { destroy(true, true); }
    } label(QStringLiteral("二级C"));
    label.resize(480, 455);
    QJsonArray samples;
    for (int r = 0; r < reps; ++r) {
        bench::settle();
        watch.painted.clear();
        const double c0 = cpuMs();
        const auto t0 = Clock::now();
        label.show();
        waitPainted(watch, {&label});
        samples.append(QJsonArray{msSince(t0), cpuMs() - c0});
        label.hide();
        label.giveBack();
    }
    return samples;
}

QJsonObject benchRoads(int walks) {
    shell::startProgram();
    bench::settle();
    // The program's own load of all content after the menu shows: once per run, so one sample.
    const auto t0 = Clock::now();
    shell::loadAllContent();
    const double loadAllMs = msSince(t0);
    bench::settle();

    TimingDriver d;
    const auto w0 = Clock::now();
    for (int w = 0; w < walks; ++w) {
        d.warm = w > 0;
        bench::walkStudyRoad(d, bench::Extent::Sample);
        bench::walkChapterTestRoad(d, bench::Extent::Sample);
        bench::walkTrainingRoad(d, bench::Extent::Sample, 1 + w % 3);
        bench::walkExamRoad(d, bench::Extent::Sample);
    }
    const double walksMs = msSince(w0);
    return {{"walks", walks},
            {"walks_ms", walksMs},
            {"rows", d.rows()},
            {"bare_show_to_paint", bareShowToPaint(d.watch(), std::max(walks * 2, 20))},
            {"load_all_content_ms", loadAllMs}};
}

// ---- walk: all three roads, whole, for memory ------------------------------------------------

class WalkDriver : public bench::Driver {
public:
    int actions = 0;
    void act(const QString& name, const std::function<void()>& action, const std::vector<ui::Form*>& opens,
             const std::function<void()>& prepare) override {
        if (prepare) {
            prepare();
            bench::settle();
        }
        action();
        bench::settle();
        ++actions;
        expectOnScreen(name, opens);
    }
};

// Memory the heap hands out now (in use, not merely kept), in MiB.
double heapInUseMiB() {
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

QJsonObject memoryNow() {
    return {{"peak_rss_mib", peakRssMiB()},
            {"rss_anon_mib", rssMiB("RssAnon")},
            {"rss_file_mib", rssMiB("RssFile")},
            {"heap_in_use_mib", heapInUseMiB()}};
}

// The program left alone for a moment, as between two clicks of a reading user: the event loop
// runs the timers due meanwhile (such as the return of freed memory after unloads).
void rest() {
    QEventLoop loop;
    QTimer::singleShot(1500, &loop, &QEventLoop::quit);
    loop.exec();
    bench::settle();
}

QJsonObject benchWalk(int walks, const QStringList& only) {
    shell::startProgram();
    bench::settle();
    shell::loadAllContent();
    bench::settle();
    rest();
    const QJsonObject atMenu = memoryNow();

    QJsonArray after;
    for (int w = 0; w < walks; ++w) {
        WalkDriver d;
        const auto t0 = Clock::now();
        QJsonObject roads;
        auto road = [&](const char* name, const std::function<void()>& walk) {
            if (!only.isEmpty() && !only.contains(QString::fromUtf8(name))) return;
            const int before = d.actions;
            walk();
            roads.insert(QString::fromUtf8(name), d.actions - before);
        };
        road("study", [&] { bench::walkStudyRoad(d, bench::Extent::Whole); });
        road("chapter test", [&] { bench::walkChapterTestRoad(d, bench::Extent::Whole); });
        road("mock exam, training", [&] {
            for (int paper = 1; paper <= 3; ++paper) bench::walkTrainingRoad(d, bench::Extent::Whole, paper);
        });
        road("mock exam, exam", [&] {
            bench::walkExamRoad(d, bench::Extent::Whole, false);
            bench::walkExamRoad(d, bench::Extent::Whole, true);
        });
        const double walkMs = msSince(t0);
        const QJsonObject atOnce = memoryNow();
        rest();
        QJsonObject m = memoryNow();
        m.insert("at_last_click", atOnce);
        m.insert("walk_ms", walkMs);
        m.insert("actions", roads);
        after.append(m);
    }
    QStringList loaded;
    for (ui::Form* f : ui::allForms())
        if (f->loaded()) loaded << f->name() + (f->visible() ? QString() : QStringLiteral(" (hidden)"));
    return {{"at_menu", atMenu}, {"after_walks", after}, {"loaded_windows", QJsonArray::fromStringList(loaded)},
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
    bench::installBenchPlatform(); // no real message box, browser or folder
    ui::useVirtualClock();
    const QStringList args = app.arguments().mid(1);
    const QString mode = args.value(0);
    auto count = [&](int fallback) { return args.size() > 1 ? std::max(1, args[1].toInt()) : fallback; };
    QJsonObject result;
    if (mode == QLatin1String("load"))
        result = benchLoad(count(200));
    else if (mode == QLatin1String("roads"))
        result = benchRoads(std::max(2, count(15)));
    else if (mode == QLatin1String("walk"))
        result = benchWalk(count(3), args.mid(2));
    else {
        QTextStream(stderr) << "usage: ncre2c-bench load [REPS] | roads [WALKS] | walk [WALKS [ROAD...]]\n";
        return 2;
    }
    result.insert("mode", mode);
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << "\n";
    // For a heap profiler: end without freeing anything, so that all that is still held is listed
    // as leaked (heaptrack, then heaptrack_print --diff between runs of 2 and 6 walks).
    if (qEnvironmentVariableIsSet("NCRE2C_BENCH_NO_TEARDOWN")) {
        std::fflush(stdout);
        std::_Exit(0);
    }
    ui::destroyAllForms();
    return 0;
}
