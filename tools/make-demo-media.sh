#!/bin/sh
# Makes the sound and the video of the engine's media demo (tests/data/scenes/MediaDemo) with
# Debian's espeak-ng, sox and ffmpeg:
#   content/Resources/Demo/Greeting.ogg  a two-note chime and a friendly "Hello there! ..." voice
#   content/Resources/Demo/SunnyDay.mp4  4 s, 320x240, 25 fps: a sunny little scene with a bouncing
#                                       "Hello!" and a plinking tune (H.264 + AAC)
# Both are committed; run this again only to change them. The video comes out byte-identical
# from run to run; the Ogg file carries a random stream serial, so its bytes differ.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/content/Resources/Demo"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# ---- the sound ----
espeak-ng -w "$work/voice.wav" -s 150 -p 60 "Hello there! Let's keep our teeth shiny!"
sox -n -r 22050 -c 1 "$work/ding.wav" synth 0.22 sine 659.25 fade q 0.005 0.22 0.18
sox -n -r 22050 -c 1 "$work/dong.wav" synth 0.35 sine 880 fade q 0.005 0.35 0.3
sox "$work/ding.wav" "$work/dong.wav" "$work/voice.wav" -r 22050 -c 1 -C 2 "$out/Greeting.ogg" norm -1 pad 0 0.2

# ---- the video ----
# A note every half second (C E G C'), each swelling and fading so the joins never click.
tune="0.35*sin(PI*mod(t,0.5)*2)*exp(-2*mod(t,0.5))*sin(2*PI*t*(523.25*lt(mod(t,2),0.5)+659.25*between(mod(t,2),0.5,0.999)+783.99*between(mod(t,2),1,1.499)+1046.5*gte(mod(t,2),1.5)))"
picture="drawbox=x=0:y=190:w=iw:h=50:color=0x7ED957:t=fill,\
drawbox=x=0:y=186:w=iw:h=6:color=0x5CC24A:t=fill,\
drawtext=fontfile=$font:text='☀':fontsize=64:fontcolor=0xFFC93C:x=238:y='10+4*sin(2*PI*t/2)',\
drawtext=fontfile=$font:text='★':fontsize=40:fontcolor=0xFF7AB6:x='mod(t*90,400)-40':y='118-34*abs(sin(PI*t*1.5))',\
drawtext=fontfile=$font:text='☺':fontsize=48:fontcolor=0xFFFFFF:borderw=2:bordercolor=0x3A7BD5:x='20+mod(t*60,240)':y='138-40*abs(sin(PI*t*2))',\
drawtext=fontfile=$font:text='Hello!':fontsize=44:fontcolor=0xFFFFFF:borderw=4:bordercolor=0x3A7BD5:x=(w-tw)/2:y='34-10*abs(sin(PI*t))'"
ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "color=c=0x9ADCFF:s=320x240:r=25:d=4" \
    -f lavfi -i "aevalsrc='$tune':s=44100:d=4" \
    -vf "$picture" \
    -c:v libx264 -preset veryslow -crf 28 -pix_fmt yuv420p -g 25 \
    -c:a aac -b:a 48k -ac 1 \
    -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact -movflags +faststart \
    -t 4 "$out/SunnyDay.mp4"

echo "make-demo-media: Greeting.ogg $(wc -c < "$out/Greeting.ogg") bytes, SunnyDay.mp4 $(wc -c < "$out/SunnyDay.mp4") bytes"
