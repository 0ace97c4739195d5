#!/bin/sh
# Makes the short clip the main menu's video button plays: content/Video/BrushTime.mp4, 3 s,
# 320x240, 25 fps, H.264 + AAC (~40 KB): a white tooth on a sky-blue ground, a toothbrush
# sweeping across it and "Brush!" bouncing above, over a three-note tune. Made with Debian's
# ffmpeg; byte-identical from run to run. Committed; run again only to change it.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/content/Video"
font=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mkdir -p "$out"

tune="0.3*sin(PI*mod(t,0.5)*2)*exp(-3*mod(t,0.5))*sin(2*PI*t*(659.25*lt(mod(t,1.5),0.5)+783.99*between(mod(t,1.5),0.5,0.999)+1046.5*gte(mod(t,1.5),1)))"
picture="drawbox=x=120:y=80:w=80:h=90:color=0xFFFFFF:t=fill,\
drawbox=x=120:y=170:w=30:h=40:color=0xFFFFFF:t=fill,\
drawbox=x=170:y=170:w=30:h=40:color=0xFFFFFF:t=fill,\
drawbox=x='60+100*abs(sin(PI*t))':y=120:w=110:h=10:color=0x3A7BD5:t=fill,\
drawbox=x='150+100*abs(sin(PI*t))':y=108:w=20:h=14:color=0x7ED957:t=fill,\
drawtext=fontfile=$font:text='Brush!':fontsize=40:fontcolor=0xFFFFFF:borderw=4:bordercolor=0x3A7BD5:x=(w-tw)/2:y='20-8*abs(sin(2*PI*t))'"
ffmpeg -hide_banner -loglevel error -y \
    -f lavfi -i "color=c=0x9ADCFF:s=320x240:r=25:d=3" \
    -f lavfi -i "aevalsrc='$tune':s=44100:d=3" \
    -vf "$picture" \
    -c:v libx264 -preset veryslow -crf 28 -pix_fmt yuv420p -g 25 \
    -c:a aac -b:a 48k -ac 1 \
    -map_metadata -1 -fflags +bitexact -flags:v +bitexact -flags:a +bitexact -movflags +faststart \
    -t 3 "$out/BrushTime.mp4"
