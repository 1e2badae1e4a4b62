#!/bin/sh
# Kills Dayloom's file work (a save, a contact import, compaction, backup, restore) at random
# moments, checks after each kill that the data file opens with every
# committed row and that the next attempt succeeds, and prints a summary.
#   bash bench/killloop.sh [build folder] [options of dl_killloop]
#   e.g. bash bench/killloop.sh build --rounds 100 --ops compact,restore
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$here/build"}
[ $# -gt 0 ] && shift
driver="$build/bin/dl_killloop"
if [ ! -x "$driver" ]; then
    echo "No $driver: build first (cmake --build $build --target dl_killloop)." >&2
    exit 2
fi
exec "$driver" "$@"
