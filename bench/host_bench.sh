#!/usr/bin/env bash
# Speed of the emulated PC and its host, measured on whole runs:
#  - headless with a trace (--headless --trace /dev/null), for vgatest, each
#    program of the show that is built, and the whole show: frames per
#    second of host time and the real-time factor (frames / 70.086 / seconds);
#  - the CPU share of one core while the show plays in a window in real time
#    under a private Xvfb (user + system time of the show over wall time).
# Aims: the whole show headless with trace at >= 40x real time; < 5 % of one
# core in a window. Usage: bench/host_bench.sh [BUILD_DIR]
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

# headless LABEL ARGS...: one run counting frames, one timed run.
headless() {
    local label=$1; shift
    "$show" --headless --trace "$work/count" "$@" >/dev/null 2>&1
    local frames
    frames=$(grep -vc '^#' "$work/count")
    local start end
    start=$(now)
    "$show" --headless --trace /dev/null "$@" >/dev/null 2>&1
    end=$(now)
    awk -v l="$label" -v f="$frames" -v s="$start" -v e="$end" 'BEGIN {
        t = e - s; printf "%-10s %7d frames %7.2f s %8.0f fps %7.1fx real time\n", l, f, t, f / t, f / 70.086 / t }'
}

echo "== headless, trace to /dev/null"
show_programs=()
for p in $known; do
    headless "$p" "$p"
    case $p in tunnel|picshow|vectors|endscroll) show_programs+=("$p") ;; esac
done
if [ ${#show_programs[@]} -gt 0 ]; then
    headless "show" # the whole show: its programs in order, on one machine
    echo "aim: whole show >= 40x real time"
fi

echo "== in a window under Xvfb, real time"
if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is not installed: skipped"
    exit 0
fi
n=120
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
ticks=$(getconf CLK_TCK)
xvfb_cpu() { awk '{ print $14 + $15 }' "/proc/$xvfb_pid/stat"; }
frames=1400  # twenty seconds
[ ${#show_programs[@]} -gt 0 ] && args=() || args=(${known%% *})
x0=$(xvfb_cpu)
start=$(now)
# bash's `times` after the child gives the children's user and system time.
cpu=$( (DISPLAY=":$n" "$show" --max-frames $frames "${args[@]}" >/dev/null 2>&1; times) | tail -1)
end=$(now)
x1=$(xvfb_cpu)
awk -v c="$cpu" -v s="$start" -v e="$end" -v x0="$x0" -v x1="$x1" -v hz="$ticks" \
    -v f="$frames" 'function sec(t,  m) { split(t, m, "m"); return m[1] * 60 + m[2] }
    BEGIN {
        split(c, p, " "); used = sec(p[1]) + sec(p[3]); wall = e - s
        printf "%d frames in %.2f s: show %.1f %% of one core, Xvfb %.1f %%\n",
               f, wall, 100 * used / wall, 100 * (x1 - x0) / hz / wall
        print "aim: show < 5 % of one core"
    }'
