"""The performance benchmark of ncre2c: one report, all figures from this machine in this run.

  1. start-up to the main menu against a bare Qt Widgets program (startup.py);
  2. loading and validating all content, in-process (ncre2c-bench load);
  3. logic time of the main handlers of the study road, without painting (ncre2c-bench handlers);
  4. peak memory at the main menu and after walking the whole study road (ncre2c-bench walk),
     against the bare Qt program.

Usage: python3 tools/bench/run.py BUILD_DIR [--quick]
Build first (cmake --build BUILD_DIR). A Release build gives the fair figures; an unoptimised
build runs the program's own code several times slower. --quick takes fewer samples.
"""
import json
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
TARGET_MEMORY_MIB = 15.0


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


def bench(build, *args):
    """Runs ncre2c-bench and returns its JSON result."""
    exe = os.path.join(build, "ncre2c-bench")
    p = subprocess.run([exe, *args], env=startup.bench_env(), capture_output=True, text=True)
    if p.returncode != 0:
        sys.exit(f"{exe} {' '.join(args)} failed ({p.returncode}):\n{p.stderr}")
    return json.loads(p.stdout.strip().splitlines()[-1])


def pad(text, width):
    """Left-aligns text in a column of `width` terminal cells (a CJK character takes two)."""
    cells = sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in text)
    return text + " " * max(0, width - cells)


def verdict(ok):
    return "met" if ok else "MISSED"


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    quick = "--quick" in sys.argv
    build = args[0] if args else "build"
    for exe in ("ncre2c", "ncre2c-bare", "ncre2c-bench"):
        if not os.path.exists(os.path.join(build, exe)):
            sys.exit(f"{build}/{exe} is missing: build it first (cmake --build {build})")
    runs, reps, walks = (5, 50, 1) if quick else (15, 300, 3)
    summary = []
    out = print

    out(f"ncre2c benchmark: {os.path.abspath(build)} (build type {build_type(build)})")
    out(f"machine: {cpu_model()}, {os.cpu_count()} CPUs, Linux {platform.release()}, "
        f"Qt platform {startup.bench_env()['QT_QPA_PLATFORM']}")

    # 1. Start-up.
    out("")
    r = startup.measure(build, runs)
    out("1. " + "\n".join(startup.report(r)))
    summary.append(("start-up ratio to bare Qt", f"{r['ratio']:.2f}", f"<= {TARGET_STARTUP_RATIO}",
                    r["ratio"] <= TARGET_STARTUP_RATIO))
    menu_over = r["median"]["ncre2c"][1] - r["median"]["bare Qt"][1]
    summary.append(("memory at main menu over bare Qt", f"{menu_over:.1f} MiB", f"<= {TARGET_MEMORY_MIB:g} MiB",
                    menu_over <= TARGET_MEMORY_MIB))
    bare_shown = r["median"]["bare Qt"][1]

    # 2. Content loading.
    load = bench(build, "load", str(reps))
    out("")
    out(f"2. loading and validating all content, in-process, {load['reps']} repetitions "
        f"(files to validated banks):")
    out(f"  {'bank':22s} {'median':>9s} {'p95':>9s} {'first':>9s}")
    for b in load["banks"]:
        out(f"  {b['name']:22s} {b['median_ms']:7.3f} ms {b['p95_ms']:6.3f} ms {b['first_ms']:6.3f} ms")
    t = load["total"]
    out(f"  {'all content':22s} {t['median_ms']:7.3f} ms {t['p95_ms']:6.3f} ms {t['first_ms']:6.3f} ms"
        f"   (target < {TARGET_LOAD_MS:g} ms)")
    hs = bench(build, "handlers", str(reps))
    out(f"  the program's own load at start (shell::loadAllContent, once per run): "
        f"{hs['load_all_content_ms']:.3f} ms")
    if not load["sound"]:
        out("  NOTE: some bank did not load soundly; the figures are not those of the real content")
    summary.append(("content load, median", f"{t['median_ms']:.2f} ms", f"< {TARGET_LOAD_MS:g} ms",
                    load["sound"] and t["median_ms"] < TARGET_LOAD_MS))

    # 3. Handlers.
    out("")
    out(f"3. handler logic, direct calls without painting, {hs['reps']} calls each "
        f"(first: first call of the run, loading its windows):")
    out(f"  {'handler':46s} {'median':>9s} {'p95':>9s} {'first':>9s}")
    for h in hs["handlers"]:
        first = "" if h.get("part") else f"{h['first_ms']:6.3f} ms"
        out(f"  {pad(h['name'], 46)} {h['median_ms']:6.3f} ms {h['p95_ms']:6.3f} ms {first:>9s}")
        if not h.get("part"):
            ok = h["median_ms"] < TARGET_HANDLER_MS and h["p95_ms"] < TARGET_HANDLER_MS
            summary.append((h["name"] + ", median/p95", f"{h['median_ms']:.2f}/{h['p95_ms']:.2f} ms",
                            f"< {TARGET_HANDLER_MS:g} ms", ok))

    # 4. Memory after the walk.
    env = dict(startup.bench_env(), NCRE2C_EXIT_WHEN_PAINTED="1")
    bare_painted = statistics.median(startup.run_once([os.path.join(build, "ncre2c-bare")], env)[1]
                                     for _ in range(max(3, walks)))
    bare_split = subprocess.run([os.path.join(build, "ncre2c-bare")], capture_output=True, text=True,
                                env=dict(env, NCRE2C_REPORT_MEMORY="1"), check=True)
    bare_split = json.loads(bare_split.stdout.strip().splitlines()[-1])
    walk_runs = [bench(build, "walk") for _ in range(walks)]
    w = walk_runs[0]
    peak = statistics.median(x["peak_rss_mib"] for x in walk_runs)
    at_menu = statistics.median(x["peak_rss_at_menu_mib"] for x in walk_runs)
    out("")
    out(f"4. peak memory (max RSS), median of {walks} walk(s); the walk covers {w['sections']} sections, "
        f"{w['choice_questions']} choice and {w['fillin_questions']} fill-in questions, "
        f"{w['example_sets']} program-example sets ({w['walk_ms'] / 1000:.1f} s):")
    out(f"  bare Qt, window shown              {bare_shown:6.1f} MiB")
    out(f"  bare Qt, window painted            {bare_painted:6.1f} MiB")
    out(f"  ncre2c, main menu shown            {r['median']['ncre2c'][1]:6.1f} MiB   "
        f"{menu_over:+5.1f} over bare Qt shown")
    out(f"  main menu painted, content loaded  {at_menu:6.1f} MiB   {at_menu - bare_painted:+5.1f} over bare Qt painted")
    walk_over = peak - bare_painted
    out(f"  after walking the study road       {peak:6.1f} MiB   {walk_over:+5.1f} over bare Qt painted"
        f"   (target <= {TARGET_MEMORY_MIB:g})")
    out(f"    resident after the walk: {w['rss_anon_after_walk_mib']:.1f} MiB private (heap, window buffers,"
        f" font rasters), {w['rss_file_after_walk_mib']:.1f} MiB mapped files (libraries, font files)")
    out(f"    at the main menu:        {w['rss_anon_at_menu_mib']:.1f} MiB private, "
        f"{w['rss_file_at_menu_mib']:.1f} MiB mapped files")
    out(f"    bare Qt, window painted: {bare_split['rss_anon_mib']:.1f} MiB private, "
        f"{bare_split['rss_file_mib']:.1f} MiB mapped files")
    private_over = w["rss_anon_after_walk_mib"] - bare_split["rss_anon_mib"]
    out(f"    private memory after the walk over bare Qt painted: {private_over:+.1f} MiB"
        f" (mapped font and library pages are shared and can be dropped by the system)")
    if w["content_problems"]:
        out("  NOTE: content problems: " + "; ".join(w["content_problems"]))
    summary.append(("memory after the walk over bare Qt", f"{walk_over:.1f} MiB", f"<= {TARGET_MEMORY_MIB:g} MiB",
                    walk_over <= TARGET_MEMORY_MIB))
    summary.append(("  of it private memory", f"{private_over:.1f} MiB", f"<= {TARGET_MEMORY_MIB:g} MiB",
                    private_over <= TARGET_MEMORY_MIB))

    out("")
    out("targets:")
    for name, value, target, ok in summary:
        out(f"  {pad(name, 56)} {value:>14s}  {target:>10s}  {verdict(ok)}")


if __name__ == "__main__":
    main()
