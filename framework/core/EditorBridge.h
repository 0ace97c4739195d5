#pragma once
// The one seam to the authoring editor. Every question only the editor could answer goes
// through here; this build has no editor, so each answer is fixed and the rest of the game
// is written against these answers.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Platform.h"
#include "engine/core/Routine.h"

namespace Vorn::Utility {

class EditorBridge {
public:
    static bool isEditor() { return false; }
    static bool isPlaying() { return true; }
    // Editor-only switches: always their default here.
    static bool GetBoolEditorPrefs(std::string_view /*key*/, bool defaultValue) { return defaultValue; }
    // False: the action is not taken over, the caller runs it its own way.
    static bool DelayCallIfNotPlaying(const std::function<void()>& /*action*/) { return false; }
    static bool StartCoroutineIfNotPlaying(Engine::Routine& /*routine*/) { return false; }
    static bool DisplayDialog(std::string_view /*title*/, std::string_view /*message*/, std::string_view /*ok*/,
                              std::string_view /*cancel*/) {
        return false;
    }
    // No editor asset database: nothing is found.
    template <class T>
    static std::shared_ptr<T> LoadAssetAtPathOrFindType(std::string_view /*path*/) {
        return nullptr;
    }
    template <class T>
    static void SaveAsset(const T& /*asset*/, std::string_view /*path*/) {}
    static Engine::PlatformKind GetTargetPlatform() { return Engine::Platform::Kind(); }
    // The running application's identifier, whatever platform is asked.
    static std::string GetApplicationBundle(Engine::PlatformKind /*platform*/) { return Engine::Platform::ApplicationId(); }
};

}  // namespace Vorn::Utility
