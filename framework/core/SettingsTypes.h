#pragma once
// Small value types the settings record stores; their behaviour belongs to the subsystems
// that read them (scene transitions, text tables, audio groups).
#include <cstdint>
#include <string>

namespace Vorn {

// Format of the text tables (the settings' `locale_text_format`).
enum class TextFormat : uint8_t {
    none = 0,
    JsonSingleRoot = 1,
    XmlSingleRoot = 2,
    Obsolete = 3,
    JsonSeveralRoot = 4,
    XmlSeveralRoot = 5,
};

namespace SceneManagement {
// How a scene transition fades: Default uses the settings, None means no fade (duration 0).
enum class TransitionMethod : int32_t { Default = 0, Tween = 1, None = 2 };
}  // namespace SceneManagement

namespace Audio {
// Defaults of one audio group of the audio controller, indexed FX, VOICE, MUSIC.
struct AudioGroupSettings {
    static constexpr int FX = 0;
    static constexpr int VOICE = 1;
    static constexpr int MUSIC = 2;

    bool isMusicLike = false;
    bool isSoloGroup = false;
    float volume_multiplier = 1.0f;

    // "FX", "VOICE", "MUSIC", else "Id " and the index; part of the groups' preference keys.
    static std::string GetDefaultNameGroup(int index) {
        switch (index) {
            case FX: return "FX";
            case VOICE: return "VOICE";
            case MUSIC: return "MUSIC";
            default: return "Id " + std::to_string(index);
        }
    }
};
}  // namespace Audio

}  // namespace Vorn
