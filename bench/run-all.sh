#!/usr/bin/env bash
# Prints every speed figure of Dayloom in one run, each beside its target:
#
#   bash bench/run-all.sh [--runs N] [--build DIR]
#
# Builds what it needs (in build/ unless --build says otherwise), writes the
# ten-year data file and one ten times larger into a temporary folder with
# dl_datagen, and then measures on them:
#   - the start to the main window shown, in-process (bench_startup, N runs)
#     and by starting the real executable under an X display (DISPLAY, or an
#     Xvfb started here; xvfb and xdotool are installed when missing and
#     apt-get can) and watching for its main window from outside (N runs);
#   - the peak resident memory of those starts;
#   - the real executable at rest (bench/atrest.py): the CPU time of the
#     program and of the X server over 10 s of no input in each of the ten
#     views, with the mouse outside the main window and resting over a
#     control (hundredths of a second; at most 10, 1 % of a core);
#   - what a user waits for with every view loaded (bench_speed): the turns
#     of the event loop while the views have their first fill, rebuilding
#     every view, switching tabs, the catch-up of the views behind other tabs
#     after a change (its longest turn of the event loop, and a tab clicked
#     while it runs), saving a next action, ticking a row done, searching,
#     and how a list fill grows with its rows;
#   - the first fills and the catch-up after a change once more, in-process on that X display
#     (QT_QPA_PLATFORM=xcb: painting goes to the X server), "under X";
#   - the start and RefreshAllViews on the ten times larger file;
#   - the check of every page of both files (bench_damagecheck), and the
#     longest turn of the event loop while it runs after the start;
#   - beside them, bench_views' two-view RefreshAllViews, labelled as such.
# Without a display everything but the real executable's start runs
# offscreen. Slow code cannot hold the run up for long: each program has a
# time limit and a figure it could not print is shown as not met.
set -uo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$repo/build"
runs=5
while [ $# -gt 0 ]; do
    case "$1" in
    --runs) runs=$2; shift 2 ;;
    --build) build=$(realpath -m "$2"); shift 2 ;;
    *) echo "usage: bash bench/run-all.sh [--runs N] [--build DIR]" >&2; exit 2 ;;
    esac
done

say() { printf '%s\n' "$*" >&2; }

# ---- build -----------------------------------------------------------------------
if [ ! -f "$build/build.ninja" ]; then
    launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null || exit 1
fi
say "building the programs and benchmarks…"
cmake --build "$build" -j4 --target Dayloom dl_datagen bench_startup bench_speed bench_views bench_damagecheck >/dev/null ||
    { say "the build failed"; exit 1; }
bin="$build/bin"

tmp=$(mktemp -d "${TMPDIR:-/tmp}/dayloom-bench.XXXXXX")
# What a program stopped by its time limit leaves behind goes with the rest.
export TMPDIR="$tmp"
xvfb_pid=""
xdisplay=""  # the X display the real executable ran on
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
rows="$tmp/rows"
: >"$rows"

# ---- data files --------------------------------------------------------------------
say "writing the ten-year data file and one ten times larger…"
"$bin/dl_datagen" "$tmp/x1" >"$tmp/x1.log" || exit 1
"$bin/dl_datagen" "$tmp/x10" --scale 10 >"$tmp/x10.log" || exit 1

# Runs a benchmark program with a time limit; its figure lines go to the
# table. For each "name=target" given before "--" that it did not print (it
# failed or ran out of time), a row says so.
run_bench() {
    local limit=$1 tag=$2
    shift 2
    local expected=()
    while [ "$1" != "--" ]; do expected+=("$1"); shift; done
    shift
    local out="$tmp/$tag.out" rc=0
    timeout -k 5 "$limit" "$@" >"$out" 2>"$tmp/$tag.err" || rc=$?
    grep -F ' | ' "$out" >>"$rows"
    local why="failed (exit $rc)"
    [ "$rc" = 124 ] && why="did not finish within $limit s"
    if [ "$rc" != 0 ]; then
        say "$tag: $why; its last messages:"
        tail -n 5 "$tmp/$tag.err" >&2
    fi
    local e name target
    for e in "${expected[@]}"; do
        name=${e%=*}
        target=${e##*=}
        awk -F' [|] ' -v n="$name" '{ sub(/ +$/, "", $1) } $1 == n { found = 1 } END { exit !found }' "$out" ||
            printf '%s | - | %s | NOT MET | %s\n' "$name" "$target" "$why" >>"$rows"
    done
    return 0
}

# ---- the start, in-process ---------------------------------------------------------
say "the start, in-process ($runs runs)…"
for i in $(seq 1 "$runs"); do
    run_bench 120 "startup$i" "start to main window shown, in-process=≤ 500 ms" -- "$bin/bench_startup" "$tmp/x1"
done

# ---- the start of the real executable ------------------------------------------
have() { command -v "$1" >/dev/null 2>&1; }
install_tools() {
    [ "$(id -u)" = 0 ] && have apt-get || return 0
    say "installing $* …"
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null 2>&1 ||
        { apt-get update -qq >/dev/null 2>&1 && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$@" >/dev/null 2>&1; }
    return 0
}

real_start() {
    local display=${DISPLAY:-} missing=()
    have xdotool || missing+=(xdotool)
    [ -z "$display" ] && ! have Xvfb && missing+=(xvfb)
    [ ${#missing[@]} -gt 0 ] && install_tools "${missing[@]}"
    if ! have xdotool || { [ -z "$display" ] && ! have Xvfb; }; then
        echo "no display and no Xvfb/xdotool" >"$tmp/real.why"
        return 1
    fi
    if [ -z "$display" ]; then
        Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/xvfb.fd" >/dev/null 2>"$tmp/xvfb.err" &
        xvfb_pid=$!
        for _ in $(seq 1 100); do [ -s "$tmp/xvfb.fd" ] && break; sleep 0.1; done
        [ -s "$tmp/xvfb.fd" ] || { echo "Xvfb did not start" >"$tmp/real.why"; return 1; }
        display=":$(head -n 1 "$tmp/xvfb.fd")"
    fi
    xdisplay=$display

    # The program keeps its data beside itself: a copy of the installed
    # layout, with the ten-year file, in a folder of its own.
    local prog="$tmp/real"
    mkdir -p "$prog/data"
    cp "$bin/Dayloom" "$bin"/lib*.so "$bin"/*.emp "$prog/" || return 1
    [ -f "$bin/install.ini" ] && cp "$bin/install.ini" "$prog/"
    cp "$tmp/x1/data/DLData.gmd" "$prog/data/" || return 1
    local timer=()
    have /usr/bin/time && timer=(/usr/bin/time -f %M -o)

    local i
    for i in $(seq 1 "$runs"); do
        # Its own settings store and run folder each time.
        local home="$tmp/real-home$i"
        mkdir -p "$home/config" "$home/run"
        chmod 700 "$home/run"
        local rss="$tmp/real.rss$i"
        local begin now shown=""
        begin=$(date +%s%N)
        if [ ${#timer[@]} -gt 0 ]; then
            env -u QT_QPA_PLATFORM DISPLAY="$display" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
                "${timer[@]}" "$rss" "$prog/Dayloom" >"$tmp/real$i.out" 2>&1 &
        else
            env -u QT_QPA_PLATFORM DISPLAY="$display" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run" \
                "$prog/Dayloom" >"$tmp/real$i.out" 2>&1 &
        fi
        local pid=$!
        while :; do
            if DISPLAY="$display" xdotool search --onlyvisible --name '^Dayloom V' >/dev/null 2>&1; then
                shown=$(date +%s%N)
                break
            fi
            kill -0 "$pid" 2>/dev/null || break
            now=$(date +%s%N)
            [ $(((now - begin) / 1000000000)) -ge 60 ] && break
            sleep 0.005
        done
        # End the program (the child of the timer, when there is one).
        local target=$pid child
        if [ ${#timer[@]} -gt 0 ]; then
            child=$(ps -o pid= --ppid "$pid" | tr -d ' ')
            [ -n "$child" ] && target=$child
        fi
        kill "$target" 2>/dev/null
        wait "$pid" 2>/dev/null
        if [ -z "$shown" ]; then
            echo "the main window did not show (run $i): $(tail -n 3 "$tmp/real$i.out" | tr '\n' ' ')" >"$tmp/real.why"
            return 1
        fi
        awk -v ms="$(((shown - begin) / 1000))" 'BEGIN { printf "start to main window shown, real executable under X | %.1f ms | ≤ 500 ms | - | window mapped, seen by xdotool\n", ms / 1000 }' >>"$rows"
        if [ -s "$rss" ]; then
            awk -v kib="$(tail -n 1 "$rss")" 'BEGIN { printf "peak resident memory of the start, real executable | %.1f MiB | - | - | /usr/bin/time, ended once its window showed\n", kib / 1024 }' >>"$rows"
        fi
    done
    return 0
}
say "the start of build/bin/Dayloom under X ($runs runs)…"
if ! real_start; then
    printf '%s | - | ≤ 500 ms | NOT MET | not measured: %s\n' "start to main window shown, real executable under X" \
        "$(cat "$tmp/real.why" 2>/dev/null)" >>"$rows"
fi

# ---- the catch-up after a change, painted on the X display -------------------------
if [ -n "$xdisplay" ]; then
    say "the catch-up after a change, under X…"
    mkdir -p "$tmp/x-run"
    chmod 700 "$tmp/x-run"
    run_bench 120 speedx \
        "under X: after the start: longest event-loop turn until every view has had its first fill=≤ 50 ms" \
        "under X: catch-up after a change: longest event-loop turn=≤ 50 ms" \
        "under X: catch-up after a change: a tab clicked, painted=≤ 100 ms" \
        -- env QT_QPA_PLATFORM=xcb DISPLAY="$xdisplay" XDG_RUNTIME_DIR="$tmp/x-run" "$bin/bench_speed" "$tmp/x1" --catch-up
fi
[ -n "$xvfb_pid" ] && { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; xvfb_pid=""; }

# ---- at rest: the real executable left alone -------------------------------------
# Its own X server, window manager and session bus (bench/atrest.py).
say "at rest: the real executable in each view, the mouse outside and over a control…"
atrest_missing=()
have Xvfb || atrest_missing+=(xvfb)
have openbox || atrest_missing+=(openbox)
have xdotool || atrest_missing+=(xdotool)
have dbus-launch || atrest_missing+=(dbus-x11)
[ -x /usr/libexec/at-spi-bus-launcher ] || atrest_missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || atrest_missing+=(python3-pyatspi)
[ ${#atrest_missing[@]} -gt 0 ] && install_tools "${atrest_missing[@]}"
atrest_rows=()
for key in F1 F2 F3 F4 F5 F6 F7 F8 F9 F10; do
    for place in "mouse outside the window" "mouse resting over a control"; do
        for who in Dayloom "X server"; do
            atrest_rows+=("at rest, $key view, $place: $who=≤ 10 cs")
        done
    done
done
run_bench 900 atrest "${atrest_rows[@]}" -- /usr/bin/python3 "$repo/bench/atrest.py" "$bin" "$tmp/x1"

# ---- with every view loaded ----------------------------------------------------------
say "with every view loaded, on the ten-year file…"
run_bench 300 speed \
    "after the start: longest event-loop turn until every view has had its first fill=≤ 50 ms" \
    "RefreshAllViews, every view loaded=≤ 100 ms" \
    "save a new next action (frmActionPop) until the lists show it=≤ 100 ms" \
    "tick a row done in the next-action view=≤ 50 ms" \
    "catch-up after a change: longest event-loop turn=≤ 50 ms" \
    "catch-up after a change: a tab clicked, painted=≤ 100 ms" \
    "search over the nine kinds (search window)=≤ 50 ms" \
    "SetActionList fill (frmAction.lvList) growth, a row 10x / 1x=≤ 1.5 x" \
    "SetNextAction fill (frmHome.lvNA) growth, a row 10x / 1x=≤ 1.5 x" \
    -- "$bin/bench_speed" "$tmp/x1"

say "the start and RefreshAllViews on the ten times larger file…"
run_bench 120 speed10 \
    "10x file: start to main window shown, in-process=≤ 2000 ms" \
    "10x file: RefreshAllViews, every view loaded=≤ 300 ms" \
    -- "$bin/bench_speed" "$tmp/x10" --tenfold

say "the check of every page, on both files…"
run_bench 120 damagecheck \
    "check of every page of the data file=-" \
    "longest event-loop turn while the page check runs=≤ 50 ms" \
    -- "$bin/bench_damagecheck" "$tmp/x1"
run_bench 120 damagecheck10 \
    "10x file: check of every page of the data file=-" \
    "10x file: longest event-loop turn while the page check runs=≤ 50 ms" \
    -- "$bin/bench_damagecheck" "$tmp/x10" --tenfold

say "bench_views (two views only), for comparison…"
run_bench 120 views "RefreshAllViews, two views only (bench_views; not a target)=-" \
    -- "$bin/bench_views" "$tmp/x1" --refresh-only

# ---- the table ------------------------------------------------------------------------
echo
echo "Dayloom speed figures — $(date '+%Y-%m-%d %H:%M'), $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg)"
echo "ten-year file: $(grep -o '([^)]*)' "$tmp/x1.log")"
echo "10x file:      $(grep -o '([^)]*)' "$tmp/x10.log")"
awk -F' [|] ' '
function trim(s) { gsub(/^ +| +$/, "", s); return s }
{
    name = trim($1)
    if (!(name in count)) { order[++n] = name; count[name] = 0 }
    split(trim($2), vu, " ")
    target[name] = trim($3)
    if (vu[1] == "-") { failed[name] = trim($5); next }
    note[name] = trim($5)
    unit[name] = vu[2]
    values[name, ++count[name]] = vu[1] + 0
}
END {
    printf "%-62s %13s  %-12s %-8s %s\n", "figure", "measured", "target", "", "note"
    for (i = 1; i <= n; ++i) {
        k = order[i]; c = count[k]
        tw = (index(target[k], "≤") ? 14 : 12)
        if (c == 0) { printf "%-62s %13s  %-" tw "s %-8s %s\n", k, "-", target[k], "NOT MET", failed[k]; continue }
        for (a = 1; a <= c; ++a) v[a] = values[k, a]
        for (a = 1; a <= c; ++a) for (b = a + 1; b <= c; ++b) if (v[b] < v[a]) { t = v[a]; v[a] = v[b]; v[b] = t }
        m = v[int((c + 1) / 2)]
        if (c % 2 == 0) m = (v[c / 2] + v[c / 2 + 1]) / 2
        verdict = "-"
        if (match(target[k], /[0-9.]+/)) verdict = (m <= substr(target[k], RSTART, RLENGTH) + 0) ? "met" : "NOT MET"
        text = (c > 1) ? sprintf("median of %d runs", c) : note[k]
        if (k in failed) { verdict = "NOT MET"; text = text "; a run " failed[k] }
        printf "%-62s %9.1f %-3s  %-" tw "s %-8s %s\n", k, m, unit[k], target[k], verdict, text
        if (verdict == "met") ++nmet
    }
    for (i = 1; i <= n; ++i) if (target[order[i]] != "-") ++targets
    printf "\n%d of %d targets met\n", nmet, targets
}' "$rows"
