#!/usr/bin/env bash
# Speed of the emulated PC and its host, measured on whole runs:
#  - headless with a trace (--headless --trace /dev/null), for vgatest, each
#    program that is built, and the whole show: frames per second of host
#    time, the real-time factor (frames / 70.086 / seconds) and the CPU
#    seconds used (user + system, all threads);
#  - the whole show recorded to a video file, the same figures (the encoder's
#    CPU time included, as it is a child of the show);
#  - the CPU share of one core while the show plays in a window in real time
#    under a private Xvfb (user + system time of the show over wall time):
#    its first twenty seconds, and the vector part to its end.
# The hidden part runs with its start code from the build's cache and a key
# after twenty seconds of emulated time.
# Aims: the whole show headless with trace at >= 150x real time; a recording
# bounded by the encoder; < 5 % of one core in a window.
# Usage: bench/host_bench.sh [BUILD_DIR]
set -euo pipefail

build=${1:-build}
show="$build/show/show"
[ -x "$show" ] || { echo "no $show: build first (make bench)" >&2; exit 1; }
work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

known=$("$show" --help | sed -n 's/^Programs in this build://p')
now() { date +%s.%N; }
start_code=$(sed -n 's/^MANDEL_START_CODE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
twenty_seconds=1402

# timed LABEL FRAMES ARGS...: one run of the show, its wall and CPU time.
timed() {
    local label=$1 frames=$2; shift 2
    local start end cpu
    start=$(now)
    # bash's `times` after the child gives the children's user and system time.
    cpu=$( ("$show" "$@" >/dev/null 2>&1 || true; times) | tail -1)
    end=$(now)
    awk -v l="$label" -v f="$frames" -v s="$start" -v e="$end" -v c="$cpu" '
        function sec(t,  m) { split(t, m, "m"); return m[1] * 60 + m[2] }
        BEGIN {
            split(c, p, " "); used = sec(p[1]) + sec(p[3]); t = e - s
            printf "%-10s %7d frames %7.2f s %8.0f fps %7.1fx real time %7.2f s CPU\n",
                   l, f, t, f / t, f / 70.086 / t, used }'
}

# headless LABEL ARGS...: one run counting frames, one timed run.
headless() {
    local label=$1; shift
    "$show" --headless --trace "$work/count" "$@" >/dev/null 2>&1 || true
    timed "$label" "$(grep -vc '^#' "$work/count")" --headless --trace /dev/null "$@"
}

echo "== headless, trace to /dev/null"
show_programs=()
for p in $known; do
    case $p in
        mandel)
            [ -n "$start_code" ] || { echo "mandel: no start code in $build/CMakeCache.txt"; continue; }
            headless "$p" --key $twenty_seconds "$p" "$start_code" ;;
        *) headless "$p" "$p" ;;
    esac
    case $p in tunnel|picshow|vectors|endscroll) show_programs+=("$p") ;; esac
done
if [ ${#show_programs[@]} -gt 0 ]; then
    headless "show" # the whole show: its programs in order, on one machine
    echo "aim: whole show >= 150x real time"
    if command -v ffmpeg >/dev/null; then
        echo "== the whole show recorded"
        timed "record" "$(grep -vc '^#' "$work/count")" --record "$work/show.mkv"
    fi
fi

echo "== in a window under Xvfb, real time"
if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: skipped"
    exit 0
fi
n=120
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
ticks=$(getconf CLK_TCK)
xvfb_cpu() { awk '{ print $14 + $15 }' "/proc/$xvfb_pid/stat"; }
# window LABEL FRAMES ARGS...: the show's and Xvfb's CPU share over a run.
window() {
    local label=$1 frames=$2; shift 2
    local x0 x1 start end cpu
    x0=$(xvfb_cpu)
    start=$(now)
    cpu=$( (DISPLAY=":$n" "$show" --max-frames "$frames" "$@" >/dev/null 2>&1; times) | tail -1)
    end=$(now)
    x1=$(xvfb_cpu)
    awk -v l="$label" -v c="$cpu" -v s="$start" -v e="$end" -v x0="$x0" -v x1="$x1" \
        -v hz="$ticks" -v f="$frames" 'function sec(t,  m) { split(t, m, "m"); return m[1] * 60 + m[2] }
        BEGIN {
            split(c, p, " "); used = sec(p[1]) + sec(p[3]); wall = e - s
            printf "%-10s %d frames in %.2f s: show %.1f %% of one core, Xvfb %.1f %%\n",
                   l, f, wall, 100 * used / wall, 100 * (x1 - x0) / hz / wall
        }'
}
if [ ${#show_programs[@]} -gt 0 ]; then
    window "show" 1400  # its first twenty seconds
else
    window "${known%% *}" 1400 "${known%% *}"
fi
# The vector part to its end: the tile scene's and the dot cloud's frames too.
case " $known " in *" vectors "*) window "vectors" 3780 vectors ;; esac
echo "aim: show < 5 % of one core"
