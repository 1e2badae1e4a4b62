#!/usr/bin/env bash
# Builds Dayloom with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of its own (default build-san) and runs every test under them.
# Any report ends its process with an error, so it fails its test; the run
# ends with ctest's summary.
#   bash scripts/sanitize.sh [build folder]
set -euo pipefail
build=$(realpath -m "${1:-$(dirname "$0")/../build-san}")
cd "$(dirname "$0")/.."
jobs=$(nproc)

flags='-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined'
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDL_WERROR=ON \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  "${launcher[@]}"
cmake --build "$build" -j "$jobs"

# The run looks for memory errors and undefined behaviour; LeakSanitizer
# stays off (memory still held when a test program ends is not its concern).
# halt_on_error ends the test program at the first report, so the report
# fails its test; nothing is suppressed.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest -j "$jobs" --timeout 900 --output-on-failure
