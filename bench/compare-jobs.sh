#!/usr/bin/env bash
# Many small files: a folder tree of 10,000 tip files of 5 tickets each
# (bench/write_tree.cpp, written for the run and removed after it), checked
# by `quorvel -r` with one job, by `quorvel -r` with the default (one job for
# each processor), and by `xmllint --noout --schema bench/lotto.xsd` over the
# same files in one process. The three alternate, RUNS times each (default
# 5); printed are the medians of the wall and the CPU time and the ratios.
#
#     bench/compare-jobs.sh [RUNS] [COUNT]
#
# Measures the checker of the default build, with the benchmarks' programs
# beside it, in build-bench (BUILD_DIR to change it). Installs what it needs
# when missing.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-5}
count=${2:-10000}
build=$(pwd)/${BUILD_DIR:-build-bench}
schema=$(pwd)/bench/lotto.xsd

tests/install-missing cmake=cmake g++=g++ xmllint=libxml2-utils
cmake -B "$build" -S . -DQUORVEL_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target quorvel quorvel_bench_tree quorvel_alternate_runs >/dev/null

folder=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-jobs-XXXXXX")
trap 'rm -rf "$folder"' EXIT
"$build/bench/quorvel_bench_tree" "$folder" "$count"
cd "$folder"
mapfile -t files < <(find . -name '*.lvx' | LC_ALL=C sort)
quorvel=$build/quorvel

# Both must accept every file, or the comparison means nothing.
"$quorvel" -q -r . || { echo "quorvel refuses files of the tree" >&2; exit 1; }
xmllint --noout --schema "$schema" "${files[@]}" 2>/dev/null || { echo "xmllint refuses files of the tree" >&2; exit 1; }

echo "== ${#files[@]} files, $runs runs each, alternating (medians in ms; $(nproc) processors)"
read -r one default theirs _ one_cpu default_cpu theirs_cpu < <("$build/bench/quorvel_alternate_runs" "$runs" \
    "$quorvel" -r -j 1 . -- "$quorvel" -r . -- xmllint --noout --schema "$schema" "${files[@]}")
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a / b }'; }
printf '%-24s %10s %10s %16s %16s\n' command wall cpu "xmllint / this" "cpu xmllint / this"
printf '%-24s %10s %10s %15sx %15sx\n' "quorvel -r -j 1" "$one" "$one_cpu" "$(ratio "$theirs" "$one")" \
    "$(ratio "$theirs_cpu" "$one_cpu")"
printf '%-24s %10s %10s %15sx %15sx\n' "quorvel -r (default)" "$default" "$default_cpu" \
    "$(ratio "$theirs" "$default")" "$(ratio "$theirs_cpu" "$default_cpu")"
printf '%-24s %10s %10s\n' "xmllint --schema" "$theirs" "$theirs_cpu"
printf 'the default against one job: %sx the wall time\n' "$(awk -v a="$default" -v b="$one" 'BEGIN { printf "%.2f", a / b }')"
