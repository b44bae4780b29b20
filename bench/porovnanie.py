#!/usr/bin/env python3
"""Whole-process load against libxml2's streaming parser, on the same generated transfer, in one run.

For each shape it writes the transfer once into a temporary folder (never committed), then runs, in
turn and several times each, `kalden-viewer --info FILE` with the threads the machine has, the same
forced to one thread and to two (KALDEN_VLAKNA), and `xmllint --stream --noout FILE`. It prints every
median, the ratios to xmllint, the speed-up over one thread, each one's peak memory and the memory
budget (decoded payload bytes + 2 x non-payload bytes + 100 MB).
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

TARGETS = {"record-heavy": 0.25, "payload-heavy": 0.8}
# The loads compared: name and the thread setting (None: as many as the machine has cores).
LOADS = [("threaded", None), ("1 thread", "1"), ("2 threads", "2")]


def run(cmd, threads=None):
    env = dict(os.environ)
    env.pop("KALDEN_VLAKNA", None)
    if threads:
        env["KALDEN_VLAKNA"] = threads
    start = time.perf_counter()
    with open(os.devnull, "wb") as null:
        proc = subprocess.Popen(cmd, stdout=null, stderr=null, env=env)
        _, status, usage = os.wait4(proc.pid, 0)
    elapsed = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        sys.exit(f"{' '.join(cmd)} ended with status {code}")
    return elapsed, usage.ru_maxrss * 1024


def generate(gen, shape, path, size_mb):
    stats = path + ".stats.json"
    if os.path.exists(path) and os.path.exists(stats):
        return json.load(open(stats))
    cmd = [gen, "--shape", shape, "--output", path, "--stats", stats]
    if size_mb:
        cmd += ["--size-mb", str(size_mb)]
    t = time.perf_counter()
    subprocess.run(cmd, check=True)
    print(f"  generated {path} in {time.perf_counter() - t:.1f} s", flush=True)
    return json.load(open(stats))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--build", default=os.path.join(here, "..", "build"))
    ap.add_argument("--shape", choices=list(TARGETS) + ["both"], default="both")
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--dir", default=os.path.join(tempfile.gettempdir(), "kalden-bench"))
    ap.add_argument("--size-mb", type=int, default=0)
    a = ap.parse_args()
    viewer = os.path.join(a.build, "kalden-viewer")
    gen = os.path.join(a.build, "tools", "kalden-gen")
    os.makedirs(a.dir, exist_ok=True)
    shapes = list(TARGETS) if a.shape == "both" else [a.shape]
    for shape in shapes:
        path = os.path.join(a.dir, f"{shape}.xml")
        stats = generate(gen, shape, path, a.size_mb)
        size = os.path.getsize(path)
        times = {name: [] for name, _ in LOADS}
        peaks = {name: 0 for name, _ in LOADS}
        theirs = []
        run([viewer, "--info", path])  # warm the page cache for both
        for _ in range(a.runs):
            for name, threads in LOADS:
                t, rss = run([viewer, "--info", path], threads)
                times[name].append(t)
                peaks[name] = max(peaks[name], rss)
            t, _ = run(["xmllint", "--stream", "--noout", path])
            theirs.append(t)
        mt = statistics.median(theirs)
        payload_text = stats.get("payload_text_bytes", 0)
        budget = stats.get("payload_decoded_bytes", 0) + 2 * (size - payload_text) + 100 * 2**20
        one = statistics.median(times["1 thread"])
        print(f"{shape}: {size / 2**20:.0f} MiB, {stats.get('records', '?')} records, "
              f"{stats.get('payloads', '?')} payloads; {os.cpu_count()} cores, load {os.getloadavg()[0]:.1f}")
        for name, _ in LOADS:
            m = statistics.median(times[name])
            print(f"  --info {name:<10} median {m:.3f} s  ratio {m / mt:.2f}  speed-up {one / m:.2f}  "
                  f"peak {peaks[name] / 2**20:.0f} MiB  (runs: {', '.join(f'{x:.3f}' for x in times[name])})")
        print(f"  xmllint --stream    median {mt:.3f} s  (runs: {', '.join(f'{x:.3f}' for x in theirs)})")
        print(f"  target: threaded ratio at most {TARGETS[shape]}; memory budget {budget / 2**20:.0f} MiB", flush=True)


if __name__ == "__main__":
    main()
