#!/usr/bin/env bash
# Builds bench_detail and runs it over the case benchmark's transfer (a 200,000-row address book) and the
# generator's record-heavy shape: the detail window of the most-referenced address-book record opened
# first (no index of the related counts) and later (the index built once), fill and first paint off
# screen, against one plain pass that counts the record's id in every referring column, with the medians
# and ratios at the end.
# The transfers are written into $KALDEN_BENCH_DIR (default /tmp/kalden-bench) when missing and reused
# after; --prenos FILE (repeatable) measures other transfers instead. Other arguments go to Google
# Benchmark, for example --benchmark_repetitions=21.
source "$(dirname "$0")/spolocne.sh"
postav bench_detail kalden-gen
prenosy=()
if ! dane_prenosy "$@"; then
  vygeneruj "$dir/record-heavy.xml" --shape record-heavy
  prenosy=(--prenos "$dir/pripad.xml" --prenos "$dir/record-heavy.xml")
fi
exec "$build/bench/bench_detail" "${prenosy[@]}" "$@"
