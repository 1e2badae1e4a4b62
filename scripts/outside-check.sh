#!/usr/bin/env bash
# Uses the real program from outside, as a user and as assistive technology
# meet it, and prints one line a case ("ok" or "FAIL"):
#
#   bash scripts/outside-check.sh [--build DIR] [--shots DIR] [keys] [keys2] [names] [damage] [damage-index] [refused] [update] [memo]
#
# (no check named: all of them). It builds Dayloom and dl_datagen when needed,
# starts an X server (Xvfb) with a window manager (openbox) and an
# accessibility bus of its own, copies the program into a temporary folder
# and runs it there:
#   keys    on the ten-year file: F10, the menu keys and the week keys from
#           wherever the focus lands after a view key, a click on a tab or a
#           click on a view's own controls (real key events, xdotool);
#   keys2   on the ten-year file: Alt letters nobody takes type nothing into
#           the editing windows' boxes, the search box and the journal, while
#           Alt+S still saves; Tab leaves the calendar entry's memo; the
#           contact search's button shows its whole caption (screenshot); and
#           compaction and a restore, started from 수집함, end with the tab
#           strip marking 일간 over the home view;
#   names   on the ten-year file: every control a user can read or operate in
#           the ten views, the editing windows, the contact picker, 환경설정
#           and 통합 검색 carries a name of its own, and Tab lands on named
#           controls only, from each view's tab strip to its first control
#           and back with Shift+Tab; 환경설정 with its frame and title bar
#           fits an 800x600 screen; Storelift's window reads as a named
#           dialog (AT-SPI);
#   damage  the ten-year file with 1 KB of zeros over a page in its middle:
#           a message naming the damage within a minute of the start;
#   damage-index  the ten-year file with random bytes over page 3 (the next
#           actions' key index, which the views behind the tabs read): one
#           damage message and no other box, also after every view is shown;
#           then an action opened from 다음행동, a tick and a new one saved
#           each show their own box, the ticked row looks again as it did
#           before the tick, and the editing window stays open with its text;
#   refused a ten-year file marked as version 2.0 (dl_datagen --older): the
#           sign-in, the upgrade message, the end, and the file byte for byte
#           and to the second as it was;
#   update  업데이트확인 against a server that accepts and never answers,
#           then the main window closed: the program ends;
#   memo    on the ten-year file: the memo pad's splitter dragged with the
#           mouse (xdotool) both ways, to either end, and the window
#           resized; right after each step the memo box lies across its
#           frame, the list ends before the frame and the title column has
#           room for a title (AT-SPI); a drag to the far right stops with
#           the frame 1606 twips (108 px) wide. --shots DIR keeps a
#           screenshot of each step there.
# Needs root on Debian for the packages it installs when they are missing.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build"
checks=()
shots=""
while [ $# -gt 0 ]; do
    case "$1" in
    --build) build=$(realpath -m "$2"); shift 2 ;;
    --shots) shots=$(realpath -m "$2"); mkdir -p "$shots"; shift 2 ;;
    keys | keys2 | names | damage | damage-index | refused | update | memo) checks+=("$1"); shift ;;
    *) echo "usage: bash scripts/outside-check.sh [--build DIR] [--shots DIR] [keys] [keys2] [names] [damage] [damage-index] [refused] [update] [memo]" >&2; exit 2 ;;
    esac
done
[ ${#checks[@]} -eq 0 ] && checks=(keys keys2 names damage damage-index refused update memo)

say() { printf '%s\n' "$*" >&2; }

need=()
for t in Xvfb:xvfb openbox:openbox xdotool:xdotool xwininfo:x11-utils xprop:x11-utils dbus-launch:dbus-x11 /usr/libexec/at-spi-bus-launcher:at-spi2-core; do
    command -v "${t%%:*}" >/dev/null 2>&1 || [ -x "${t%%:*}" ] || need+=("${t##*:}")
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || need+=(python3-pyatspi)
if [ ${#need[@]} -gt 0 ]; then
    say "installing ${need[*]} …"
    export DEBIAN_FRONTEND=noninteractive
    apt-get install -y -qq "${need[@]}" >/dev/null 2>&1 ||
        { apt-get update -qq >/dev/null && apt-get install -y -qq "${need[@]}" >/dev/null; } || exit 1
fi

if [ ! -f "$build/build.ninja" ]; then
    bash "$repo/scripts/install-deps.sh" || exit 1
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
fi
say "building Dayloom, Storelift and dl_datagen…"
cmake --build "$build" -j "$(nproc)" --target Dayloom Storelift dl_datagen >/dev/null || { say "the build failed"; exit 1; }
bin="$build/bin"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/dayloom-outside.XXXXXX")
pids=()
cleanup() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$tmp/xvfb.fd" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 1 100); do [ -s "$tmp/xvfb.fd" ] && break; sleep 0.1; done
[ -s "$tmp/xvfb.fd" ] || { say "Xvfb did not start"; exit 1; }
export DISPLAY=":$(head -n 1 "$tmp/xvfb.fd")"
openbox >/dev/null 2>&1 &
pids+=($!)
eval "$(dbus-launch --sh-syntax)"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
unset QT_QPA_PLATFORM
mkdir -p "$tmp/run" && chmod 700 "$tmp/run"
export XDG_RUNTIME_DIR="$tmp/run"

say "writing the ten-year data file…"
"$bin/dl_datagen" "$tmp/x1" >"$tmp/datagen.log" || { say "dl_datagen failed"; exit 1; }

# A fresh program folder with the given data file (and installation
# settings, when given); prints the program's pid.
start_program() {
    local name=$1 data=$2 ini=${3:-}
    local prog="$tmp/$name"
    mkdir -p "$prog/data" "$tmp/$name-config"
    cp "$bin/Dayloom" "$bin"/lib*.so "$bin"/*.emp "$prog/"
    if [ -n "$ini" ]; then
        cp "$ini" "$prog/install.ini"
    elif [ -f "$bin/install.ini" ]; then
        cp "$bin/install.ini" "$prog/"
    fi
    cp -p "$data" "$prog/data/DLData.gmd"
    XDG_CONFIG_HOME="$tmp/$name-config" "$prog/Dayloom" >"$tmp/$name.log" 2>&1 &
    local pid=$!
    for _ in $(seq 1 300); do
        xdotool search --onlyvisible --name '^Dayloom' >/dev/null 2>&1 && break
        sleep 0.1
    done
    sleep 2
    echo "$pid"
}
stop_program() {
    kill "$1" 2>/dev/null
    for _ in $(seq 1 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
    kill -9 "$1" 2>/dev/null
}

py=(/usr/bin/python3 "$repo/scripts/outside/outside.py")
status=0
for check in "${checks[@]}"; do
    case "$check" in
    keys | names)
        say "== $check, on the ten-year file"
        pid=$(start_program "$check" "$tmp/x1/data/DLData.gmd")
        pids+=("$pid")
        "${py[@]}" "$check" || status=1
        stop_program "$pid"
        if [ "$check" = names ]; then
            say "== names: Storelift's window"
            mkdir -p "$tmp/storelift/data"
            cp "$bin/Storelift" "$bin"/*.emp "$tmp/storelift/"
            cp "$tmp/x1/data/DLData.gmd" "$tmp/storelift/data/"
            "$tmp/storelift/Storelift" >"$tmp/storelift.log" 2>&1 &
            pid=$!
            pids+=("$pid")
            "${py[@]}" storelift || status=1
            stop_program "$pid"
        fi
        ;;
    memo)
        say "== memo: the memo pad's splitter dragged with the mouse, on the ten-year file"
        pid=$(start_program memo "$tmp/x1/data/DLData.gmd")
        pids+=("$pid")
        "${py[@]}" memo "$shots" || status=1
        stop_program "$pid"
        ;;
    keys2)
        say "== keys2, on the ten-year file (and a backup of it to restore)"
        mkdir -p "$tmp/keys2-backup"
        cp "$tmp/x1/data/DLData.gmd" "$tmp/keys2-backup/DL20260101093000.gbk"
        pid=$(start_program keys2 "$tmp/x1/data/DLData.gmd")
        pids+=("$pid")
        "${py[@]}" keys2 "$tmp/keys2-backup/DL20260101093000.gbk" || status=1
        stop_program "$pid"
        ;;
    damage)
        say "== damage: 1 KB of zeros over a page in the middle of the ten-year file"
        cp "$tmp/x1/data/DLData.gmd" "$tmp/damaged.gmd"
        pages=$(($(stat -c %s "$tmp/damaged.gmd") / 1024))
        dd if=/dev/zero of="$tmp/damaged.gmd" bs=1024 seek=$((pages / 2)) count=1 conv=notrunc status=none
        pid=$(start_program damage "$tmp/damaged.gmd")
        pids+=("$pid")
        "${py[@]}" wait-damage "$pid" || status=1
        stop_program "$pid"
        ;;
    damage-index)
        say "== damage-index: random bytes over page 3 (the next actions' key index) of the ten-year file"
        cp "$tmp/x1/data/DLData.gmd" "$tmp/damaged-index.gmd"
        dd if=/dev/urandom of="$tmp/damaged-index.gmd" bs=1024 seek=2 count=1 conv=notrunc status=none
        pid=$(start_program damage-index "$tmp/damaged-index.gmd")
        pids+=("$pid")
        "${py[@]}" damage-once "$pid" || status=1
        stop_program "$pid"
        ;;
    refused)
        say "== refused: the ten-year file marked as version 2.0, signed in with its password"
        "$bin/dl_datagen" "$tmp/x20" --older secret >"$tmp/datagen20.log" || { say "dl_datagen --older failed"; exit 1; }
        cp "$tmp/x20/data/DLData.gmd" "$tmp/older.gmd"
        touch -d "2026-01-01 10:00" "$tmp/older.gmd"
        pid=$(start_program refused "$tmp/older.gmd")
        pids+=("$pid")
        before="$(sha256sum <"$tmp/older.gmd") $(stat -c %Y "$tmp/older.gmd")"
        "${py[@]}" refused "$pid" secret || status=1
        stop_program "$pid"
        after="$(sha256sum <"$tmp/refused/data/DLData.gmd") $(stat -c %Y "$tmp/refused/data/DLData.gmd")"
        if [ "$before" = "$after" ]; then
            echo "ok    the refused file is byte for byte and to the second as it was (${before:0:16}…)"
        else
            echo "FAIL  the refused file changed: $before → $after"
            status=1
        fi
        ;;
    update)
        say "== update: a version server that accepts and never answers"
        /usr/bin/python3 - "$tmp/port" <<'EOF' &
import socket, sys, time
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen(8)
open(sys.argv[1], "w").write(str(s.getsockname()[1]))
held = []
end = time.time() + 120
s.settimeout(1)
while time.time() < end:
    try:
        held.append(s.accept()[0])
    except OSError:
        pass
EOF
        pids+=($!)
        for _ in $(seq 1 50); do [ -s "$tmp/port" ] && break; sleep 0.1; done
        printf '[Installation]\nVersionFileUrl=http://127.0.0.1:%s/DYVersion.txt\n' "$(cat "$tmp/port")" >"$tmp/update.ini"
        pid=$(start_program update "$tmp/x1/data/DLData.gmd" "$tmp/update.ini")
        pids+=("$pid")
        "${py[@]}" gone "$pid" || status=1
        stop_program "$pid"
        ;;
    esac
done
exit $status
