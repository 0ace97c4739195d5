#!/bin/sh
# Makes the hub's voice lines (main menu greeting, map and reception intros, the map's hint,
# diploma and the waiting room's patients) in English and Russian with Debian's espeak-ng and sox, into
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
say English en-us ReceptionIntro "Hello, doctor! Welcome to the reception of our clinic. Patients will wait for you here. Now pick a level on the map!"
say Russian ru ReceptionIntro "Здравствуй, доктор! Добро пожаловать в приёмную нашей клиники. Здесь тебя будут ждать пациенты. А теперь выбери уровень на карте!"
say English en-us MapChooseLevel "Tap the shining level to play!"
say Russian ru MapChooseLevel "Нажми на сияющий уровень, чтобы играть!"
say English en-us MapDiploma "Well done! You finished every level and earned your diploma!"
say Russian ru MapDiploma "Молодец! Ты прошёл все уровни и получил диплом!"
say English en-us MapGoToClinic "Now go to the clinic. A surprise is waiting for you there!"
say Russian ru MapGoToClinic "А теперь иди в клинику. Там тебя ждёт сюрприз!"

# The reception's certificate: shown big the first time after the map is done, then the doctor's word.
say English en-us CertificateFirst "Hooray! You finished every level of the map. This certificate says you are a real dentist!"
say Russian ru CertificateFirst "Ура! Ты прошёл все уровни на карте. Этот сертификат говорит, что ты настоящий стоматолог!"
say English en-us CertificateHost "I am so proud of you, doctor! Your certificate will hang right here on the wall."
say Russian ru CertificateHost "Я так горжусь тобой, доктор! Твой сертификат будет висеть здесь, на стене."

# The waiting room: what the waiting patients murmur, and the wrong-place line.
say English en-us ep-zu-17 "Is it my turn yet?"
say Russian ru ep-zu-17 "Уже моя очередь?"
say English en-us ep-zu-45 "My tooth hurts a tiny bit."
say Russian ru ep-zu-45 "У меня чуть-чуть болит зубик."
say English en-us ep-ji-1 "I brushed my teeth this morning!"
say Russian ru ep-ji-1 "Я сегодня утром почистил зубы!"
say English en-us ep-ji-45 "The doctor here is so kind."
say Russian ru ep-ji-45 "Доктор здесь такой добрый."
say English en-us ep-mh-45 "I am not scared at all!"
say Russian ru ep-mh-45 "Мне совсем не страшно!"
say English en-us WaitingWrongPlace "Hmm, not there. Look at the cloud!"
say Russian ru WaitingWrongPlace "Хм, не туда. Посмотри на облачко!"
