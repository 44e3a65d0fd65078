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
# On (b) the same for quorvel_tag_floor, which finds every tag and does
# nothing else, once with the library's memchr and once with bit masks: what
# any check that looks at each tag pays at least. And for
# quorvel_read_ahead_floor, the floor's own work done by two threads, one
# reading ahead and one touching the bytes, as the scheduler places them and
# pinned to two processors: what a checker reading ahead on a second core
# gains at most.
#
#     bench/compare-floor.sh [RUNS]
#
# Measures the checker of the default build, as the quick start makes it,
# with the benchmarks' programs beside it, in build-bench (BUILD_DIR to
# change it).
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-50}
build=${BUILD_DIR:-build-bench}

tests/install-missing cmake=cmake g++=g++

echo "== default build and the benchmarks' programs in $build"
cmake -B "$build" -S . -DQUORVEL_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvel quorvel_bench_files quorvel_alternate_runs \
    quorvel_read_floor quorvel_tag_floor quorvel_read_ahead_floor >/dev/null
linking=static
readelf -l "$build/quorvel" | grep -q 'Requesting program interpreter' && linking=dynamic

folder=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-floor-XXXXXX")
trap 'rm -rf "$folder"' EXIT
bench="$build/bench"
"$bench/quorvel_bench_files" "$folder" >/dev/null

# One row: LABEL, then COMMAND... timed alternately against the floor on FILE.
compare_row() {
    local label=$1 file=$2
    shift 2
    local ours floor ours_cpu floor_cpu
    read -r ours floor _ ours_cpu floor_cpu < <("$bench/quorvel_alternate_runs" "$runs" "$@" \
        -- "$bench/quorvel_read_floor" "$file")
    printf '%-22s %10s %10s %7sx %10s %10s %7sx\n' "$label" "$ours" "$floor" \
        "$(awk -v a="$ours" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')" "$ours_cpu" "$floor_cpu" \
        "$(awk -v a="$ours_cpu" -v b="$floor_cpu" 'BEGIN { printf "%.2f", a / b }')"
}

echo "== $runs runs each, alternating (medians in ms; quorvel linked $linking)"
printf '%-22s %10s %10s %8s %10s %10s %8s\n' file quorvel floor ratio "cpu quorvel" "cpu floor" ratio
for file in "$folder"/a-lotto.lvx "$folder"/b-lotto-4mib.lvx; do
    answer=$("$build/quorvel" "$file")
    [ "$answer" = "Datei korrekt. Tipps nun spielbar." ] || { echo "quorvel refuses $file: $answer" >&2; exit 1; }
    compare_row "$(basename "$file")" "$file" "$build/quorvel" "$file"
done

# Both ways of the tag floor must find the same tags, or one of them skips work.
big="$folder/b-lotto-4mib.lvx"
by_memchr=$("$bench/quorvel_tag_floor" --memchr "$big")
by_masks=$("$bench/quorvel_tag_floor" --masks "$big")
[ "$by_memchr" = "$by_masks" ] || { echo "the tag floors disagree: $by_memchr and $by_masks tags" >&2; exit 1; }
echo "== the tag floor on $(basename "$big") ($by_memchr tags) against the floor"
for way in memchr masks; do
    compare_row "tags by $way" "$big" "$bench/quorvel_tag_floor" "--$way" "$big"
done
echo "== the floor read ahead by a second thread on $(basename "$big") against the floor"
compare_row "read ahead" "$big" "$bench/quorvel_read_ahead_floor" "$big"
compare_row "read ahead, pinned" "$big" "$bench/quorvel_read_ahead_floor" --pinned "$big"
