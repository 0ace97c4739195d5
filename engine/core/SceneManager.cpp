/*
 * Turns scene names and files into loaded scenes, and unloads them, on top of the current Runtime.
 * A load passes through read, parse and compile stages and is then activated; the synchronous
 * calls run all of that before returning, while the asynchronous ones put an operation in a queue
 * that a frame hook works through. Queue, events and hook belong to one state object tied to the
 * current runtime, and the build list is cached apart from it, by content root. Old scenes are
 * destroyed only once the new one has been built, so a load that fails leaves them loaded.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/ContentRoot.h"
#include "engine/core/EntityDocument.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {

// The working data of one load. Each stage uses up what the one before left: Read fills text,
// Parse turns it into json and clears it, Compile turns json into document, and document stays
// until the entities are built from it. The errors of all stages gather in one list for Fail to
// report.
struct SceneLoadWork {
    enum class Stage { Read, Parse, Compile, Ready };
    Stage stage = Stage::Read;
    std::string file;
    std::string display;
    std::string text;
    std::optional<Json> json;
    std::shared_ptr<EntityDocument> document;
    std::vector<DataError> errors;
};

// Defined here because unique_ptr needs the complete SceneLoadWork to delete it, and the header
// only declares that type. The constructor fills work_, so the functions below dereference it
// without a null check.
SceneLoadOperation::SceneLoadOperation() : work_(std::make_unique<SceneLoadWork>()) {}
SceneLoadOperation::~SceneLoadOperation() = default;

// What the scene manager keeps for one runtime.
struct SceneManagerState {
    // One queue entry: exactly one of the two pointers is set, and Pump tells them apart by
    // testing unload.
    struct Pending {
        std::shared_ptr<SceneLoadOperation> load;
        std::shared_ptr<SceneUnloadOperation> unload;
    };
    Runtime* runtime = nullptr;
    std::weak_ptr<int> alive;
    std::deque<Pending> queue;
    Event<const SceneInfo&, const SceneInfo&> activeSceneChanged;
    Event<const SceneInfo&, LoadSceneMode> sceneLoaded;
    Event<const SceneInfo&> sceneUnloaded;

    // The state of the current runtime, made (with its frame hook) on first use; null
    // without a runtime.
    static SceneManagerState* Current() {
        Runtime* runtime = Runtime::CurrentOrNull();
        if (!runtime) return nullptr;
        auto& state = Slot();
        // Replacing the state destroys the old queue and events with it, so a reference got from
        // the event accessors must not be kept beyond a change of runtime.
        if (!state || state->runtime != runtime || state->alive.expired()) {
            state = std::make_unique<SceneManagerState>();
            state->runtime = runtime;
            // The hook owns the token: once the runtime is gone the token is too, so a new
            // runtime at the same address still gets fresh state.
            auto token = std::make_shared<int>(0);
            state->alive = token;
            state->activeSceneChanged.SetName("SceneManager.activeSceneChanged");
            state->sceneLoaded.SetName("SceneManager.sceneLoaded");
            state->sceneUnloaded.SetName("SceneManager.sceneUnloaded");
            runtime->AddHook(FramePhase::AsyncOperations, [token] { SceneManager::Pump(); });
        }
        return state.get();
    }
    static std::unique_ptr<SceneManagerState>& Slot() {
        static std::unique_ptr<SceneManagerState> state;
        return state;
    }
};

namespace {

// Copies the values out, so the result can still be passed to event handlers after the scene
// itself is destroyed.
SceneInfo InfoOf(const Scene& scene) { return SceneInfo{scene.Name(), scene.BuildIndex(), scene.Handle()}; }

// Binary mode keeps line endings as they are in the file. An empty file counts as read and yields
// empty text, which is left to the parser to judge.
bool ReadText(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = std::move(buffer).str();
    return !in.bad();
}

struct BuildListCache {
    std::string root;
    bool loaded = false;
    std::vector<std::string> names;
};

BuildListCache& Cache() {
    static BuildListCache cache;
    return cache;
}

std::string BuildListFile(const std::string& root) { return (std::filesystem::path(root) / "Scenes" / "build.json").string(); }

// A missing or broken list is cached like a good one, so its problems are logged once rather than
// on each lookup; the next try comes with ReloadBuildList or a different content root. The
// returned reference points into the cache, which a later reread overwrites.
const std::vector<std::string>& Names() {
    BuildListCache& cache = Cache();
    std::string root = ContentRoot();
    if (!cache.loaded || cache.root != root) {
        std::vector<DataError> errors;
        cache.names = SceneManager::ReadBuildList(BuildListFile(root), errors);
        LogDataErrors("SceneManager", errors);
        cache.root = root;
        cache.loaded = true;
    }
    return cache.names;
}

// For calls that act on scenes; plain queries such as GetActiveScene return an empty result
// without logging.
Runtime* RuntimeOrLog(const char* what) {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) Log::Error(std::string("SceneManager: ") + what + " needs a running engine");
    return runtime;
}

}  // namespace

// ---------------------------------------------------------------------------------------
// SceneInfo

Scene* SceneInfo::Get() const {
    // Looks the scene up by handle each time instead of holding a pointer, which is what lets a
    // SceneInfo outlive its scene. LoadedScenes leaves out the persistent scene, so that one is
    // compared separately.
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime || handle == 0) return nullptr;
    for (Scene* scene : runtime->LoadedScenes())
        if (scene->Handle() == handle) return scene;
    if (runtime->PersistentScene().Handle() == handle) return &runtime->PersistentScene();
    return nullptr;
}

std::vector<Entity*> SceneInfo::RootEntities() const {
    // Returns a copy of the root list, so roots added or removed later do not show in it.
    Scene* scene = Get();
    return scene ? scene->RootEntities() : std::vector<Entity*>{};
}

// ---------------------------------------------------------------------------------------
// Build list

std::vector<std::string> SceneManager::ReadBuildList(const std::string& file, std::vector<DataError>& errors) {
    // An unreadable file, broken JSON or a wrong overall shape gives an empty list, while a bad
    // entry is reported and skipped and the rest are kept. Build indices are positions in the
    // result, not in the file: ["InitScene", "a/b", "Game"] puts Game at index 1.
    std::vector<std::string> names;
    const std::string display = DisplayPath(file);
    std::string text;
    if (!ReadText(file, text)) {
        errors.push_back({display, "", "no build list (expected {\"scenes\": [\"InitScene\", ...]})"});
        return names;
    }
    auto json = ParseJson(text, display, errors);
    if (!json) return names;
    ReadContext context(display, errors);
    if (!json->is_object() || !json->contains("scenes")) {
        context.Error("expected {\"scenes\": [\"InitScene\", ...]}");
        return names;
    }
    for (auto it = json->begin(); it != json->end(); ++it) {
        if (it.key() == "scenes") continue;
        auto scope = context.At(it.key());
        context.Error("unknown field '" + it.key() + "'");
    }
    auto scope = context.At("scenes");
    std::vector<std::string> list;
    if (!ReadValue((*json)["scenes"], list, context)) return names;
    for (size_t i = 0; i < list.size(); ++i) {
        auto at = context.At(i);
        if (list[i].empty() || list[i].find('/') != std::string::npos) {
            context.Error("'" + list[i] + "' is not a scene name");
            continue;
        }
        if (std::find(names.begin(), names.end(), list[i]) != names.end()) {
            context.Error("'" + list[i] + "' is listed twice");
            continue;
        }
        names.push_back(list[i]);
    }
    // Reported only: the names are returned as they stand, with the other scene still at index 0.
    if (!names.empty() && names.front() != "InitScene") {
        auto at = context.At(size_t{0});
        context.Error("the first scene must be \"InitScene\", not '" + names.front() + "'");
    }
    return names;
}

int SceneManager::SceneCountInBuildSettings() { return static_cast<int>(Names().size()); }

// Exact, case-sensitive match. Names are unique here because ReadBuildList drops repeats, so the
// first hit is the only one.
int SceneManager::BuildIndexOf(std::string_view name) {
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// An empty result can only mean out of range, since ReadBuildList never keeps an empty name; the
// loads by index rely on this.
std::string SceneManager::SceneNameAt(int buildIndex) {
    const auto& names = Names();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(names.size())) return {};
    return names[static_cast<size_t>(buildIndex)];
}

std::string SceneManager::SceneFile(std::string_view name) {
    return (std::filesystem::path(ContentRoot()) / "Scenes" / (std::string(name) + ".scene.json")).string();
}

bool SceneManager::CanLoad(std::string_view name) {
    if (BuildIndexOf(name) < 0) return false;
    // The error_code overload makes a file system error count as "not there" instead of throwing.
    // The content is not looked at, so a load can still fail after this returned true.
    std::error_code error;
    return std::filesystem::is_regular_file(SceneFile(name), error);
}

// Only marks the cache as stale; the file is read at the next call that needs the names.
void SceneManager::ReloadBuildList() { Cache().loaded = false; }

// ---------------------------------------------------------------------------------------
// Loading

void SceneManager::Fail(SceneLoadOperation& op, const std::string& message) {
    // The single way a load ends in failure. Details are logged before the summary, which refers
    // to them as "listed above", and error_ is set before Complete, so a finished operation
    // already answers HasError correctly.
    SceneLoadWork& work = *op.work_;
    LogDataErrors("SceneManager", work.errors);
    op.error_ = "scene '" + op.name_ + "' cannot load: " + message;
    // With three errors the log line ends in "(3 listed above)", while error_ gets the first one
    // in full and "(and 2 more)". With none, the message stands alone.
    if (work.errors.empty()) {
        Log::Error("SceneManager: " + op.error_);
    } else {
        Log::Error("SceneManager: " + op.error_ + " (" + std::to_string(work.errors.size()) + " listed above)");
        op.error_ += ": " + work.errors.front().ToString();
        if (work.errors.size() > 1) op.error_ += " (and " + std::to_string(work.errors.size() - 1) + " more)";
    }
    work.text.clear();
    work.json.reset();
    work.document.reset();
    op.Complete();
}

// Does one stage and moves on only if it succeeded. After a failure the stage stays short of Ready
// and the operation is done, so callers must stop on false or check IsDone before calling again.
// At Ready it does nothing and returns true.
bool SceneManager::Advance(SceneLoadOperation& op) {
    SceneLoadWork& work = *op.work_;
    switch (work.stage) {
        case SceneLoadWork::Stage::Read:
            if (!ReadText(work.file, work.text)) {
                Fail(op, "no scene file '" + work.display + "'");
                return false;
            }
            work.stage = SceneLoadWork::Stage::Parse;
            op.SetProgress(0.3f);
            return true;
        case SceneLoadWork::Stage::Parse:
            work.json = ParseJson(work.text, work.display, work.errors);
            work.text.clear();
            if (!work.json) {
                Fail(op, "the file is broken");
                return false;
            }
            work.stage = SceneLoadWork::Stage::Compile;
            op.SetProgress(0.6f);
            return true;
        case SceneLoadWork::Stage::Compile:
            work.document = EntityDocument::FromJson(std::move(*work.json), work.display, DocumentKind::Scene, work.errors);
            work.json.reset();
            if (!work.document) {
                Fail(op, "the scene has errors");
                return false;
            }
            work.stage = SceneLoadWork::Stage::Ready;
            op.SetProgress(0.9f);
            return true;
        case SceneLoadWork::Stage::Ready: return true;
    }
    return true;
}

// Runs the remaining stages back to back for the synchronous loads, which is at most three calls
// of Advance that change anything.
bool SceneManager::Prepare(SceneLoadOperation& op) {
    while (op.work_->stage != SceneLoadWork::Stage::Ready)
        if (!Advance(op)) return false;
    return true;
}

// Needs a current runtime and an operation at stage Ready. BuildEntities can still fail here, so
// callers look at HasError afterwards.
void SceneManager::Activate(SceneLoadOperation& op) {
    SceneManagerState* state = SceneManagerState::Current();
    Runtime& runtime = *state->runtime;
    SceneLoadWork& work = *op.work_;
    Scene& previous = runtime.ActiveScene();
    // Taken now because a Single load destroys the previous scene before activeSceneChanged
    // reports it.
    const SceneInfo previousInfo = InfoOf(previous);

    Scene& scene = runtime.CreateScene(op.name_, op.buildIndex_);
    runtime.SetActiveScene(scene);  // new roots land in the active scene
    auto roots = BuildEntities(*work.document, nullptr, work.errors);
    // Nothing old has been destroyed yet, so undoing means dropping the new scene alone. The
    // previous scene becomes active again first, so the scene being destroyed is not the active
    // one.
    if (!roots) {
        if (previous.IsLoaded()) runtime.SetActiveScene(previous);
        runtime.DestroyScene(scene);
        Fail(op, "the scene has errors");
        return;
    }
    work.document.reset();
    const SceneInfo info = InfoOf(scene);

    // Infos are collected before each DestroyScene, and the events wait for a second loop: when
    // the first sceneUnloaded handler runs, all the old scenes are already gone. LoadedScenes
    // returns its own vector, so destroying scenes does not disturb the walk.
    std::vector<SceneInfo> unloaded;
    if (op.mode_ == LoadSceneMode::Single) {
        for (Scene* other : runtime.LoadedScenes()) {
            if (other == &scene) continue;
            unloaded.push_back(InfoOf(*other));
            runtime.DestroyScene(*other);
        }
        for (const auto& gone : unloaded) state->sceneUnloaded.Invoke(gone);
    } else if (previous.IsLoaded()) {
        runtime.SetActiveScene(previous);
    }
    // Behaviours wake only now, when the active scene is settled: the new scene for Single, the
    // previous one for Additive. Waking them earlier would let their callbacks find the old scenes
    // still loaded during a Single load.
    ActivateBuilt(*roots);
    if (op.mode_ == LoadSceneMode::Single) {
        runtime.MarkSceneLoaded();
        state->activeSceneChanged.Invoke(previousInfo, info);
    }
    state->sceneLoaded.Invoke(info, op.mode_);
    // Filled after the events, so a sceneLoaded handler must use the info it is passed; GetScene()
    // on the operation still has handle 0 at that point.
    op.scene_ = info;
    op.Complete();
}

// May return an operation that has already failed and completed, so callers check IsDone before
// queueing or preparing it. One that is not done guarantees that a runtime is current and the name
// is in the build list.
std::shared_ptr<SceneLoadOperation> SceneManager::NewLoad(std::string_view name, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->name_ = std::string(name);
    op->mode_ = mode;
    op->buildIndex_ = BuildIndexOf(name);
    op->work_->file = SceneFile(name);
    op->work_->display = DisplayPath(op->work_->file);
    if (!SceneManagerState::Current()) {
        Fail(*op, "no engine runtime is running");
    } else if (op->buildIndex_ < 0) {
        Fail(*op, "it is not in the build list " + DisplayPath(BuildListFile(ContentRoot())));
    }
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto op = NewLoad(name, mode);
    // A failed operation is never queued. For the others Current() cannot be null, because NewLoad
    // would have failed without a runtime.
    if (!op->IsDone()) SceneManagerState::Current()->queue.push_back({op, nullptr});
    return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        // There is no name to report, so the index stands in for it: index 7 with five scenes
        // gives "scene '#7' cannot load: build index 7 is outside the build list of 5".
        auto op = std::make_shared<SceneLoadOperation>();
        op->name_ = "#";
        op->name_ += std::to_string(buildIndex);
        op->mode_ = mode;
        Fail(*op, "build index " + std::to_string(buildIndex) + " is outside the build list of " +
                      std::to_string(SceneCountInBuildSettings()));
        return op;
    }
    return LoadSceneAsync(name, mode);
}

// Does not go through the queue, so it takes effect ahead of asynchronous operations still waiting
// there. The last check catches a failure while the entities were built.
bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    auto op = NewLoad(name, mode);
    if (op->IsDone() || !Prepare(*op)) return false;
    Activate(*op);
    return !op->HasError();
}

bool SceneManager::LoadSceneFile(const std::string& file, LoadSceneMode mode) {
    auto op = std::make_shared<SceneLoadOperation>();
    std::string name = std::filesystem::path(file).filename().string();
    constexpr std::string_view kSuffix = ".scene.json";
    // The strict size comparison keeps a file called just ".scene.json" from ending up with an
    // empty name. Without the suffix the whole file name is used, so "Demo.json" becomes the scene
    // "Demo.json".
    if (name.size() > kSuffix.size() && name.ends_with(kSuffix)) name.resize(name.size() - kSuffix.size());
    op->name_ = name;
    op->mode_ = mode;
    op->work_->file = file;
    op->work_->display = DisplayPath(file);
    if (!SceneManagerState::Current()) {
        Fail(*op, "no engine runtime is running");
        return false;
    }
    if (!Prepare(*op)) return false;
    Activate(*op);
    return !op->HasError();
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    std::string name = SceneNameAt(buildIndex);
    if (name.empty()) {
        Log::Error("SceneManager: build index " + std::to_string(buildIndex) + " is outside the build list of " +
                   std::to_string(SceneCountInBuildSettings()));
        return false;
    }
    return LoadScene(name, mode);
}

// ---------------------------------------------------------------------------------------
// Unloading

std::shared_ptr<SceneUnloadOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    // The name is resolved at the time of the call, so a scene whose load is still queued counts
    // as not loaded.
    SceneInfo scene = GetSceneByName(name);
    if (!scene.IsValid()) {
        auto op = std::make_shared<SceneUnloadOperation>();
        op->scene_.name = std::string(name);
        op->error_ = "scene '" + std::string(name) + "' is not loaded";
        Log::Error("SceneManager: " + op->error_);
        op->Complete();
        return op;
    }
    return UnloadSceneAsync(scene);
}

std::shared_ptr<SceneUnloadOperation> SceneManager::UnloadSceneAsync(const SceneInfo& scene) {
    auto op = std::make_shared<SceneUnloadOperation>();
    op->scene_ = scene;
    SceneManagerState* state = SceneManagerState::Current();
    // A first check that fails early. Unload checks again, because the scene may be gone by the
    // time its turn comes.
    if (!state || !scene.IsLoaded()) {
        op->error_ = state ? "scene '" + scene.name + "' is not loaded" : "no engine runtime is running";
        Log::Error("SceneManager: " + op->error_);
        op->Complete();
        return op;
    }
    state->queue.push_back({nullptr, op});
    return op;
}

// Judges the scene when its turn comes, not when it was asked for. With only A loaded, an additive
// load of B followed by an unload of A works: B is in by then, two scenes are loaded, and A may
// go. The persistent scene is turned down here, since IsLoaded lets it pass earlier.
void SceneManager::Unload(SceneUnloadOperation& op) {
    SceneManagerState* state = SceneManagerState::Current();
    Runtime& runtime = *state->runtime;
    Scene* scene = op.scene_.Get();
    if (!scene || scene->IsPersistent()) {
        op.error_ = "scene '" + op.scene_.name + "' is not loaded";
    } else if (runtime.LoadedScenes().size() <= 1) {
        op.error_ = "scene '" + op.scene_.name + "' is the last loaded scene and stays";
    }
    if (!op.error_.empty()) {
        Log::Error("SceneManager: " + op.error_);
        op.Complete();
        return;
    }
    // Must be read before DestroyScene, after which the pointer may no longer be used. The new
    // active scene is whichever one the runtime reports once the old one is gone.
    const bool wasActive = &runtime.ActiveScene() == scene;
    op.SetProgress(0.5f);
    runtime.DestroyScene(*scene);
    state->sceneUnloaded.Invoke(op.scene_);
    if (wasActive) state->activeSceneChanged.Invoke(op.scene_, InfoOf(runtime.ActiveScene()));
    op.Complete();
}

// ---------------------------------------------------------------------------------------
// The frame

void SceneManager::Pump() {
    // Loads that wait behind others are prepared too, so only activation is strictly one after
    // another. Three loads queued together are all Ready in the third call; the first activates in
    // that same call, the second in the fourth and the third in the fifth, if nothing holds them.
    SceneManagerState* state = SceneManagerState::Current();
    if (!state) return;
    // Every waiting load takes one preparation step per frame.
    for (auto& pending : state->queue)
        if (pending.load && !pending.load->IsDone()) Advance(*pending.load);
    // Then the head of the queue takes effect; at most one scene activates per frame.
    bool activated = false;
    while (!state->queue.empty()) {
        // Copied, not referenced: the copy keeps the operation alive after pop_front. Entries
        // leave the queue before they run, so anything their handlers queue lines up behind and
        // this loop can still reach it.
        auto head = state->queue.front();
        if (head.unload) {
            state->queue.pop_front();
            Unload(*head.unload);
            continue;
        }
        SceneLoadOperation& op = *head.load;
        if (op.IsDone()) {
            state->queue.pop_front();
            continue;
        }
        // Stops the whole loop rather than skipping this load, which keeps effects in the order
        // they were asked for. For load A (ready), unload B, load C (ready), one call activates A
        // and unloads B, then stops at C until the next frame.
        if (activated || op.work_->stage != SceneLoadWork::Stage::Ready || !op.allowActivation_) break;
        state->queue.pop_front();
        Activate(op);
        activated = true;
    }
}

// ---------------------------------------------------------------------------------------
// Loaded scenes and events

SceneInfo SceneManager::CreateScene(std::string_view name) {
    // Raises no event and does not touch the active scene itself. The duplicate name check belongs
    // to this call alone; Activate creates its scene without one.
    Runtime* runtime = RuntimeOrLog("CreateScene");
    if (!runtime) return {};
    if (name.empty()) {
        Log::Error("SceneManager: CreateScene needs a name");
        return {};
    }
    if (runtime->FindScene(name)) {
        Log::Error("SceneManager: a scene named '" + std::string(name) + "' is already loaded");
        return {};
    }
    return InfoOf(runtime->CreateScene(std::string(name)));
}

bool SceneManager::SetActiveScene(const SceneInfo& scene) {
    Runtime* runtime = RuntimeOrLog("SetActiveScene");
    if (!runtime) return false;
    Scene* target = scene.Get();
    if (!target || target->IsPersistent()) {
        Log::Error("SceneManager: cannot make '" + scene.name + "' active: it is not a loaded scene");
        return false;
    }
    Scene& previous = runtime->ActiveScene();
    // Making the active scene active again succeeds without raising activeSceneChanged.
    if (&previous == target) return true;
    const SceneInfo previousInfo = InfoOf(previous);
    runtime->SetActiveScene(*target);
    SceneManagerState::Current()->activeSceneChanged.Invoke(previousInfo, InfoOf(*target));
    return true;
}

SceneInfo SceneManager::GetActiveScene() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? InfoOf(runtime->ActiveScene()) : SceneInfo{};
}

SceneInfo SceneManager::GetSceneByName(std::string_view name) {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return {};
    Scene* scene = runtime->FindScene(name);
    return scene ? InfoOf(*scene) : SceneInfo{};
}

int SceneManager::SceneCount() {
    Runtime* runtime = Runtime::CurrentOrNull();
    return runtime ? static_cast<int>(runtime->LoadedScenes().size()) : 0;
}

// Indexes follow load order and leave out the persistent scene. Without a runtime the result is an
// invalid SceneInfo, whereas a bad index throws.
SceneInfo SceneManager::GetSceneAt(int index) {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return {};
    auto scenes = runtime->LoadedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size()))
        throw std::out_of_range("GetSceneAt: index " + std::to_string(index) + " of " + std::to_string(scenes.size()));
    return InfoOf(*scenes[static_cast<size_t>(index)]);
}

// The accessors below return references, so there is no null to hand back without a runtime; they
// throw instead. The first call for a runtime also creates its state and frame hook.
static SceneManagerState& StateOrThrow() {
    SceneManagerState* state = SceneManagerState::Current();
    if (!state) throw std::logic_error("SceneManager: events need a running engine");
    return *state;
}

Event<const SceneInfo&, const SceneInfo&>& SceneManager::ActiveSceneChanged() { return StateOrThrow().activeSceneChanged; }
Event<const SceneInfo&, LoadSceneMode>& SceneManager::SceneLoaded() { return StateOrThrow().sceneLoaded; }
Event<const SceneInfo&>& SceneManager::SceneUnloaded() { return StateOrThrow().sceneUnloaded; }

}  // namespace Engine
