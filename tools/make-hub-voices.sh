#!/bin/sh
# Makes the hub's voice lines (main menu greeting, map and reception intros, the map's hint
# and diploma) in English and Russian with Debian's espeak-ng and sox, into
# content/Resources/Sounds/MultiLanguage/<Language>/. The clips are committed; run this again
# only to change a line.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
voices="$root/content/Resources/Sounds/MultiLanguage"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

say() {  # say LANGUAGE VOICE NAME TEXT
    mkdir -p "$voices/$1"
    espeak-ng -v "$2" -w "$work/line.wav" -s 150 -p 62 "$4"
    sox "$work/line.wav" -r 22050 -c 1 -C 2 "$voices/$1/$3.ogg" norm -1 pad 0.05 0.2
}

say English en-us MainMenuHello "Hi there! Welcome to our dentist clinic! Press Play to start."
say Russian ru MainMenuHello "Привет! Добро пожаловать в нашу стоматологическую клинику! Нажми Играть."
say English en-us MapIntro "This is our little town. Let's go to the clinic and meet the first patients!"
say Russian ru MapIntro "Это наш маленький город. Пойдём в клинику и встретим первых пациентов!"
say English en-us ReceptionIntro "Here is our reception. Patients come here every day. Now pick a level on the map!"
say Russian ru ReceptionIntro "Это наша приёмная. Сюда каждый день приходят пациенты. А теперь выбери уровень на карте!"
say English en-us MapChooseLevel "Tap the shining level to play!"
say Russian ru MapChooseLevel "Нажми на сияющий уровень, чтобы играть!"
say English en-us MapDiploma "Well done! You finished every level and earned your diploma!"
say Russian ru MapDiploma "Молодец! Ты прошёл все уровни и получил диплом!"
