#!/usr/bin/env bash
# Builds bench_okno and runs it once over three transfers: the case benchmark's transfer (one large case,
# a 200,000-row address book) and the generator's record-heavy and 1 GB payload-heavy shapes. For each:
# a whole load through the window (progress positions painted), a filter keystroke on the largest table
# in the all-data tab, a title-click sort of it and a switch to the case with the most documents, each
# against its floor measured in the same run, with the medians and ratios at the end.
# The transfers are written into $KALDEN_BENCH_DIR (default /tmp/kalden-bench) when missing and reused
# after; --prenos FILE (repeatable) measures other transfers instead. Other arguments go to Google
# Benchmark, for example --benchmark_repetitions=21.
source "$(dirname "$0")/spolocne.sh"
postav bench_okno kalden-gen
prenosy=()
if ! dane_prenosy "$@"; then
  for shape in record-heavy payload-heavy; do vygeneruj "$dir/$shape.xml" --shape "$shape"; done
  prenosy=(--prenos "$dir/pripad.xml" --prenos "$dir/record-heavy.xml" --prenos "$dir/payload-heavy.xml")
fi
exec "$build/bench/bench_okno" "${prenosy[@]}" "$@"
