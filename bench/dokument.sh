#!/usr/bin/env bash
# Builds bench_dokument and runs it on the generator's payload-heavy shape (written into
# $KALDEN_BENCH_DIR, default /tmp/kalden-bench, when missing; $KALDEN_BENCH_MB megabytes, default 300):
# opening the largest compressed documents after the load (inflate + read-only temporary copy) against
# writing the same bytes to a file. --prenos FILE measures another transfer; other arguments go to
# Google Benchmark, for example --benchmark_repetitions=9.
source "$(dirname "$0")/spolocne.sh"
mb=${KALDEN_BENCH_MB:-300}
postav bench_dokument kalden-gen
prenos=()
if ! dane_prenosy "$@"; then
  vygeneruj "$dir/payload-heavy-${mb}mb.xml" --shape payload-heavy --size-mb "$mb"
  prenos=(--prenos "$dir/payload-heavy-${mb}mb.xml")
fi
exec "$build/bench/bench_dokument" "${prenos[@]}" "$@"
