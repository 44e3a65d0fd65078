#!/usr/bin/env bash
# Two builds of the whole quorvel process side by side, to show what a change
# costs: BEFORE and AFTER run alternately, RUNS times each (default 100), on
# the generated files (a) 1000 lotto tickets, (b) (a) padded to 4 MiB and (e)
# (b) with an error on its last line; the medians of the wall and the CPU
# time, and their ratio.
#
#     bench/compare-builds.sh BEFORE/quorvel AFTER/quorvel [RUNS]
#
# The helper programs come from the default build in build-bench
# (BUILD_DIR to change it).
set -euo pipefail
cd "$(dirname "$0")/.."

[ $# -ge 2 ] || { echo "usage: bench/compare-builds.sh BEFORE/quorvel AFTER/quorvel [RUNS]" >&2; exit 2; }
before=$(realpath "$1")
after=$(realpath "$2")
runs=${3:-100}
build=${BUILD_DIR:-build-bench}

tests/install-missing cmake=cmake g++=g++
cmake -B "$build" -S . >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvel_bench_files quorvel_alternate_runs >/dev/null

folder=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-builds-XXXXXX")
trap 'rm -rf "$folder"' EXIT
"$build/bench/quorvel_bench_files" "$folder" >/dev/null

echo "== $runs runs each, alternating (medians in ms)"
printf '%-24s %10s %10s %8s %11s %11s %8s\n' file before after ratio "cpu before" "cpu after" ratio
for file in "$folder"/a-lotto.lvx "$folder"/b-lotto-4mib.lvx "$folder"/e-error-last-line.lvx; do
    [ "$("$before" "$file" | head -n 1)" = "$("$after" "$file" | head -n 1)" ] ||
        { echo "the builds answer differently for $file" >&2; exit 1; }
    read -r old new _ old_cpu new_cpu < <("$build/bench/quorvel_alternate_runs" "$runs" "$before" "$file" \
        -- "$after" "$file")
    printf '%-24s %10s %10s %7sx %11s %11s %7sx\n' "$(basename "$file")" "$old" "$new" \
        "$(awk -v a="$new" -v b="$old" 'BEGIN { printf "%.2f", a / b }')" "$old_cpu" "$new_cpu" \
        "$(awk -v a="$new_cpu" -v b="$old_cpu" 'BEGIN { printf "%.2f", a / b }')"
done
