#!/bin/sh
# Makes the reception errands' voices with Debian's espeak-ng and sox:
#   content/Resources/Sounds/MultiLanguage/<Language>/Errand*.ogg, Toilet*.ogg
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
    voice "$folder" "$v" 65 ErrandWater "$1"
    voice "$folder" "$v" 65 ErrandDrink "$2"
    voice "$folder" "$v" 65 ErrandMedicine "$3"
    voice "$folder" "$v" 60 ErrandWaterHow "$4"
    voice "$folder" "$v" 60 ErrandDrinkHow "$5"
    voice "$folder" "$v" 60 ErrandMedicineHow "$6"
    voice "$folder" "$v" 70 ErrandThanks "$7"
    voice "$folder" "$v" 75 ToiletPhrase "$8"
    voice "$folder" "$v" 60 ToiletVoice "$9"
}

lines English en-us \
    "May I have a glass of water, please?" \
    "I would like a drink from the machine!" \
    "I need some medicine, please!" \
    "Touch the glasses, put a glass under the tap and press the blue button!" \
    "Press a button of the machine to get the drink!" \
    "Give me the box from my bubble!" \
    "Thank you very much!" \
    "Oh dear, I really need the toilet!" \
    "Tap the visitor to show the way to the toilet!"

lines Russian ru \
    "Можно мне стакан воды, пожалуйста?" \
    "Я хочу напиток из автомата!" \
    "Мне нужно лекарство, пожалуйста!" \
    "Коснись стаканов, поставь стакан под кран и нажми синюю кнопку!" \
    "Нажми кнопку автомата, чтобы получить напиток!" \
    "Дай мне коробочку из облачка!" \
    "Большое спасибо!" \
    "Ой, мне очень нужно в туалет!" \
    "Нажми на посетителя, чтобы показать дорогу в туалет!"
