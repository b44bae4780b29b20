#!/usr/bin/env python3
"""Whole-process load against libxml2's streaming parser, on the same generated transfer, in one run.

For each shape it writes the transfer once into a temporary folder (never committed), then runs
`kalden-viewer --info FILE` and `xmllint --stream --noout FILE` alternately, several times each, and
prints both medians, their ratio, our peak memory and the memory budget
(decoded payload bytes + 2 x non-payload bytes + 100 MB).
"""
import argparse
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

TARGETS = {"record-heavy": 0.5, "payload-heavy": 2.0}


def run(cmd):
    start = time.perf_counter()
    with open(os.devnull, "wb") as null:
        proc = subprocess.Popen(cmd, stdout=null, stderr=null)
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
        ours, theirs, peak = [], [], 0
        run([viewer, "--info", path])  # warm the page cache for both
        for _ in range(a.runs):
            t, rss = run([viewer, "--info", path])
            ours.append(t)
            peak = max(peak, rss)
            t, _ = run(["xmllint", "--stream", "--noout", path])
            theirs.append(t)
        mo, mt = statistics.median(ours), statistics.median(theirs)
        payload_text = stats.get("payload_text_bytes", 0)
        budget = stats.get("payload_decoded_bytes", 0) + 2 * (size - payload_text) + 100 * 2**20
        print(f"{shape}: {size / 2**20:.0f} MiB, {stats.get('records', '?')} records, "
              f"{stats.get('payloads', '?')} payloads")
        print(f"  kalden-viewer --info  median {mo:.3f} s  (runs: {', '.join(f'{x:.3f}' for x in ours)})")
        print(f"  xmllint --stream      median {mt:.3f} s  (runs: {', '.join(f'{x:.3f}' for x in theirs)})")
        print(f"  ratio {mo / mt:.2f} (target at most {TARGETS[shape]})")
        print(f"  peak memory {peak / 2**20:.0f} MiB (budget {budget / 2**20:.0f} MiB)", flush=True)


if __name__ == "__main__":
    main()
