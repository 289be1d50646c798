"""The performance benchmark of ncre2c: one report, all figures from this machine in this run.

  1. start-up to the main menu against a bare Qt Widgets program (startup.py);
  2. loading and validating every bank and text, in-process (ncre2c-bench load);
  3. the logic of the handlers of every road (study, chapter test, mock exam in both modes),
     with the building and showing of windows taken out and shown beside it (ncre2c-bench roads);
  4. for every action that puts a window on screen, the time from the click until it is painted
     (offscreen, in-process), against a bare Qt window shown and painted the same way;
  5. memory after walking all three roads whole, three walks in one process (ncre2c-bench walk),
     against the bare Qt program.

Usage: python3 tools/bench/run.py BUILD_DIR [--quick] [--runs N]
Build first (cmake --build BUILD_DIR). A Release build gives the fair figures; an unoptimised
build runs the program's own code several times slower. The timed walks run in N separate
processes (default 3) and their samples are pooled; --quick takes fewer samples. On a machine
shared with other work, run it more than once and compare: the CPU-time column shows how much of
a figure was spent waiting for a processor.
"""
import json
import math
import os
import platform
import re
import statistics
import subprocess
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import startup  # noqa: E402

TARGET_STARTUP_RATIO = 1.2
TARGET_LOAD_MS = 5.0
TARGET_HANDLER_MS = 1.0
TARGET_PAINT_P95_MS = 16.0
TARGET_MEMORY_MIB = 15.0
# "No growth" over walks in one process: what the heap hands out may differ by allocator noise
# only, and the private pages by a few pages.
GROWTH_HEAP_MIB = 0.1
GROWTH_PRIVATE_MIB = 0.5


def build_type(build):
    try:
        with open(os.path.join(build, "CMakeCache.txt"), encoding="utf-8") as f:
            m = re.search(r"^CMAKE_BUILD_TYPE:STRING=(.*)$", f.read(), re.M)
            return (m.group(1) if m else "") or "(none: no optimisation)"
    except OSError:
        return "unknown"


def cpu_model():
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for line in f:
                if line.startswith("model name"):
                    return line.split(":", 1)[1].strip()
    except OSError:
        pass
    return platform.processor() or "unknown"


def load_average():
    try:
        return " ".join(f"{x:.1f}" for x in os.getloadavg())
    except OSError:
        return "unknown"


def bench(build, *args):
    """Runs ncre2c-bench and returns its JSON result."""
    exe = os.path.join(build, "ncre2c-bench")
    p = subprocess.run([exe, *args], env=startup.bench_env(), capture_output=True, text=True)
    if p.returncode != 0:
        sys.exit(f"{exe} {' '.join(args)} failed ({p.returncode}):\n{p.stderr}")
    return json.loads(p.stdout.strip().splitlines()[-1])


def cells(text):
    return sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)


def pad(text, width):
    """Left-aligns text in a column of `width` terminal cells (a CJK character takes two)."""
    return text + " " * max(0, width - cells(text))


def verdict(ok):
    return "met" if ok else "MISSED"


def p95(values):
    v = sorted(values)
    return v[min(len(v) - 1, max(0, math.ceil(0.95 * len(v)) - 1))]


def pooled_rows(runs):
    """The rows of several `roads` runs, in walk order, with their samples pooled and the first
    calls and per-run medians kept apart."""
    rows = {}
    for run in runs:
        for r in run["rows"]:
            row = rows.setdefault(r["name"], {"name": r["name"], "opens": r["opens"], "samples": [], "firsts": [],
                                              "run_paint_medians": [], "forced": 0})
            row["samples"] += r["samples"]
            row["firsts"].append(r["first"])
            row["forced"] += r["forced_paints"]
            paints = [s[4] for s in r["samples"] if s[4] >= 0]
            if paints:
                row["run_paint_medians"].append(statistics.median(paints))
    return [r for r in rows.values() if r["samples"]]


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    quick = "--quick" in sys.argv
    build = args[0] if args else "build"
    runs_arg = [a for a in sys.argv[1:] if a.startswith("--runs=")]
    for exe in ("ncre2c", "ncre2c-bare", "ncre2c-bench"):
        if not os.path.exists(os.path.join(build, exe)):
            sys.exit(f"{build}/{exe} is missing: build it first (cmake --build {build})")
    starts, reps, walks, road_runs = (5, 50, 4, 1) if quick else (15, 300, 20, 3)
    if runs_arg:
        road_runs = max(1, int(runs_arg[0].split("=", 1)[1]))
    summary = []
    out = print

    out(f"ncre2c benchmark: {os.path.abspath(build)} (build type {build_type(build)})")
    out(f"machine: {cpu_model()}, {os.cpu_count()} CPUs, Linux {platform.release()}, "
        f"Qt platform {startup.bench_env()['QT_QPA_PLATFORM']}; load average at start {load_average()}")

    # 1. Start-up.
    out("")
    r = startup.measure(build, starts)
    out("1. " + "\n".join(startup.report(r)))
    summary.append(("start-up ratio to bare Qt", f"{r['ratio']:.2f}", f"<= {TARGET_STARTUP_RATIO}",
                    r["ratio"] <= TARGET_STARTUP_RATIO))
    menu_over = r["median"]["ncre2c"][1] - r["median"]["bare Qt"][1]
    summary.append(("memory at main menu over bare Qt (peak RSS)", f"{menu_over:.1f} MiB", f"<= {TARGET_MEMORY_MIB:g} MiB",
                    menu_over <= TARGET_MEMORY_MIB))
    bare_shown = r["median"]["bare Qt"][1]

    # 2. Content loading.
    load = bench(build, "load", str(reps))
    roads = [bench(build, "roads", str(walks)) for _ in range(road_runs)]
    out("")
    out(f"2. loading and validating all content, in-process, {load['reps']} repetitions "
        f"(files to validated banks):")
    out(f"  {'bank':26s} {'median':>9s} {'p95':>9s} {'first':>9s}")
    for b in load["banks"]:
        out(f"  {b['name']:26s} {b['median_ms']:6.3f} ms {b['p95_ms']:6.3f} ms {b['first_ms']:6.3f} ms")
    t = load["total"]
    out(f"  {'all content':26s} {t['median_ms']:6.3f} ms {t['p95_ms']:6.3f} ms {t['first_ms']:6.3f} ms"
        f"   (target < {TARGET_LOAD_MS:g} ms)")
    own = [x["load_all_content_ms"] for x in roads]
    out(f"  the program's own load at start (shell::loadAllContent, once per run, cold): "
        + ", ".join(f"{x:.2f}" for x in own) + " ms")
    if not load["sound"]:
        out("  NOTE: some bank did not load soundly; the figures are not those of the real content")
    summary.append(("content load of all banks, median", f"{t['median_ms']:.2f} ms", f"< {TARGET_LOAD_MS:g} ms",
                    load["sound"] and t["median_ms"] < TARGET_LOAD_MS))

    rows = pooled_rows(roads)
    samples_per_walk = sum(x["walks"] - 1 for x in roads)

    # 3. Handler logic.
    out("")
    out(f"3. handler logic: every user action of the roads, clicked, {samples_per_walk} warm walks in "
        f"{road_runs} process(es) (the first walk of each warms up and gives 'first'); 'logic' is the")
    out("   handler without the building of windows (design up to Form_Load) and their showing, which")
    out("   follow; 'first' is the whole handler at its first call in the run, windows built anew:")
    width = 58
    out(f"  {pad('action (handler)', width)} {'logic':>7s} {'p95':>7s} {'build':>7s} {'show':>7s} {'whole':>7s} {'first':>7s}    n")
    logic_missed = []
    for row in rows:
        s = row["samples"]
        logic = [x[0] - x[1] - x[2] for x in s]
        med = statistics.median(logic)
        firsts = statistics.median(f[0] for f in row["firsts"])
        ok = med < TARGET_HANDLER_MS
        if not ok:
            logic_missed.append(f"{row['name']} {med:.2f} ms")
        out(f"  {pad(row['name'], width)} {med:7.3f} {p95(logic):7.3f} {statistics.median(x[1] for x in s):7.3f} "
            f"{statistics.median(x[2] for x in s):7.3f} {statistics.median(x[0] for x in s):7.3f} {firsts:7.2f} {len(s):4d}"
            f"  {verdict(ok)}")
    out(f"  (ms; medians but p95, each column on its own; target: logic median < {TARGET_HANDLER_MS:g} ms)")
    summary.append((f"logic of every handler, median < {TARGET_HANDLER_MS:g} ms",
                    f"{len(rows) - len(logic_missed)} of {len(rows)}", "all", not logic_missed))

    # 4. Click to painted window.
    out("")
    out("4. click to painted window, for every action that puts a window on screen (offscreen, in-process:")
    out("   from the button's release through its handler and the event loop until every new window has")
    out("   had its paint); wall time, the CPU time of the median and of the p95 sample, the spread of the")
    out("   medians of the separate runs, and the fresh pages the kernel had to hand over (page faults):")
    out(f"  {pad('action → window(s)', width)} {'median':>7s} {'p95':>7s} {'cpu':>6s} {'cpu95':>6s} {'runs':>13s} "
        f"{'pages':>6s} {'first':>7s}")
    paint_rows, paint_missed = 0, []
    for row in rows:
        s = [x for x in row["samples"] if x[4] >= 0]
        if not s:
            continue
        paint = [x[4] for x in s]
        med, top = statistics.median(paint), p95(paint)
        top_cpu = sorted(s, key=lambda x: x[4])[min(len(s) - 1, max(0, math.ceil(0.95 * len(s)) - 1))][5]
        pages = statistics.median(x[6] for x in s)
        spread = row["run_paint_medians"]
        firsts = [f[4] for f in row["firsts"] if f[4] >= 0]
        first = f"{statistics.median(firsts):7.2f}" if firsts else ""
        note = f"  ({row['forced']} paints forced)" if row["forced"] else ""
        ok = top <= TARGET_PAINT_P95_MS
        paint_rows += 1
        if not ok:
            paint_missed.append(f"{row['name']} {top:.1f} ms")
        out(f"  {pad(row['name'], width)} {med:7.2f} {top:7.2f} {statistics.median(x[5] for x in s):6.2f} {top_cpu:6.2f} "
            f"{min(spread):6.2f}-{max(spread):<6.2f} {pages:6.0f} {first:>7s}  {verdict(ok)}{note}")
    bare = [x for run in roads for x in run["bare_show_to_paint"]]
    out(f"  {pad('bare Qt: a label window shown → painted', width)} {statistics.median(x[0] for x in bare):7.2f} "
        f"{p95([x[0] for x in bare]):7.2f} {statistics.median(x[1] for x in bare):6.2f}")
    out(f"  (ms; target: p95 <= {TARGET_PAINT_P95_MS:g} ms, one frame at 60 Hz)")
    summary.append((f"every window-opening action painted, p95 <= {TARGET_PAINT_P95_MS:g} ms",
                    f"{paint_rows - len(paint_missed)} of {paint_rows}", "all", not paint_missed))

    # 5. Memory after walking all three roads.
    env = dict(startup.bench_env(), NCRE2C_EXIT_WHEN_PAINTED="1")
    bare_painted = statistics.median(startup.run_once([os.path.join(build, "ncre2c-bare")], env)[1] for _ in range(3))
    bare_split = subprocess.run([os.path.join(build, "ncre2c-bare")], capture_output=True, text=True,
                                env=dict(env, NCRE2C_REPORT_MEMORY="1"), check=True)
    bare_split = json.loads(bare_split.stdout.strip().splitlines()[-1])
    w = bench(build, "walk", "3")
    walked = w["after_walks"]
    acts = walked[0]["actions"]
    out("")
    out(f"5. memory, all three roads walked whole {len(walked)} times in one process "
        f"({', '.join(f'{k}: {v}' for k, v in acts.items())} actions a walk, "
        f"{statistics.median(x['walk_ms'] for x in walked) / 1000:.1f} s each); 'private' is resident "
        f"anonymous memory (heap,")
    out("   window buffers, font rasters), measured after 1.5 s at rest; 'heap' what the heap hands out:")
    out(f"  bare Qt, window shown              peak {bare_shown:6.1f} MiB")
    out(f"  bare Qt, window painted            peak {bare_painted:6.1f} MiB   private {bare_split['rss_anon_mib']:5.1f} MiB"
        f"   mapped files {bare_split['rss_file_mib']:5.1f} MiB")
    m = w["at_menu"]
    out(f"  ncre2c, main menu, content loaded  peak {m['peak_rss_mib']:6.1f} MiB   private {m['rss_anon_mib']:5.1f} MiB"
        f"   mapped files {m['rss_file_mib']:5.1f} MiB   heap {m['heap_in_use_mib']:5.1f} MiB")
    for i, x in enumerate(walked, 1):
        out(f"  after walk {i}                       peak {x['peak_rss_mib']:6.1f} MiB   private {x['rss_anon_mib']:5.1f} MiB"
            f"   mapped files {x['rss_file_mib']:5.1f} MiB   heap {x['heap_in_use_mib']:5.1f} MiB"
            f"   (private at the last click {x['at_last_click']['rss_anon_mib']:.1f})")
    out(f"  windows still loaded at the end: {', '.join(w['loaded_windows'])}")
    last = walked[-1]
    private_over = last["rss_anon_mib"] - bare_split["rss_anon_mib"]
    peak_over = last["peak_rss_mib"] - bare_painted
    out(f"  private memory after the walks over bare Qt painted: {private_over:+.1f} MiB   (target <= {TARGET_MEMORY_MIB:g})")
    out(f"  peak memory (max RSS) over bare Qt painted: {peak_over:+.1f} MiB (most of it mapped CJK font files, "
        f"shared and droppable)")
    growth_heap = walked[-1]["heap_in_use_mib"] - walked[0]["heap_in_use_mib"]
    growth_private = walked[-1]["rss_anon_mib"] - walked[0]["rss_anon_mib"]
    out(f"  growth from walk 1 to walk {len(walked)}: heap {growth_heap:+.2f} MiB, private {growth_private:+.2f} MiB")
    if w["content_problems"]:
        out("  NOTE: content problems: " + "; ".join(w["content_problems"]))
    summary.append(("private memory after walking all roads, over bare Qt", f"{private_over:.1f} MiB",
                    f"<= {TARGET_MEMORY_MIB:g} MiB", private_over <= TARGET_MEMORY_MIB))
    summary.append((f"growth over {len(walked)} walks: heap in use", f"{growth_heap:+.2f} MiB", f"<= {GROWTH_HEAP_MIB:g} MiB",
                    growth_heap <= GROWTH_HEAP_MIB))
    summary.append((f"growth over {len(walked)} walks: private memory", f"{growth_private:+.2f} MiB",
                    f"<= {GROWTH_PRIVATE_MIB:g} MiB", growth_private <= GROWTH_PRIVATE_MIB))

    out("")
    out(f"targets (load average at the end {load_average()}):")
    name_width = max(cells(n) for n, *_ in summary) + 2
    for name, value, target, ok in summary:
        out(f"  {pad(name, name_width)} {value:>10s}  {target:>10s}  {verdict(ok)}")
    for title, missed in (("logic MISSED", logic_missed), ("painted MISSED", paint_missed)):
        if missed:
            out(f"  {title}: " + "; ".join(missed))


if __name__ == "__main__":
    main()
