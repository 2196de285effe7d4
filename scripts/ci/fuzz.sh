#!/usr/bin/env bash
# Builds the libFuzzer harnesses (clang 14, AddressSanitizer and UndefinedBehaviorSanitizer, the
# library instrumented too) in a build directory of their own, replays the committed corpus of
# each harness, then fuzzes each for a bounded time. Fails on any crash, sanitizer report, leak,
# timeout or broken invariant, and prints how many inputs ran.
#
#   scripts/ci/fuzz.sh                          from the repository root, 60 s per harness
#   FUZZ_TIME=600 scripts/ci/fuzz.sh            longer runs
#   CORVANE_BUILD_DIR=... CORVANE_BUILD_JOBS=... WORK_DIR=... scripts/ci/fuzz.sh
#
# With CORVANE_BUILD_JOBS of 2 or more the two harnesses fuzz at the same time. New inputs found go to
# $WORK_DIR/<harness>/corpus, never into the committed corpus; a crashing input lands in
# $WORK_DIR/<harness>/artifacts. Run as root, it installs its missing Debian packages first.
set -euo pipefail

cd "$(dirname "$0")/../.."
BUILD_DIR=${CORVANE_BUILD_DIR:-build-fuzz}
JOBS=${CORVANE_BUILD_JOBS:-$(nproc)}
FUZZ_TIME=${FUZZ_TIME:-60}
WORK_DIR=${WORK_DIR:-$BUILD_DIR/fuzz-work}
HARNESSES=(meshset scene)

scripts/install-packages.sh cmake clang-14 libclang-rt-14-dev

CC=clang-14 CXX=clang++-14 cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCORVANE_DRAWIT_SHARED=OFF -DCORVANE_DRAWIT_BUILD_FUZZERS=ON -DCORVANE_DRAWIT_BUILD_TESTS=OFF \
    -DCORVANE_DRAWIT_BUILD_EXAMPLES=OFF -DCORVANE_DRAWIT_BUILD_VIEWER=OFF \
    -DCORVANE_DRAWIT_BUILD_BENCHMARKS=OFF -DCORVANE_DRAWIT_INSTALL=OFF \
    -DCORVANE_DRAWIT_WARNINGS_AS_ERRORS=ON
cmake --build "$BUILD_DIR" -j "$JOBS" --target $(printf 'fuzz_%s ' "${HARNESSES[@]}")

# The hosts answer ranges too long for memory: an allocation above 2 GiB fails at once (returns
# null, so that operator new throws) instead of reserving gigabytes or stopping the process.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:max_allocation_size_mb=2048}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# Replays the committed corpus, then fuzzes; the exit status is libFuzzer's.
run_harness() {
    local name=$1
    local binary="$BUILD_DIR/tests/fuzz/fuzz_$name"
    local seeds="tests/fuzz/corpus/$name"
    local work="$WORK_DIR/$name"
    rm -rf "$work"
    mkdir -p "$work/corpus" "$work/artifacts"
    local common=(-timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1
                  "-artifact_prefix=$work/artifacts/")
    "$binary" "${common[@]}" -runs=0 "$seeds" >"$work/replay.log" 2>&1 || return 1
    "$binary" "${common[@]}" -max_total_time="$FUZZ_TIME" "$work/corpus" "$seeds" \
        >"$work/fuzz.log" 2>&1
}

declare -A status
if [ "$JOBS" -ge 2 ]; then
    declare -A pids
    for name in "${HARNESSES[@]}"; do
        run_harness "$name" &
        pids[$name]=$!
    done
    for name in "${HARNESSES[@]}"; do
        if wait "${pids[$name]}"; then status[$name]=0; else status[$name]=1; fi
    done
else
    for name in "${HARNESSES[@]}"; do
        if run_harness "$name"; then status[$name]=0; else status[$name]=1; fi
    done
fi

total=0
failed=0
for name in "${HARNESSES[@]}"; do
    work="$WORK_DIR/$name"
    runs=0
    for log in "$work/replay.log" "$work/fuzz.log"; do
        [ -f "$log" ] || continue
        n=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        runs=$((runs + ${n:-0}))
    done
    total=$((total + runs))
    artifacts=$(ls "$work/artifacts" 2>/dev/null | wc -l)
    reports=$(cat "$work"/*.log 2>/dev/null | grep -cE 'runtime error:|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|broken invariant' || true)
    if [ "${status[$name]}" -ne 0 ] || [ "$artifacts" -ne 0 ] || [ "$reports" -ne 0 ]; then
        failed=1
        echo "fuzz_$name: FAILED after $runs executions"
        for log in "$work/replay.log" "$work/fuzz.log"; do
            [ -f "$log" ] && grep -v '^#' "$log" | tail -60
        done
        for artifact in "$work"/artifacts/*; do
            [ -e "$artifact" ] && echo "reproduce: $BUILD_DIR/tests/fuzz/fuzz_$name $artifact"
        done
    else
        cov=$(grep -E '^#[0-9]+.*(DONE|INITED)' "$work/fuzz.log" | tail -1 | sed -E 's/.*(cov: [0-9]+ ft: [0-9]+).*/\1/')
        echo "fuzz_$name: $runs executions, no findings ($cov)"
    fi
done
echo "fuzz.sh: $total executions in total"
if [ "$failed" -ne 0 ]; then
    echo "fuzz.sh: a harness found a fault" >&2
    exit 1
fi
