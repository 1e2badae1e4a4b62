#!/usr/bin/env bash
# Installs what is missing, builds Dayloom and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ ! -x build/bin/Dayloom ]; then
  echo "Dayloom's main window is not built yet; the libraries and tests are." >&2
  exit 1
fi
exec build/bin/Dayloom
