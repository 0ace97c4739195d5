#pragma once
// The one settings record of the process. The first use loads the resource "ProjectSettings"
// (without it, a record with the defaults takes its place: not an error) and copies its
// `static_awake_initialization` into AwakeStatic; every later read returns the same record.
// Main thread only.
#include "framework/core/VornSettingsData.h"

namespace Engine {
class RectTransform;
}

namespace Vorn {

class VornSettings {
public:
    static const VornSettingsData& settings();
    // The record if it has been loaded, without loading it; null before the first use.
    static const VornSettingsData* loaded();
    // Whether downloadable content bundles are used.
    static bool AllowedAssetBundles();
    // Loads the record again, as at first use (for tests and tools that change the resources).
    static void Reload();
    // The languages the content server offers replace the authored list (the bundle manifest
    // decides them when it is asked to).
    static void SetAvailableLanguages(std::vector<Language> languages);

    // The developer menu's "Unlock progress" toggle; nothing in the game reads it yet.
    static inline bool isUnlockedProgress = false;
    // The developer menu's row for it (a Utility section, defined with the menu).
    static void AddUnlockProgressToHiddenMenu(Engine::RectTransform& parent);
};

}  // namespace Vorn
