#!/usr/bin/env bash
# Builds bench_hladanie and runs it on the generator's record-heavy transfer: the search in the whole
# transfer for a rare and a frequent text against `grep -F -i -c` over the same display texts, the time
# to the first result, and column totals against a plain sum loop, with medians and ratios at the end.
# The transfer is $KALDEN_BENCH_DIR/record-heavy.xml (default /tmp/kalden-bench), written when missing;
# --prenos FILE measures another, --text TEXT sets the frequent text. Other arguments go to Google
# Benchmark, for example --benchmark_repetitions=21.
source "$(dirname "$0")/spolocne.sh"
postav bench_hladanie kalden-gen
prenos=()
if ! dane_prenosy "$@"; then
  vygeneruj "$dir/record-heavy.xml" --shape record-heavy
  prenos=(--prenos "$dir/record-heavy.xml")
fi
exec "$build/bench/bench_hladanie" "${prenos[@]}" "$@"
