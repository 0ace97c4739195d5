/*
 * Runs a content folder through the game's own loaders and gathers what goes wrong into one list.
 * CheckContent points the content root at the folder and goes through the build list, scenes,
 * templates, loader data files and asset records in that order. Scenes and templates that load go
 * on to TrialBuild, which builds them in a scratch scene and hands the roots to the registered
 * checks. The content root, resource cache and build list are shared by the whole process, so they
 * are reset before the result is returned.
 */
#include "engine/core/ContentChecker.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "engine/core/ContentRoot.h"
#include "engine/core/EntityTemplate.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Resource paths (no extension) of the files below `root` that end in `suffix`, sorted.
std::vector<std::string> PathsEnding(const fs::path& root, std::string_view suffix) {
    std::vector<std::string> out;
    std::error_code error;
    // A folder that does not exist gives an empty list, so content without it is no problem here.
    // An error while stepping ends the walk with the paths found so far.
    if (!fs::is_directory(root, error)) return out;
    for (fs::recursive_directory_iterator it(root, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        std::string relative = it->path().lexically_relative(root).generic_string();
        // The strict size test skips a file whose whole name is the suffix. With ".scene.json",
        // "town/main.scene.json" gives "town/main".
        if (relative.size() > suffix.size() && relative.ends_with(suffix))
            out.push_back(relative.substr(0, relative.size() - suffix.size()));
    }
    // Directory order is unspecified; sorting keeps the report the same from run to run.
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<std::pair<std::string, BuiltContentCheck>>& BuiltChecks() {
    // Built on first use, so a check can be added even while other source files initialize their
    // statics.
    static std::vector<std::pair<std::string, BuiltContentCheck>> checks;
    return checks;
}

// Builds the document silently into a scratch scene and takes it down again, so that value
// and reference problems show up as they would in the game.
void TrialBuild(Runtime& runtime, const EntityDocument& document, const std::string& file, std::vector<DataError>& errors) {
    // Noted before the scratch scene takes over, so that it can be made active again afterwards.
    Scene& previous = runtime.ActiveScene();
    Scene& scratch = runtime.CreateScene("(content check)");
    runtime.SetActiveScene(scratch);
    if (auto roots = BuildEntities(document, nullptr, errors)) {
        std::vector<Entity*> built;
        for (const auto& root : *roots) built.push_back(root.entity);
        for (const auto& [name, check] : BuiltChecks()) {
            // A check that throws becomes one more problem; the remaining checks still run and the
            // teardown below is still reached.
            try {
                check(file, built, errors);
            } catch (const std::exception& e) {
                errors.push_back({file, "", "content check '" + name + "' failed: " + e.what()});
            }
        }
        for (Entity* root : built) DestroyImmediate(root);
    }
    // A loaded previous scene becomes active again before the scratch scene goes, so the scene
    // destroyed is not the active one.
    if (previous.IsLoaded()) runtime.SetActiveScene(previous);
    runtime.DestroyScene(scratch);
}

// Returns false only when the file cannot be opened; an empty file gives an empty text and true.
bool ReadText(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = std::move(buffer).str();
    return true;
}

}  // namespace

void AddBuiltContentCheck(const std::string& name, BuiltContentCheck check) {
    // A known name has its check replaced in place, so registering a library twice does not run
    // its check twice.
    for (auto& [known, existing] : BuiltChecks())
        if (known == name) {
            existing = std::move(check);
            return;
        }
    BuiltChecks().emplace_back(name, std::move(check));
}

std::vector<DataError> CheckContent(const std::string& folder) {
    std::vector<DataError> problems;
    for (const auto& problem : TypeRegistry::Get().Validate()) problems.push_back({"(type registry)", "", problem});

    // This must be a copy: ContentRootOverride returns a reference to the very string that
    // SetContentRoot overwrites next.
    const std::string previousRoot = ContentRootOverride();
    SetContentRoot(folder);
    Resources::SetRoot("");
    SceneManager::ReloadBuildList();
    // Stays empty when a runtime already exists, so the reset at the end takes down only a runtime
    // made here.
    std::unique_ptr<Runtime> own;
    if (!Runtime::CurrentOrNull()) own = std::make_unique<Runtime>();
    Runtime& runtime = Runtime::Current();

    const fs::path scenes = fs::path(folder) / "Scenes";
    const std::string buildFile = (scenes / "build.json").string();
    auto names = SceneManager::ReadBuildList(buildFile, problems);
    for (size_t i = 0; i < names.size(); ++i) {
        std::error_code error;
        // The place in the list gives the JSON path: a missing scene at index 2 is reported at
        // "/scenes/2".
        if (!fs::is_regular_file(scenes / (names[i] + ".scene.json"), error))
            problems.push_back({DisplayPath(buildFile), "/scenes/" + std::to_string(i),
                                "no scene file " + names[i] + ".scene.json"});
    }

    for (const auto& name : PathsEnding(scenes, ".scene.json")) {
        const std::string file = (scenes / (name + ".scene.json")).string();
        const std::string display = DisplayPath(file);
        std::string text;
        if (!ReadText(file, text)) {
            problems.push_back({display, "", "cannot be read"});
            continue;
        }
        if (auto document = EntityDocument::Parse(text, display, DocumentKind::Scene, problems))
            TrialBuild(runtime, *document, display, problems);
    }

    const fs::path resources = fs::path(folder) / "Resources";
    for (const auto& path : PathsEnding(resources, ".template.json")) {
        std::string why;
        // A failed load may add problems itself or only fill in the reason. If the count has not
        // grown, the reason is added as the problem, so the failure is reported either way.
        const size_t before = problems.size();
        auto loaded = Resources::LoadTemplate(path, why, problems);
        if (loaded)
            TrialBuild(runtime, loaded->Document(), DisplayPath((resources / (path + ".template.json")).string()), problems);
        else if (problems.size() == before)
            problems.push_back({DisplayPath((resources / (path + ".template.json")).string()), "", why});
    }
    // Data files other libraries read (skeletons, animators, timelines, clips, ...): components
    // load them only when they wake, so a trial build alone would pass a broken one.
    for (const std::string& extension : Resources::LoaderExtensions()) {
        if (!extension.ends_with(".json")) continue;
        for (const auto& path : PathsEnding(resources, extension)) {
            std::vector<std::string> logged;
            // A loader may log an error and still return an object, so errors logged during the
            // load count as problems too.
            const int listener = Log::AddListener([&logged](const LogMessage& message) {
                if (message.kind == LogKind::Error || message.kind == LogKind::Exception) logged.push_back(message.text);
            });
            std::string why;
            const size_t before = problems.size();
            // The predicate accepts whatever object comes back, as only the loading is under test.
            auto loaded = Resources::LoadMatching(path, [](const Object*) { return true; }, std::type_index(typeid(Object)),
                                                  why, problems);
            // The listener refers to a list that ends with this pass of the loop, so it has to be
            // removed before then.
            Log::RemoveListener(listener);
            const std::string display = DisplayPath((resources / (path + extension)).string());
            for (const auto& text : logged) problems.push_back({display, "", text});
            if (!loaded && problems.size() == before) problems.push_back({display, "", why.empty() ? "cannot be loaded" : why});
        }
    }
    for (const auto& path : PathsEnding(resources, ".asset.json")) {
        std::string why;
        const size_t before = problems.size();
        auto loaded = Resources::LoadMatching(path, [](const Object*) { return true; }, std::type_index(typeid(Object)),
                                              why, problems);
        if (!loaded && problems.size() == before)
            problems.push_back({DisplayPath((resources / (path + ".asset.json")).string()), "", why});
    }

    // Drops what was loaded from this folder, so that none of it is served once the root has moved
    // back.
    Resources::UnloadAll();
    own.reset();
    SetContentRoot(previousRoot);
    Resources::SetRoot("");
    SceneManager::ReloadBuildList();

    // A broken template is reported by every file that uses it; say it once.
    std::vector<DataError> unique;
    std::set<std::string> seen;
    // Problems are the same when their full text matches; the first one keeps its place in the
    // order.
    for (auto& problem : problems)
        if (seen.insert(problem.ToString()).second) unique.push_back(std::move(problem));
    return unique;
}

}  // namespace Engine
