#!/usr/bin/env bash
# What finding every error costs: the whole quorvel process on (b), a correct
# file of 4 MiB and 1000 tickets, against the same on (f), (b) with a fault in
# each of its tickets, checked to the end with every error and its excerpt
# written as JSON ("--json --max-errors=0"). The two alternate, RUNS times
# each (default 100); the medians of the wall and the CPU time and their
# ratio are printed. The goal: (f) at most 3 times (b).
#
#     bench/compare-every-error.sh [RUNS]
#
# Measures the checker of the default build, with the benchmarks' programs
# beside it, in build-bench (BUILD_DIR to change it).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-100}
build=${BUILD_DIR:-build-bench}

tests/install-missing cmake=cmake g++=g++
cmake -B "$build" -S . -DQUORVEL_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvel quorvel_bench_files quorvel_alternate_runs >/dev/null

folder=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-every-error-XXXXXX")
trap 'rm -rf "$folder"' EXIT
"$build/bench/quorvel_bench_files" "$folder" >/dev/null
correct=$folder/b-lotto-4mib.lvx
faulty=$folder/f-faulty-tickets.lvx

errors=$("$build/quorvel" --json --max-errors=0 "$faulty" | grep -o '"errorsFound": [0-9]*' || true)
[ "$errors" = '"errorsFound": 1000' ] || { echo "expected 1000 errors in $faulty, got: $errors" >&2; exit 1; }

echo "== $runs runs each, alternating (medians in ms)"
read -r plain every _ plain_cpu every_cpu < <("$build/bench/quorvel_alternate_runs" "$runs" \
    "$build/quorvel" "$correct" -- "$build/quorvel" --json --max-errors=0 "$faulty")
printf '%-44s %10s %10s\n' command wall cpu
printf '%-44s %10s %10s\n' "quorvel b-lotto-4mib.lvx" "$plain" "$plain_cpu"
printf '%-44s %10s %10s\n' "quorvel --json --max-errors=0 f-faulty-tickets" "$every" "$every_cpu"
printf '%-44s %9sx %9sx\n' ratio \
    "$(awk -v a="$every" -v b="$plain" 'BEGIN { printf "%.2f", a / b }')" \
    "$(awk -v a="$every_cpu" -v b="$plain_cpu" 'BEGIN { printf "%.2f", a / b }')"
