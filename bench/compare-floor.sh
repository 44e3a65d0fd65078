#!/usr/bin/env bash
# The whole quorvel process against its floor, quorvel_read_floor: a static
# program that only reads the file in 64 KiB blocks and touches every byte
# once. On the generated files (a) 1000 lotto tickets of 12 tips, one element
# a line, and (b) the same padded to 4,194,304 bytes; the two commands
# alternate, RUNS times each (default 50), and the medians and their ratio
# are printed, of the wall time and of the CPU time (user and system, which a
# machine busy with other work disturbs less). The goal on (b): quorvel at
# most 1.25 times the floor.
#
#     bench/compare-floor.sh [RUNS]
#
# Measures the default build, as the quick start makes it, in build-bench
# (BUILD_DIR to change it).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-50}
build=${BUILD_DIR:-build-bench}

tests/install-missing cmake=cmake g++=g++

echo "== default build in $build"
cmake -B "$build" -S . >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvel quorvel_bench_files quorvel_alternate_runs \
    quorvel_read_floor >/dev/null
linking=static
readelf -l "$build/quorvel" | grep -q 'Requesting program interpreter' && linking=dynamic

folder=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-floor-XXXXXX")
trap 'rm -rf "$folder"' EXIT
bench="$build/bench"
"$bench/quorvel_bench_files" "$folder" >/dev/null

echo "== $runs runs each, alternating (medians in ms; quorvel linked $linking)"
printf '%-22s %10s %10s %8s %10s %10s %8s\n' file quorvel floor ratio "cpu quorvel" "cpu floor" ratio
for file in "$folder"/a-lotto.lvx "$folder"/b-lotto-4mib.lvx; do
    answer=$("$build/quorvel" "$file")
    [ "$answer" = "Datei korrekt. Tipps nun spielbar." ] || { echo "quorvel refuses $file: $answer" >&2; exit 1; }
    read -r ours floor _ ours_cpu floor_cpu < <("$bench/quorvel_alternate_runs" "$runs" "$build/quorvel" "$file" \
        -- "$bench/quorvel_read_floor" "$file")
    ratio=$(awk -v a="$ours" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')
    cpu_ratio=$(awk -v a="$ours_cpu" -v b="$floor_cpu" 'BEGIN { printf "%.2f", a / b }')
    printf '%-22s %10s %10s %7sx %10s %10s %7sx\n' "$(basename "$file")" "$ours" "$floor" "$ratio" \
        "$ours_cpu" "$floor_cpu" "$cpu_ratio"
done
