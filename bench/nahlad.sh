#!/usr/bin/env bash
# Builds bench_nahlad and runs it: the first page of a 20-page PDF at 96 dpi against pdftoppm, the text of
# its pages against pdftotext, both tools run as processes on the same file. --pdf FILE measures another
# PDF; other arguments go to Google Benchmark, for example --benchmark_repetitions=9.
source "$(dirname "$0")/spolocne.sh"
postav bench_nahlad
exec "$build/bench/bench_nahlad" "$@"
