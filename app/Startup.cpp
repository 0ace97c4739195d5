/*
 * Brings the game from nothing to a loaded first scene. Boot sets the content root, registers the
 * types once per process, then runs the early hooks, loads the first scene of the build list and
 * runs the late hooks. An asked scene is settled between that load and the late hooks: a name from
 * the build list is left as an override for the scene loader, and a file is loaded on the spot. A
 * failed load is logged and makes Boot return false before the late hooks run.
 */
#include "app/Startup.h"

#include <filesystem>

#include "app/Registration.h"
#include "app/demos/DemoComponents.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Log.h"
#include "engine/core/Platform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace App {
namespace {

bool OpenAskedScene(const std::string& scene) {
    if (IsSceneFilePath(scene)) {
        if (Engine::SceneManager::LoadSceneFile(ResolveProjectPath(scene))) return true;
        Engine::Log::Error("start-up: the scene file '" + scene + "' could not be loaded");
        return false;
    }
    if (!Engine::SceneManager::CanLoad(scene)) {
        Engine::Log::Error("start-up: '" + scene + "' is neither a scene of the build list " + Engine::ContentRoot() +
                           "/Scenes/build.json nor a .scene.json file");
        return false;
    }
    if (Engine::SceneManager::LoadScene(scene)) return true;
    Engine::Log::Error("start-up: the scene '" + scene + "' could not be loaded");
    return false;
}

}  // namespace

// Judged by the text alone, without looking at the disk: "a.json" and "levels/One" are files,
// "One" is a name.
bool IsSceneFilePath(const std::string& scene) {
    return scene.ends_with(".json") || scene.find('/') != std::string::npos || scene.find('\\') != std::string::npos;
}

std::string ResolveProjectPath(const std::string& path) {
    namespace fs = std::filesystem;
    // The error-code overloads report a file system error as a value instead of throwing.
    std::error_code error;
    if (path.empty() || fs::path(path).is_absolute() || fs::exists(path, error)) return path;
    fs::path content = fs::absolute(Engine::ContentRoot(), error).lexically_normal();
    // A trailing slash leaves an empty last part, and parent_path would then strip just the slash.
    // With "/game/content/" this step gives "/game/content", so the project is "/game" and
    // "tests/a.json" becomes "/game/tests/a.json".
    if (!content.has_filename()) content = content.parent_path();  // "content/"
    const fs::path project = content.parent_path();
    const fs::path there = project / path;
    return fs::exists(there, error) ? there.string() : path;
}

bool Boot(const StartupOptions& options) {
    if (!options.contentRoot.empty()) Engine::SetContentRoot(options.contentRoot);
    // Must follow SetContentRoot, as it copies the root in force at this moment.
    Engine::Platform::State().streamingAssetsPath = Engine::ContentRoot();

    auto& registry = Engine::TypeRegistry::Get();
    // Lets Boot be called again without registering the types twice; the hooks do run again.
    static bool registered = false;
    if (!registered) {
        RegisterAllTypes(registry);
        RegisterDemoTypes(registry);
        registered = true;
    }

    registry.RunStartupHooks(Engine::StartupPhase::BeforeSceneLoad);
    const std::string first = Engine::SceneManager::SceneNameAt(0);
    if (first.empty()) {
        Engine::Log::Error("start-up: the build list " + Engine::ContentRoot() + "/Scenes/build.json names no scene");
        return false;
    }
    if (!Engine::SceneManager::LoadScene(first)) {
        Engine::Log::Error("start-up: the first scene '" + first + "' could not be loaded");
        return false;
    }
    // A scene of the build list is opened by the boot's own first transition, so whatever waits
    // for that transition (texts, voices, bundles) is ready in it as in a normal start; a scene
    // file from elsewhere is loaded at once in place of the boot scene.
    Vorn::SceneManagement::SceneLoaderBase::boot_scene_override.clear();
    if (!options.scene.empty()) {
        // A name that is not in the build list falls through to OpenAskedScene, which logs the
        // reason.
        if (!IsSceneFilePath(options.scene) && Engine::SceneManager::CanLoad(options.scene))
            Vorn::SceneManagement::SceneLoaderBase::boot_scene_override = options.scene;
        else if (!OpenAskedScene(options.scene))
            return false;
    }
    registry.RunStartupHooks(Engine::StartupPhase::AfterSceneLoad);
    return true;
}

}  // namespace App
