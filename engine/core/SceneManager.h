#pragma once
// Scenes by name from content/Scenes/: the build list (build.json, index 0 = "InitScene")
// and one NAME.scene.json per scene.
//
// An asynchronous load reads, parses and checks the file over the next frames (progress
// 0.3, 0.6, 0.9), holds at 0.9 while activation is not allowed, then builds the scene in one
// frame and completes. Loads and unloads take effect in the order they were asked for; a
// load held at its gate holds the ones behind it.
//
// Activating a load, in order:
//   Single:   the scene is built silently; every other loaded scene (not the persistent
//             one) is destroyed and sceneUnloaded raised for each; the new scene becomes
//             active; Awake/OnEnable run across it in execution order; activeSceneChanged,
//             then sceneLoaded; the operation completes.
//   Additive: built silently; Awake/OnEnable; sceneLoaded; completes. The active scene stays.
// A scene that cannot load (not in the build list, no file, broken data) logs every problem
// with file and JSON path, builds nothing, and completes with HasError().
//
// Per-frame work runs from a FramePhase::AsyncOperations hook of the current runtime,
// installed on first use; events and pending operations belong to that runtime.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Event.h"
#include "engine/core/Serialization.h"

namespace Engine {

class Scene;
class Entity;

enum class LoadSceneMode { Single, Additive };

// A scene as callers hold it: a value that stays safe after the scene unloads.
struct SceneInfo {
    std::string name;
    int buildIndex = -1;  // -1 for scenes made at run time
    int handle = 0;       // 0: no scene

    bool IsValid() const { return handle != 0; }
    // The scene while it is loaded, else null.
    Scene* Get() const;
    bool IsLoaded() const { return Get() != nullptr; }
    std::vector<Entity*> RootEntities() const;

    friend bool operator==(const SceneInfo& a, const SceneInfo& b) { return a.handle == b.handle; }
};

struct SceneLoadWork;

class SceneLoadOperation final : public AsyncOperation {
public:
    SceneLoadOperation();
    ~SceneLoadOperation() override;

    // While false, the load holds at progress 0.9 with nothing built.
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    const std::string& SceneName() const { return name_; }
    LoadSceneMode Mode() const { return mode_; }
    bool HasError() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // The loaded scene once done without error.
    const SceneInfo& GetScene() const { return scene_; }

private:
    friend class SceneManager;
    std::string name_;
    int buildIndex_ = -1;
    LoadSceneMode mode_ = LoadSceneMode::Single;
    bool allowActivation_ = true;
    std::string error_;
    SceneInfo scene_;
    std::unique_ptr<SceneLoadWork> work_;
};

class SceneUnloadOperation final : public AsyncOperation {
public:
    bool HasError() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    const SceneInfo& GetScene() const { return scene_; }

private:
    friend class SceneManager;
    SceneInfo scene_;
    std::string error_;
};

class SceneManager {
public:
    // ---- the build list ----
    static int SceneCountInBuildSettings();
    static int BuildIndexOf(std::string_view name);  // -1 when not listed
    static std::string SceneNameAt(int buildIndex);  // empty when out of range
    // In the build list and its file is there.
    static bool CanLoad(std::string_view name);
    // The file of a scene: ContentRoot()/Scenes/NAME.scene.json.
    static std::string SceneFile(std::string_view name);
    // Reads build.json again (it is read once per content root otherwise).
    static void ReloadBuildList();
    // The names of a build list file; problems are added to `errors`.
    static std::vector<std::string> ReadBuildList(const std::string& file, std::vector<DataError>& errors);

    // ---- loading ----
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads and activates before returning; false (and logged) when the scene cannot load.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    // A scene file anywhere, outside the build list (scenes kept with the tests, tools):
    // read, checked and activated before returning like LoadScene. The scene is named after
    // the file ("Demo.scene.json" -> "Demo") and has build index -1.
    static bool LoadSceneFile(const std::string& file, LoadSceneMode mode = LoadSceneMode::Single);
    // The last loaded scene cannot be unloaded.
    static std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(std::string_view name);
    static std::shared_ptr<SceneUnloadOperation> UnloadSceneAsync(const SceneInfo& scene);

    // ---- loaded scenes ----
    // An empty scene made at run time ("None", "HiddenMenu"); invalid (and logged) when a
    // loaded scene already has the name.
    static SceneInfo CreateScene(std::string_view name);
    static bool SetActiveScene(const SceneInfo& scene);
    static SceneInfo GetActiveScene();
    static SceneInfo GetSceneByName(std::string_view name);  // invalid when not loaded
    static int SceneCount();
    static SceneInfo GetSceneAt(int index);

    // ---- events (of the current runtime) ----
    static Event<const SceneInfo&, const SceneInfo&>& ActiveSceneChanged();  // previous, new
    static Event<const SceneInfo&, LoadSceneMode>& SceneLoaded();
    static Event<const SceneInfo&>& SceneUnloaded();

private:
    friend struct SceneManagerState;
    static std::shared_ptr<SceneLoadOperation> NewLoad(std::string_view name, LoadSceneMode mode);
    // One step of reading, parsing and checking; false once the operation failed.
    static bool Advance(SceneLoadOperation& op);
    static bool Prepare(SceneLoadOperation& op);
    static void Activate(SceneLoadOperation& op);
    static void Unload(SceneUnloadOperation& op);
    static void Fail(SceneLoadOperation& op, const std::string& message);
    static void Pump();
};

}  // namespace Engine
