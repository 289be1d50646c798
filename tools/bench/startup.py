"""Start-up time and peak memory of ncre2c against a bare Qt Widgets program.

Each program runs to the moment its first window is on screen and then ends
(NCRE2C_EXIT_WHEN_SHOWN). Runs alternate between the two programs; the figures are medians.
Usage: python3 tools/bench/startup.py BUILD_DIR [RUNS]
tools/bench/run.py runs this as the first part of the full benchmark.
"""
import os
import statistics
import subprocess
import sys
import time


def run_once(argv, env):
    """Runs a program to its end: wall time in seconds and peak memory (max RSS) in MiB."""
    t0 = time.perf_counter()
    p = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - t0
    if status != 0:
        raise RuntimeError(f"{' '.join(argv)} ended with status {status}")
    return wall, usage.ru_maxrss / 1024.0


def bench_env():
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    return env


def measure(build, runs=15):
    """Start-up of ncre2c and of the bare program, pair by pair. Returns the medians and the
    median of the pairwise ratios."""
    env = dict(bench_env(), NCRE2C_EXIT_WHEN_SHOWN="1")
    progs = {"ncre2c": os.path.join(build, "ncre2c"), "bare Qt": os.path.join(build, "ncre2c-bare")}
    res = {k: [] for k in progs}
    for exe in progs.values():
        run_once([exe], env)  # warm the caches
    for _ in range(runs):
        for name, exe in progs.items():
            res[name].append(run_once([exe], env))
    med = {k: (statistics.median(w for w, _ in v), statistics.median(m for _, m in v)) for k, v in res.items()}
    ratios = [a[0] / b[0] for a, b in zip(res["ncre2c"], res["bare Qt"])]
    return {"runs": runs, "platform": env["QT_QPA_PLATFORM"], "median": med, "ratio": statistics.median(ratios)}


def report(r):
    lines = [f"start-up to first window shown, median of {r['runs']} runs ({r['platform']} platform):"]
    for k, (w, m) in r["median"].items():
        lines.append(f"  {k:8s} {w * 1000:8.1f} ms   peak memory {m:7.1f} MiB")
    lines.append(f"  ratio ncre2c / bare Qt (pair by pair, median): {r['ratio']:.2f}  (target <= 1.2)")
    over = r["median"]["ncre2c"][1] - r["median"]["bare Qt"][1]
    lines.append(f"  memory over bare Qt: {over:.1f} MiB  (target <= 15)")
    return lines


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    print("\n".join(report(measure(build, runs))))


if __name__ == "__main__":
    main()
