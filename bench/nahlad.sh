#!/usr/bin/env bash
# Builds bench_nahlad (with kalden-viewer, whose worker mode it runs, and kalden-gen) and runs it:
#  - first page of a 20-page PDF at 96 dpi through the worker process vs `pdftoppm -r 96 -f 1 -l 1`
#    as a process: target ratio <= 1x;
#  - text of every PDF of the payload-heavy transfer (the --text reader, in one process) vs `pdftotext`
#    run on each extracted file: target ratio <= 0.5x;
#  - a 50-page TIFF scan, page count and first page through the worker: target <= 0.2 s; and, printed
#    before the benchmarks, how many pages' worth of memory reading it takes: target <= 3;
#  - the preview window's runner (one long-lived worker): the TIFF and the PDF as the first file (a new
#    runner each time, target for the TIFF <= 0.2 s) and as the next file (a warm runner).
# It prints Google Benchmark's table, then "measured ms / floor ms / ratio / target" per comparison.
# The payload-heavy transfer is written into $KALDEN_BENCH_DIR (default /tmp/kalden-bench) when missing,
# $KALDEN_BENCH_MB megabytes (default 1024). --prenos FILE reads the PDFs of another transfer, --pdf FILE
# measures another PDF's first page; other arguments go to Google Benchmark, for example
# --benchmark_repetitions=9.
source "$(dirname "$0")/spolocne.sh"
mb=${KALDEN_BENCH_MB:-1024}
postav bench_nahlad kalden-viewer kalden-gen
prenos=()
if ! dane_prenosy "$@"; then
  vygeneruj "$dir/payload-heavy-${mb}mb.xml" --shape payload-heavy --size-mb "$mb"
  prenos=(--prenos "$dir/payload-heavy-${mb}mb.xml")
fi
exec "$build/bench/bench_nahlad" "${prenos[@]}" "$@"
