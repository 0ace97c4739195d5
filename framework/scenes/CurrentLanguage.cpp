/*
 * Answers with the plugged-in source when there is one, otherwise with the device's language.
 */
#include "framework/scenes/CurrentLanguage.h"

#include "engine/core/Platform.h"

namespace Vorn::SceneManagement {
namespace {

// Built at first use, so SetSource works however early it is called.
std::function<Language()>& Source() {
    static std::function<Language()> source;
    return source;
}

}  // namespace

Language CurrentLanguage::Get() {
    if (auto& source = Source()) return source();
    // The game's numbers coincide with the device's for 1 to 39.
    const int device = static_cast<int>(Engine::Platform::Language());
    // Numbers outside the shared range fall back to English: 39 is kept, 0 and 40 are not.
    return device >= 1 && device <= 39 ? static_cast<Language>(device) : Language::English;
}

void CurrentLanguage::SetSource(std::function<Language()> source) { Source() = std::move(source); }

}  // namespace Vorn::SceneManagement
