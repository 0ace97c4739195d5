#pragma once
// How the game starts: every library registers its types, the first start-up phase runs,
// the build's first scene ("InitScene") loads, then the second phase runs.
//
// With a scene asked for (`dentist --scene NAME`) the order is: first phase, InitScene loads
// (Awake and OnEnable run), the asked scene loads as the single scene (InitScene's entities go
// before their first Start, so the boot's own switch never begins), then the second phase,
// which finds the asked scene active: the game's scene loader treats that as a run started
// directly in a scene and switches nowhere.
#include <string>

namespace App {

struct StartupOptions {
    std::string contentRoot;  // empty: found as ContentRoot() finds it
    // A scene of the build list or a path to a .scene.json file; empty: the boot's path.
    std::string scene;
};

// False (with the reason logged) when the first scene or the asked scene cannot load; the
// runtime is then left with an empty scene so that the caller can report and stop.
bool Boot(const StartupOptions& options);

// Whether `scene` names a file rather than a scene of the build list.
bool IsSceneFilePath(const std::string& scene);

// A relative path that is not found from the working directory is looked up in the project
// folder (the one holding the content folder), so `--scene tests/data/...` and `--script`
// work from any folder. Other paths come back as they are.
std::string ResolveProjectPath(const std::string& path);

}  // namespace App
