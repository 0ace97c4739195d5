#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang into build/fuzz and runs each for SECONDS,
# seeded from content/ and tests/data. Fails on any crash, sanitizer report, leak or hang;
# the input that did it is left in build/fuzz/findings/<target>/.
#   tools/fuzz.sh [SECONDS] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
jobs=${2:-$(nproc)}
dir=build/fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDENTIST_FUZZ=ON \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" >/dev/null
fi
cmake --build "$dir" --target fuzzers -j "$jobs"

# Seed corpora: the project's own files of each kind.
corpus=$dir/corpus
rm -rf "$corpus"
mkdir -p "$corpus"/{json_reader,preference_file,bundle_manifest,bundle_archive,remote_values}
find content tests/data -name '*.json' -size -64k -print0 | xargs -0 -I{} sh -c 'cp "{}" "$0/$(echo "{}" | tr / _)"' "$corpus/json_reader"
printf '{"version": 1, "values": {"Name": {"type": "string", "value": "Ok"}, "Round": {"type": "int", "value": 3}}}' \
    >"$corpus/preference_file/prefs.json"
cp "$corpus/json_reader/"* "$corpus/preference_file/" 2>/dev/null || true
printf '{"format": 1, "bundles": {"voice_en": {"hash": "0123456789abcdef0123456789abcdef", "size": 10, "sha256": "%064d"}}}' 0 \
    >"$corpus/bundle_manifest/manifest.json"
printf '{"values": {"ads_interval": 40, "show_rate_me": true, "greeting": "Hi", "nested": {"a": [1]}}, "settings": {"MinLevelForAds": 3}}' \
    >"$corpus/remote_values/remote-config.json"
python3 - "$corpus/bundle_archive/voice_en.bundle" <<'PY'
import json, sys, zipfile
with zipfile.ZipFile(sys.argv[1], "w") as z:
    z.writestr("bundle.json", json.dumps({"format": 1, "name": "voice_en",
        "assets": [{"name": "hello", "type": "AudioClip", "path": "hello.ogg"}]}))
    z.writestr("hello.ogg", b"OggS" + bytes(60))
PY

total_failed=0
for target in json_reader preference_file bundle_manifest bundle_archive remote_values; do
    findings=$dir/findings/$target
    mkdir -p "$findings" "$dir/scratch/$target"
    log=$dir/$target.log
    if ASAN_OPTIONS=detect_leaks=1 "$dir/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len=65536 -artifact_prefix="$findings/" -print_final_stats=1 "$dir/scratch/$target" "$corpus/$target" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
        echo "fuzz: $target: ${runs:-?} executions in ${seconds} s, nothing found"
    else
        echo "fuzz: $target FAILED; the input is in $findings/" >&2
        grep -E -m 30 'ERROR|SUMMARY|runtime error|Test unit written|==[0-9]+==' "$log" >&2 || tail -30 "$log" >&2
        total_failed=1
    fi
done
exit $total_failed
