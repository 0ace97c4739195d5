/*
 * Gives code that stores a value and code that reads it back one spelling of the key, as
 * compile-time string views that need no instance of the struct. No store is touched here, so the
 * text is the whole contract between both sides. A preference saved under one text is not found
 * under another, so changing such a text cuts off values already saved.
 */
#pragma once
// The game's shared keys: variable buffer keys, preference keys and a few path words.
#include <string_view>

struct Constants {
    // ---- variable buffer keys (Vorn::BufferManager) ----
    static constexpr std::string_view taskKey = "SelectedTask";
    static constexpr std::string_view personKey = "SelectedPerson";
    static constexpr std::string_view nextSceneKey = "NextScene";
    static constexpr std::string_view levelObjectKey = "SelectedLevelObject";
    static constexpr std::string_view careFinishedKey = "CareFinished";
    static constexpr std::string_view ignoreNextSceneProgressKey = "IgnoreNextSceneProgress";
    static constexpr std::string_view toothWithCaries = "ToothWithCaries";
    static constexpr std::string_view numberPatients = "NumberPatients";
    // The name and the text differ here, so a search for the stored key must use the text.
    static constexpr std::string_view firstTimeMainMenuKey = "AlreadyEnterMainMenu";
    static constexpr std::string_view MICROBE_HUNTER_KEY = "ChosenCharacter";

    // ---- preference keys ----
    static constexpr std::string_view firstLaunchTimestampKey = "FirstLaunchTimestamp";
    static constexpr std::string_view firstShowCertificate = "FirstShowCertificate";
    static constexpr std::string_view firstTimeMap = "FirstTimeMap";
    static constexpr std::string_view gold = "Gold";
    static constexpr std::string_view firstTimeCabinetKey = "AlreadyEnterCabinet";
    static constexpr std::string_view personsIndexReception = "PersonsIndexReception";

    // ---- path words ----
    static constexpr std::string_view assets = "Assets";
    static constexpr std::string_view resources = "Resources";
    static constexpr std::string_view resourcesSoundsPath = "Sounds/MultiLanguage/English";
    // Written out in full, not built from the two words above, so a change to either must be
    // repeated here.
    static constexpr std::string_view resourcesPath = "Assets/Resources";
};

// Enum keys of the variable buffer.
enum class Vars {
    // The numbers are explicit, so reordering entries changes no value; a new entry needs a number
    // not yet taken.
    Scores = 0,
    HighScore = 1,
    Animal = 2,
    Cabitet = 3,
    Deseases = 4,
    BracketsType = 5,
    CariedPatientsCount = 6,
    Patient = 7,
    Brackets = 8,
};
