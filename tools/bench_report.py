#!/usr/bin/env python3
"""Runs korvesta-bench with repetitions and prints the per-item tables and goals as Markdown."""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile


def run_bench(binary, repetitions, min_time, bench_filter):
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        cmd = [binary, f"--benchmark_repetitions={repetitions}",
               "--benchmark_enable_random_interleaving=true",
               f"--benchmark_min_time={min_time}",
               "--benchmark_out_format=json", f"--benchmark_out={out.name}"]
        if bench_filter:
            cmd.append(f"--benchmark_filter={bench_filter}")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        subprocess.run(cmd, check=True, env=env, stdout=subprocess.DEVNULL)
        with open(out.name, encoding="utf-8") as f:
            return json.load(f)


def medians(report, field):
    """Median of each benchmark's repetitions, in seconds, with its counters."""
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    runs = {}
    for b in report["benchmarks"]:
        if b.get("run_type") != "iteration" or b.get("error_occurred"):
            continue
        name = b["run_name"].split("/iterations:")[0]
        runs.setdefault(name, []).append(b)
    result = {}
    for name, reps in runs.items():
        # Manual time (start-up) is wall time by nature; the rest use the chosen field.
        key = "real_time" if "manual_time" in reps[0]["name"] else field
        row = {"time": statistics.median(r[key] * scale[r["time_unit"]] for r in reps),
               "n": len(reps)}
        for counter in ("calls", "bytes", "bytes_per_call", "peak_rss_MiB"):
            if counter in reps[0]:
                row[counter] = statistics.median(r[counter] for r in reps)
        result[name] = row
    return result


def handlers(binary):
    render = os.path.join(os.path.dirname(binary), "korvesta-render")
    try:
        out = subprocess.run([render, "--list"], check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return {}
    return {int(line.split("\t")[0]): line.split("\t")[1] for line in out.splitlines() if line}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--bench", default=os.path.join(here, "..", "build", "bin",
                                                        "korvesta-bench"))
    parser.add_argument("--repetitions", type=int, default=5)
    parser.add_argument("--min-time", type=float, default=0.2)
    parser.add_argument("--filter", default="")
    parser.add_argument("--real", action="store_true",
                        help="use wall time instead of CPU time for the in-process benchmarks")
    args = parser.parse_args()

    field = "real_time" if args.real else "cpu_time"
    m = medians(run_bench(args.bench, args.repetitions, args.min_time, args.filter), field)
    names = handlers(args.bench)
    items = sorted({int(k.split("/")[1]) for k in m if "/" in k and not k.startswith("BM_Startup")})

    def get(kind, n):
        return m.get(f"{kind}/{n}")

    print(f"Medians of {args.repetitions} interleaved repetitions, "
          f"{'wall' if args.real else 'CPU'} time.\n")
    print("Image 530 × 405, standard size:\n")
    print("| item | handler | calls | geometry µs | screen µs | floor µs | canvas µs "
          "| screen/floor | canvas/floor | geometry/screen | screen ns/call |")
    print("|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    worst = {"ratio": (0, None), "geo": (0, None), "screen": (0, None), "canvas": (0, None)}
    # Every item's ratios too: a worst case over 42 noisy figures says more about the noise.
    spread = {"image": [], "page": []}
    for n in items:
        g, s, f, c = (get(k, n) for k in ("BM_Geometry", "BM_Screen", "BM_Floor", "BM_Canvas"))
        if not (g and s and f and c):
            continue
        ratio, geo = s["time"] / f["time"], g["time"] / s["time"]
        worst["ratio"] = max(worst["ratio"], (ratio, n))
        worst["geo"] = max(worst["geo"], (geo, n))
        worst["screen"] = max(worst["screen"], (s["time"], n))
        worst["canvas"] = max(worst["canvas"], (c["time"] / f["time"], n))
        spread["image"].append((ratio, c["time"] / f["time"], geo))
        calls = s["calls"]
        print(f"| {n} | {names.get(n, '')} | {calls:.0f} | {g['time'] * 1e6:.1f} "
              f"| {s['time'] * 1e6:.1f} | {f['time'] * 1e6:.1f} | {c['time'] * 1e6:.1f} "
              f"| {ratio:.2f} | {c['time'] / f['time']:.2f} | {geo:.1%} "
              f"| {s['time'] / calls * 1e9:.0f} |")

    print("\nPrinter page 7016 × 4961 (A4 landscape, 600 dpi), size 20:\n")
    print("| item | calls | geometry ms | screen ms | floor ms | canvas ms | screen/floor "
          "| canvas/floor | geometry/screen | PDF ms | PDF bytes | bytes/call |")
    print("|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|")
    page = {"ratio": (0, None), "geo": (0, None), "canvas": (0, None)}
    densest = None
    for n in items:
        g, s, f, c, p = (get(k, n) for k in ("BM_GeometryPage", "BM_ScreenPage", "BM_FloorPage",
                                             "BM_CanvasPage", "BM_PdfPage"))
        if not (g and s and f and c and p):
            continue
        ratio, geo = s["time"] / f["time"], g["time"] / s["time"]
        page["ratio"] = max(page["ratio"], (ratio, n))
        page["geo"] = max(page["geo"], (geo, n))
        page["canvas"] = max(page["canvas"], (c["time"] / f["time"], n))
        spread["page"].append((ratio, c["time"] / f["time"], geo))
        if densest is None or p["calls"] > get("BM_PdfPage", densest)["calls"]:
            densest = n
        print(f"| {n} | {p['calls']:.0f} | {g['time'] * 1e3:.1f} | {s['time'] * 1e3:.1f} "
              f"| {f['time'] * 1e3:.1f} | {c['time'] * 1e3:.1f} | {ratio:.2f} "
              f"| {c['time'] / f['time']:.2f} | {geo:.1%} | {p['time'] * 1e3:.0f} "
              f"| {p['bytes']:.0f} | {p['bytes_per_call']:.1f} |")

    def status(ok):
        return "met" if ok else "missed"

    print("\n| goal | measured | |")
    print("|---|---|---|")
    if worst["ratio"][1] is not None:
        r, n = worst["ratio"]
        print(f"| screen / floor ≤ 1.10, every item (image) | worst {r:.2f} (item {n}) "
              f"| {status(r <= 1.10)} |")
        r, n = page["ratio"]
        if n is not None:
            print(f"| screen / floor ≤ 1.10, every item (page) | worst {r:.2f} (item {n}) "
                  f"| {status(r <= 1.10)} |")
        for label, worst_of in (("image", worst), ("page", page)):
            r, n = worst_of["canvas"]
            if n is not None:
                print(f"| (diagnostic) QPainter canvas alone / floor ({label}) "
                      f"| worst {r:.2f} (item {n}) | |")
        r, n = worst["geo"]
        print(f"| geometry ≤ 5 % of screen (image) | worst {r:.1%} (item {n}) "
              f"| {status(r <= 0.05)} |")
        r, n = page["geo"]
        if n is not None:
            print(f"| geometry ≤ 5 % of screen (page) | worst {r:.1%} (item {n}) "
                  f"| {status(r <= 0.05)} |")
        for label, rows in spread.items():
            if rows:
                sf, cf, geo = (statistics.median(r[i] for r in rows) for i in range(3))
                print(f"| (median over items, {label}) screen / floor, canvas / floor, geometry "
                      f"| {sf:.2f}, {cf:.2f}, {geo:.1%} | |")
        t, n = worst["screen"]
        print(f"| every item on the image ≤ 2 ms | slowest {t * 1e3:.2f} ms (item {n}) "
              f"| {status(t <= 2e-3)} |")
    if densest is not None:
        p = get("BM_PdfPage", densest)
        print(f"| densest page to PDF ≤ 1 s, ≤ 40 bytes/call | item {densest}: "
              f"{p['time'] * 1e3:.0f} ms, {p['bytes_per_call']:.1f} bytes/call "
              f"| {status(p['time'] <= 1 and p['bytes_per_call'] <= 40)} |")
    st = m.get("BM_Startup")
    if st:
        print(f"| start-up to window ≤ 300 ms | {st['time'] * 1e3:.0f} ms "
              f"| {status(st['time'] <= 0.3)} |")
        print(f"| peak memory of the window ≤ 80 MB | {st['peak_rss_MiB']:.1f} MiB "
              f"| {status(st['peak_rss_MiB'] * 1.048576 <= 80)} |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
