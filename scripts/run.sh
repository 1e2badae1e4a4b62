#!/usr/bin/env bash
# Installs what is missing, builds Dayloom and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Dayloom is built (build/bin/Dayloom) but this machine has no display to show its window on." >&2
  echo "Start it from a desktop session, or set DISPLAY to a running X server." >&2
  exit 1
fi
exec build/bin/Dayloom
