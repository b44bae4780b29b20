#!/usr/bin/env bash
# Builds bench_indexu and runs it on the generator's 1 GB payload-heavy transfer: indexing every embedded
# document against the standard readers (pdftotext, unzip -p, zcat, cat) run one after another on the
# same documents, a search in the finished index against `grep -F -i -c` over the same texts, and the
# time to the first hit, with medians and ratios at the end. The transfer is
# $KALDEN_BENCH_DIR/payload-heavy.xml (default /tmp/kalden-bench), written when missing; --prenos FILE
# measures another, --text TEXT sets the searched text. Other arguments go to Google Benchmark, for
# example --benchmark_repetitions=5.
source "$(dirname "$0")/spolocne.sh"
postav bench_indexu kalden-gen
prenos=()
if ! dane_prenosy "$@"; then
  vygeneruj "$dir/payload-heavy.xml" --shape payload-heavy
  prenos=(--prenos "$dir/payload-heavy.xml")
fi
exec "$build/bench/bench_indexu" "${prenos[@]}" "$@"
