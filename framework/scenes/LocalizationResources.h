#pragma once
// The storage that reads clips from the engine's resources: the language-independent clips
// of "Sounds/NonLanguage/" once at creation, the clips of one language from
// "Sounds/MultiLanguage/<Name>/" each time that language is made ready.
#include "framework/scenes/LocalizationStorage.h"

namespace Vorn::Localization {

class LocalizationResources : public LocalizationStorage {
public:
    static constexpr const char* nonlanguage_path = "Sounds/NonLanguage/";
    static constexpr const char* multilanguage_path = "Sounds/MultiLanguage/";

    LocalizationResources();

    void InitLanguage() override;
    // A language the project does not ship is refused (error line) and the loaded one is
    // announced again.
    void InitLanguage(Language language) override;
};

}  // namespace Vorn::Localization
