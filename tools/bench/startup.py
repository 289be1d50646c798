"""Start-up time and peak memory of ncre2c against a bare Qt Widgets program.

Each program runs to the moment its first window is on screen and then ends
(NCRE2C_EXIT_WHEN_SHOWN). Runs alternate between the two programs; the figures are medians.
Usage: python3 tools/bench/startup.py BUILD_DIR [RUNS]
"""
import os
import resource
import statistics
import subprocess
import sys
import time


def run_once(exe, env):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    t0 = time.perf_counter()
    p = subprocess.Popen([exe], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - t0
    del before
    return wall, usage.ru_maxrss / 1024.0  # MiB


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else "build"
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    env = dict(os.environ, NCRE2C_EXIT_WHEN_SHOWN="1")
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    progs = {"ncre2c": os.path.join(build, "ncre2c"), "bare Qt": os.path.join(build, "ncre2c-bare")}
    res = {k: [] for k in progs}
    for exe in progs.values():
        run_once(exe, env)  # warm the caches
    for _ in range(runs):
        for name, exe in progs.items():
            res[name].append(run_once(exe, env))
    med = {k: (statistics.median(w for w, _ in v), statistics.median(m for _, m in v)) for k, v in res.items()}
    ratios = [a[0] / b[0] for a, b in zip(res["ncre2c"], res["bare Qt"])]
    print(f"start-up to first window shown, median of {runs} runs ({env['QT_QPA_PLATFORM']} platform):")
    for k, (w, m) in med.items():
        print(f"  {k:8s} {w * 1000:8.1f} ms   peak memory {m:7.1f} MiB")
    print(f"  ratio ncre2c / bare Qt (pair by pair, median): {statistics.median(ratios):.2f}  (target <= 1.2)")
    print(f"  memory over bare Qt: {med['ncre2c'][1] - med['bare Qt'][1]:.1f} MiB  (target <= 15)")


if __name__ == "__main__":
    main()
