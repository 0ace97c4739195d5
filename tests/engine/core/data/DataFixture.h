/*
 * Gives the data tests sample types, a registration function that makes them known by name, and a
 * fixture around them. The fixture points the engine's global content root at a fresh temporary
 * folder, and its helpers write scenes and templates there as JSON for the engine to load.
 * Components report back through public counters or through a journal reached by a global pointer,
 * which SetUp sets and TearDown clears.
 */
#pragma once
// Types the data tests author, and a fixture that writes a content folder of its own.
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/testing/Harness.h"

namespace DataTest {

enum class Mood { Calm = 0, Happy = 1, Scared = 2 };
// The values are separate bits because the type is registered as a flag enum: Upper with Lower is
// 3.
enum class Teeth { None = 0, Upper = 1, Lower = 2, Milk = 4 };

struct Tooth {
    std::string name;
    int cavities = 0;
    // Chart's own defaulted comparison builds on this one, so a whole nested record can be
    // compared in one expectation.
    bool operator==(const Tooth&) const = default;
};

struct Chart {
    Tooth front;
    std::vector<Tooth> back;
    bool operator==(const Chart&) const = default;
};

// A record of settings loaded from PATH.asset.json.
class Settings : public Engine::Asset {
public:
    int volume = 0;
    std::string title;
    Engine::Ref<Settings> fallback;
    int loadedCalls = 0;
    // Static, because an unloaded object can no longer be asked. The fixture does not reset it, so
    // the count carries over between tests in one process.
    static inline int unloadedCalls = 0;

    void OnAssetLoaded() override { ++loadedCalls; }
    void OnAssetUnloaded() override { ++unloadedCalls; }
};

// One field of every kind data can hold.
class Probe : public Engine::Behaviour {
public:
    bool flag = false;
    int count = 0;
    int64_t big = 0;
    float speed = 0.0f;
    double precise = 0.0;
    std::string text;
    Mood mood = Mood::Calm;
    Teeth teeth = Teeth::None;
    Engine::Vector2 v2;
    Engine::Vector3 v3;
    Engine::Vector4 v4;
    Engine::Quaternion turn;
    Engine::Color tint;
    Engine::Rect area;
    std::vector<int> numbers;
    Chart chart;
    std::optional<int> maybe;
    Engine::Ref<Engine::Entity> other;
    Engine::Ref<Probe> peer;
    Engine::Ref<Settings> settings;
    Engine::EventList<int> onPoke;
    Engine::AnimationCurve curve;
    Engine::Gradient colours;

    // Not registered as a field, so authored data cannot set it. Calls add up: two pokes of 2
    // leave 4.
    int poked = 0;
    void Poke(int amount) { poked += amount; }

    // What Awake found: authored values and references are in place before it runs.
    int countAtAwake = -1;
    bool peerAtAwake = false;
    void Awake() override {
        countAtAwake = count;
        peerAtAwake = static_cast<bool>(peer);
    }
};

using Journal = std::vector<std::string>;
// Not owned. It points into the running fixture and is null outside a test.
inline Journal* wakeJournal = nullptr;

// The lines of one callback ("Awake") from a journal.
inline Journal Only(const Journal& journal, const std::string& callback) {
    // Keeps the journal's order. The colon makes the whole callback name match: asking for "Awake"
    // turns "A:Awake", "A:OnEnable" into "A:Awake".
    Journal out;
    for (const auto& line : journal)
        if (line.ends_with(":" + callback)) out.push_back(line);
    return out;
}

// Writes "entity:Awake" and "entity:OnEnable" into wakeJournal, at a chosen execution order.
template <int Order>
class Waker : public Engine::Behaviour {
public:
    // Lower orders wake first, so a Waker<-50> on a child comes before a Waker<50> on its parent.
    // Each order is a type of its own and is registered under its own name.
    static constexpr int kExecutionOrder = Order;
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }

private:
    void Write(const char* what) {
        // The name is read at the time of the call, so an instance is logged as "Button(Clone)".
        // Without a journal nothing is written.
        if (wakeJournal) wakeJournal->push_back(GetEntity().GetName() + ":" + what);
    }
};

// Makes the test types known under the names used in JSON. A member takes part in data only if it
// is listed here, so a new Probe field needs its own line. SetUp calls this for every test on the
// same registry, so repeated registration has to work.
inline void RegisterTypes() {
    using namespace Engine;
    TypeRegistry& registry = TypeRegistry::Get();
    // Comes first because the Base calls below name "Asset" and "Behaviour", which this function
    // does not register itself.
    RegisterCoreTypes(registry);
    registry.Enum<Mood>("Mood", {{"Calm", 0}, {"Happy", 1}, {"Scared", 2}});
    registry.FlagEnum<Teeth>("Teeth", {{"None", 0}, {"Upper", 1}, {"Lower", 2}, {"Milk", 4}});
    registry.Record<Tooth>("Tooth").Field("name", &Tooth::name).Field("cavities", &Tooth::cavities);
    registry.Record<Chart>("Chart").Field("front", &Chart::front).Field("back", &Chart::back);
    registry.Asset<Settings>("Settings")
        .Base("Asset")
        .Field("volume", &Settings::volume, 7)
        .Field("title", &Settings::title)
        .Field("fallback", &Settings::fallback);
    registry.Component<Probe>("Probe")
        .Base("Behaviour")
        .Field("flag", &Probe::flag)
        .Field("count", &Probe::count)
        .Field("big", &Probe::big)
        .Field("speed", &Probe::speed)
        .Field("precise", &Probe::precise)
        .Field("text", &Probe::text)
        .Field("mood", &Probe::mood)
        .Field("teeth", &Probe::teeth)
        .Field("v2", &Probe::v2)
        .Field("v3", &Probe::v3)
        .Field("v4", &Probe::v4)
        .Field("turn", &Probe::turn)
        .Field("tint", &Probe::tint)
        .Field("area", &Probe::area)
        .Field("numbers", &Probe::numbers)
        .Field("chart", &Probe::chart)
        .Field("maybe", &Probe::maybe)
        .Field("other", &Probe::other)
        .Field("peer", &Probe::peer)
        .Field("settings", &Probe::settings)
        .Field("onPoke", &Probe::onPoke)
        .Field("curve", &Probe::curve)
        .Field("colours", &Probe::colours)
        .Method("Poke", &Probe::Poke);
    registry.Component<Waker<-50>>("EarlyWaker").Base("Behaviour");
    registry.Component<Waker<0>>("Waker").Base("Behaviour");
    registry.Component<Waker<50>>("LateWaker").Base("Behaviour");
}

// A harness, the test types, and a content folder of the test's own that the content root
// points at.
class DataFixture : public ::testing::Test {
protected:
    // The harness is a member, so it already exists when this runs and is still alive during
    // TearDown.
    void SetUp() override {
        RegisterTypes();
        wakeJournal = &journal_;
        static std::atomic<int> counter{0};
        // The process id keeps parallel test runs apart and the counter keeps tests within one
        // process apart. Process ids get reused, so a leftover folder of the same name is removed
        // first.
        root_ = std::filesystem::temp_directory_path() /
                ("dentist-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "Scenes");
        std::filesystem::create_directories(root_ / "Resources");
        Engine::SetContentRoot(root_.string());
        Engine::Resources::SetRoot("");
        // Reloaded after the root has moved, so that no scene list from the previous root stays in
        // use.
        Engine::SceneManager::ReloadBuildList();
    }
    void TearDown() override {
        // Cleared first: journal_ goes away with the fixture, and the global pointer would be left
        // dangling.
        wakeJournal = nullptr;
        Engine::Resources::UnloadAll();
        Engine::SetContentRoot("");
        Engine::Resources::SetRoot("");
        Engine::SceneManager::ReloadBuildList();
        std::filesystem::remove_all(root_);
    }

    // Writes a file below the content folder, e.g. Write("Scenes/A.scene.json", "...").
    std::string Write(const std::string& relative, const std::string& text) {
        auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the list is reloaded. Binary mode keeps line endings as given.
        std::ofstream(path, std::ios::binary) << text;
        Engine::SceneManager::ReloadBuildList();
        return path.string();
    }
    // Scenes A and B give {"scenes": ["A", "B"]}, and an empty list gives an empty array. Names go
    // in unescaped, so they must not contain quotes or backslashes.
    void BuildList(const std::vector<std::string>& scenes) {
        std::string text = "{\"scenes\": [";
        for (size_t i = 0; i < scenes.size(); ++i) text += (i ? ", \"" : "\"") + scenes[i] + "\"";
        Write("Scenes/build.json", text + "]}");
    }
    // The entities are JSON objects separated by commas, without the surrounding brackets.
    // Template takes the same form.
    void Scene(const std::string& name, const std::string& entities) {
        Write("Scenes/" + name + ".scene.json", "{\"entities\": [" + entities + "]}");
    }
    void Template(const std::string& path, const std::string& entities) {
        Write("Resources/" + path + ".template.json", "{\"entities\": [" + entities + "]}");
    }
    // Steps until the operation is done, at most `frames` frames.
    void StepUntilDone(const Engine::AsyncOperation& op, int frames = 20) {
        // Running out of frames is not reported here, so a caller that needs the result must check
        // IsDone itself.
        for (int i = 0; i < frames && !op.IsDone(); ++i) harness_.Step();
    }

    Journal journal_;  // outlives the harness, whose tear-down still writes to it
    Engine::Testing::Harness harness_;
    std::filesystem::path root_;
};

}  // namespace DataTest
