#!/bin/sh
# Makes the microbe hunt's voices and effects with Debian's espeak-ng and sox:
#   content/Resources/Sounds/MultiLanguage/<Language>/MH_*.ogg   the choice, the warning and each
#                                                               hunter's lines per situation
#   content/Resources/Sounds/NonLanguage/MH_*.ogg                the shot, the catch, the stun, the pick-up
# The files are committed; run this again only to change them (Ogg files carry a random stream
# serial, so their bytes differ from run to run).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
sounds="$root/content/Resources/Sounds"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# voice LANGUAGE-FOLDER ESPEAK-VOICE PITCH NAME TEXT
voice() {
    mkdir -p "$sounds/MultiLanguage/$1"
    espeak-ng -v "$2" -w "$work/v.wav" -s 150 -p "$3" "$5"
    sox "$work/v.wav" -r 22050 -c 1 -C 2 "$sounds/MultiLanguage/$1/$4.ogg" norm -1 pad 0.05 0.15
}

lines() {  # LANGUAGE-FOLDER ESPEAK-VOICE then the texts in a fixed order
    folder=$1 v=$2
    shift 2
    voice "$folder" "$v" 55 MH_ChooseHunter "$1"
    voice "$folder" "$v" 70 MH_Warn "$2"
    for hunter in Dravo Qub; do
        if [ "$hunter" = Dravo ]; then p=40; else p=80; fi
        voice "$folder" "$v" $p "MH_${hunter}_Capture1" "$3"
        voice "$folder" "$v" $p "MH_${hunter}_Capture2" "$4"
        voice "$folder" "$v" $p "MH_${hunter}_Target1" "$5"
        voice "$folder" "$v" $p "MH_${hunter}_Target2" "$6"
        voice "$folder" "$v" $p "MH_${hunter}_Move" "$7"
        voice "$folder" "$v" $p "MH_${hunter}_Attack" "$8"
        voice "$folder" "$v" $p "MH_${hunter}_Intro" "$9"
    done
}

lines English en-us \
    "Who will hunt the microbes? Choose your hunter!" \
    "Oh no! The microbes are stealing the teeth!" \
    "Got you!" "One more caught!" \
    "I see a microbe!" "There it is!" \
    "Move the stick to run!" "Press the big button to catch it!" \
    "Let's catch them all!"
lines Russian ru \
    "Кто будет ловить микробов? Выбери охотника!" \
    "Ой! Микробы крадут зубы!" \
    "Попался!" "Ещё один пойман!" \
    "Вижу микроба!" "Вот он!" \
    "Двигай джойстик, чтобы бежать!" "Нажми большую кнопку, чтобы поймать!" \
    "Поймаем их всех!"

fx="$sounds/NonLanguage"
sox -n -r 22050 -c 1 -C 2 "$fx/MH_Shot.ogg" synth 0.18 sine 900-1600 fade q 0.005 0.18 0.1 norm -3
sox -n -r 22050 -c 1 "$work/a.wav" synth 0.12 sine 523.25 fade q 0.005 0.12 0.08
sox -n -r 22050 -c 1 "$work/b.wav" synth 0.2 sine 783.99 fade q 0.005 0.2 0.15
sox "$work/a.wav" "$work/b.wav" -C 2 "$fx/MH_Catch.ogg" norm -2
sox -n -r 22050 -c 1 -C 2 "$fx/MH_Stun.ogg" synth 0.35 sine 300-120 tremolo 18 80 fade q 0.005 0.35 0.2 norm -3
sox -n -r 22050 -c 1 -C 2 "$fx/MH_PickUp.ogg" synth 0.15 sine 1046.5-1568 fade q 0.005 0.15 0.1 norm -3
