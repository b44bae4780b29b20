#!/usr/bin/env bash
# Builds bench_export and runs it: the address book of the case benchmark's transfer exported to each
# format against writing the same cells as tab-separated text (plainly, and through the exports' block
# writer), with medians, ratios and peak memory.
# The transfer is written into a temporary folder unless --prenos FILE names one (written there when
# missing, reused when present). Other arguments go to Google Benchmark (default: 5 repetitions).
source "$(dirname "$0")/spolocne.sh"
postav bench_export
# Repetitions interleaved at random, so that a change of the machine's load falls on every format alike.
exec "$build/bench/bench_export" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true "$@"
