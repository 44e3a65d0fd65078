#!/usr/bin/env bash
# The browser face: builds the native checker and the WebAssembly module with
# its page from the same tree, then runs under Node the module's tests and its
# comparison with the native checker, and in Debian's Chromium the page's
# tests, its use offline, as an app and as one file. Installs what is missing
# (emscripten, chromium, node, npm, python3 for the build's icons, worker and
# single file, and the npm packages of tests/web).
#
#     tests/web/run-web-tests.sh [native build folder] [web build folder]
#
# Defaults: build and build-web. QUORVEL_WEB_MUTANTS and QUORVEL_WEB_SEED
# steer the comparison (see differential.test.mjs).
set -euo pipefail
cd "$(dirname "$0")/../.."
native=${1:-build}
web=${2:-build-web}

tests/install-missing cmake=cmake g++=g++ emcmake=emscripten chromium=chromium node=nodejs npm=npm python3=python3

if [ ! -d tests/web/node_modules ] || [ tests/web/package-lock.json -nt tests/web/node_modules/.package-lock.json ]; then
    echo "== installing the npm packages of tests/web"
    (cd tests/web && npm ci --no-audit --no-fund)
fi

echo "== native checker and the benchmarks' file writer in $native"
cmake -B "$native" -S . -DQUORVEL_BENCHMARKS=ON >/dev/null
cmake --build "$native" -j "$(nproc)" --target quorvel quorvel_bench_files

echo "== WebAssembly module and page in $web"
emcmake cmake -B "$web" -S . >/dev/null
cmake --build "$web" -j "$(nproc)"

echo "== module under Node, and the page in Chromium"
export QUORVEL_NATIVE_BUILD=$native QUORVEL_WEB_BUILD=$web
node --test tests/web/module.test.mjs tests/web/differential.test.mjs tests/web/page.test.mjs \
    tests/web/offline.test.mjs tests/web/installable.test.mjs tests/web/single-file.test.mjs tests/web/repair.test.mjs
