#!/bin/sh
# Makes the host demo's voice with Debian's espeak-ng and sox, and its lip-sync cues:
#   content/Resources/Sounds/MultiLanguage/<Language>/HostDemoHello.ogg
#   content/Resources/Characters/DemoHost/HostDemoHello.json  (cues of the English line)
# and the two step clips the walking characters loop ("Shagi 1+zvuk", "Shagi 2+zvuk", made
# from the existing step sound). The cues follow the line's syllables: one open shape per vowel
# group, closed shapes on m/b/p, rest between words. The files are committed; run this again
# only to change them (Ogg files carry a random stream serial, so their bytes differ).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
sounds="$root/content/Resources/Sounds"
host="$root/content/Resources/Characters/DemoHost"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

line_en="Hi there! Brush your teeth and keep smiling!"
line_ru="Привет! Чисти зубки и улыбайся!"

voice() {  # FOLDER VOICE TEXT
    mkdir -p "$sounds/MultiLanguage/$1"
    espeak-ng -v "$2" -w "$work/v.wav" -s 145 -p 55 "$3"
    sox "$work/v.wav" -r 22050 -c 1 -C 2 "$sounds/MultiLanguage/$1/HostDemoHello.ogg" norm -1 pad 0.05 0.15
}
voice English en-us "$line_en"
voice Russian ru "$line_ru"

duration=$(soxi -D "$sounds/MultiLanguage/English/HostDemoHello.ogg")
python3 - "$duration" "$line_en" > "$host/HostDemoHello.json" <<'PY'
import json, re, sys
duration, text = float(sys.argv[1]), sys.argv[2]
words = re.findall(r"[A-Za-z']+", text)
shapes = {"a": "D", "e": "C", "i": "C", "o": "E", "u": "F", "y": "B"}
cues, start = [], 0.05
units = []
for w in words:
    for part in re.findall(r"[^aeiouy]*[aeiouy]+|[^aeiouy]+$", w.lower()):
        closed = part[0] in "mbp"
        vowel = re.search(r"[aeiouy]", part)
        units.append(("A" if closed else "B", shapes[vowel.group(0)] if vowel else "B"))
    units.append(None)
step = (duration - 0.2) / max(1, sum(2 if u else 1 for u in units))
t = start
cues.append({"start": 0.0, "end": round(t, 2), "value": "X"})
for u in units:
    if u is None:
        cues.append({"start": round(t, 2), "end": round(t + step, 2), "value": "X"})
        t += step
        continue
    for value in u:
        cues.append({"start": round(t, 2), "end": round(t + step, 2), "value": value})
        t += step
cues.append({"start": round(t, 2), "end": round(duration, 2), "value": "X"})
print(json.dumps({"metadata": {"soundFile": "HostDemoHello.ogg", "duration": round(duration, 2)}, "mouthCues": cues}, indent=1))
PY

for n in 1 2; do
    sox "$sounds/NonLanguage/Shagi 1.ogg" -C 2 "$sounds/NonLanguage/Shagi $n+zvuk.ogg" speed "1.0$n"
done
