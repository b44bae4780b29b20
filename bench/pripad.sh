#!/usr/bin/env bash
# Builds bench_pripad and runs it once: the 21 area views of one large case, the all-data copy of the
# largest table and one row-filter pass, each against its floor measured in the same run, with the
# medians and ratios at the end. The transfer is written into a temporary folder unless --prenos FILE
# names one (written there when missing, reused when present). Other arguments go to Google Benchmark,
# for example --benchmark_repetitions=21.
source "$(dirname "$0")/spolocne.sh"
postav bench_pripad
exec "$build/bench/bench_pripad" "$@"
