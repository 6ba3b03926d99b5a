#!/bin/sh
# Runs each fuzzer of a SHOW_FUZZ build for a bounded time and reports what
# it tried: run_fuzzers.sh BUILD_DIR SECONDS. Exits non-zero when one finds
# a fault (the input that shows it is saved under BUILD_DIR/fuzz-artifacts).
set -u
# The fuzzers work in a directory of their own: every path must be absolute.
build=$(cd "$1" && pwd)
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
status=0
for name in host_options png_input text_input; do
    corpus="$build/fuzz-corpus/$name"
    artifacts="$build/fuzz-artifacts"
    log="$build/fuzz-$name.log"
    mkdir -p "$corpus" "$artifacts"
    dict=""
    if [ -f "$here/$name.dict" ]; then
        dict="-dict=$here/$name.dict"
    fi
    # New inputs go to the build's corpus; the committed seeds are only read.
    "$build/tests/fuzz/${name}_fuzz" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$artifacts/$name-" $dict "$corpus" "$here/seeds/$name" >"$log" 2>&1
    rc=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")
    if [ "$rc" -eq 0 ]; then
        echo "fuzz $name: ${runs:-?} inputs in ${took:-?} s, nothing found"
    else
        echo "fuzz $name: FOUND A FAULT after ${runs:-?} inputs (exit $rc); see $log"
        grep -E '^(==[0-9]+==|SUMMARY|artifact_prefix|Test unit written)' "$log" | head -n 20
        status=1
    fi
done
exit $status
