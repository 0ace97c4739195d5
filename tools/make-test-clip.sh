#!/bin/sh
# Makes the video test clips with Debian's ffmpeg:
#   tests/data/video/clip.mp4    2 s, 160x120, 25 fps test pattern, 440 Hz tone, H.264 (or MPEG-4) + AAC
#   tests/data/video/broken.mp4  the same clip cut short, so that it cannot be opened
# The clips are committed; run this again only to change them.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/tests/data/video"
mkdir -p "$out"

if ffmpeg -hide_banner -encoders 2>/dev/null | grep -q ' libx264 '; then
    video="-c:v libx264 -preset veryslow -crf 30 -pix_fmt yuv420p"
else
    video="-c:v mpeg4 -q:v 8 -pix_fmt yuv420p"
fi

# -fflags +bitexact and -map_metadata -1 keep the file identical from run to run.
# No +faststart: the index stays at the end, so a cut-off copy lacks it (that is broken.mp4).
# shellcheck disable=SC2086
ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "testsrc=size=160x120:rate=25:duration=2" \
    -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=2" \
    $video -g 25 \
    -c:a aac -b:a 48k -ac 1 \
    -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact \
    -t 2 "$out/clip.mp4"

size=$(wc -c < "$out/clip.mp4")
if [ "$size" -ge 153600 ]; then
    echo "make-test-clip: clip.mp4 is $size bytes, over the 150 KB budget" >&2
    exit 1
fi
head -c $((size / 2)) "$out/clip.mp4" > "$out/broken.mp4"
echo "make-test-clip: clip.mp4 $size bytes, broken.mp4 $((size / 2)) bytes"
