#!/usr/bin/env bash
# Random-input soak: `dentist --monkey SEED` over the normal boot and every scene of the build
# list, under the sanitizer build, in parallel; then the long kill-during-save test.
#   tools/soak.sh BUILD_DIR [FRAMES_PER_START] [SEED] [KILL_ROUNDS]
# A run that ends early (the monkey found the quit button) goes on from a fresh start with the
# next seed until the start has had its frames. Fails on any sanitizer report, error line,
# hang (the monkey's watchdog) or non-zero exit; prints the seed to replay it with.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/soak.sh BUILD_DIR [FRAMES_PER_START] [SEED] [KILL_ROUNDS]}
frames=${2:-20000}
seed=${3:-$(date +%s)}
kill_rounds=${4:-1000}
dentist="$build/app/dentist"
[ -x "$dentist" ] || { echo "soak: no $dentist; build first" >&2; exit 2; }
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

scenes=$(python3 -c 'import json; print(" ".join(json.load(open("content/Scenes/build.json"))["scenes"]))')
# The video scene plays what its caller queued: opened alone it says so (an error line) and goes
# back to the first scene, so the soak reaches it through the menu's video button instead.
caller_only=" VideoPlayer "
starts="boot"
for scene in $scenes; do
    case "$caller_only" in *" $scene "*) ;; *) starts="$starts $scene" ;; esac
done

# One start: runs until it has had $frames frames; prints "<frames done>" or fails.
soak_start() {
    local start=$1 index=$2 done=0 run=0 s out
    while [ "$done" -lt "$frames" ]; do
        s=$((seed + index * 1000 + run))
        out="$logs/$start-$run.log"
        local args=(--headless --fixed-dt --frames $((frames - done)) --monkey "$s")
        [ "$start" = boot ] || args+=(--scene "$start")
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1 \
            timeout 3600 "$dentist" "${args[@]}" >"$out" 2>&1
        local rc=$?
        local ran
        ran=$(sed -n 's/.*dentist: stopped after \([0-9]*\) frames.*/\1/p' "$out" | tail -1)
        if [ $rc -ne 0 ] || grep -qE 'AddressSanitizer|LeakSanitizer|runtime error:|\[(Error|Exception)\]' "$out"; then
            echo "soak: FAILED from '$start' with seed $s (exit $rc); replay: $dentist ${args[*]}" >&2
            grep -E -m 20 'AddressSanitizer|LeakSanitizer|runtime error:|\[(Error|Exception)\]|monkey:|^  frame' "$out" >&2
            return 1
        fi
        done=$((done + ${ran:-0}))
        run=$((run + 1))
        [ "${ran:-0}" -gt 0 ] || { echo "soak: '$start' ran no frame with seed $s" >&2; return 1; }
    done
    echo "$done" >"$logs/$start.frames"
}

echo "soak: $frames frames from each of: $starts (seed $seed)"
pids=()
index=0
for start in $starts; do
    soak_start "$start" "$index" &
    pids+=($!)
    index=$((index + 1))
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
total=0
for start in $starts; do
    [ -f "$logs/$start.frames" ] && total=$((total + $(cat "$logs/$start.frames")))
done
echo "soak: $total frames soaked"
[ $failed -eq 0 ] || exit 1

if [ "$kill_rounds" -gt 0 ]; then
    echo "soak: $kill_rounds kills during saves"
    DENTIST_KILL_ROUNDS=$kill_rounds "$build/tests/test_engine_core" \
        --gtest_filter='FilePrefsStoreTest.KilledWhileSavingLeavesACompleteSave' >"$logs/kill.log" 2>&1 || {
        tail -30 "$logs/kill.log" >&2
        exit 1
    }
fi
echo "soak: passed"
