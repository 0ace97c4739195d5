/*
 * Lets tests assert on callback order by comparing lists of "id:callback" strings. Attach places
 * the journal and id in globals, AddComponent constructs the recorder, and the field initialisers
 * pick them up before any callback runs. Only then filters a journal by relying on that same
 * string format.
 */
#pragma once
// A behaviour that writes each callback it receives into a shared journal.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Entity.h"

namespace EngineTest {

using Journal = std::vector<std::string>;

// The journal and id a Recorder picks up when constructed, so that the callbacks of
// AddComponent itself (Awake, OnEnable) are recorded too.
inline Journal* nextJournal = nullptr;
inline std::string nextId;

// The journal is not owned and must outlive the recorder. Each callback writes its line before
// running its hook, so the line is there even if the hook throws or destroys the entity.
class Recorder : public Engine::Behaviour {
public:
    Journal* journal = nextJournal;
    std::string id = nextId;
    std::function<void(Recorder&)> onUpdate;
    std::function<void(Recorder&)> onStart;
    std::function<void(Recorder&)> onDisable;
    std::function<void(Recorder&)> onDestroy;

    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override {
        Write("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Write("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override {
        Write("OnDisable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Write("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause" : "Resume"); }

    // A recorder created without Attach has a null journal and writes nothing.
    void Write(const std::string& what) {
        if (journal) journal->push_back(id + ":" + what);
    }
};

// Kept apart so that the exact journals of plain recorders hold no FixedUpdate lines.
class FixedRecorder : public Recorder {
public:
    void FixedUpdate() override { Write("FixedUpdate"); }
};

// The order is a compile-time constant of the type, so each value needs a type of its own.
template <int Order>
class OrderedRecorder : public Recorder {
public:
    static constexpr int kExecutionOrder = Order;
};

// Hooks can be set only on the returned reference, after Awake and OnEnable may already have run.
template <class T = Recorder>
T& Attach(Engine::Entity& entity, Journal& journal, std::string id) {
    nextJournal = &journal;
    nextId = std::move(id);
    T& r = entity.AddComponent<T>();
    nextJournal = nullptr;
    return r;
}

// Matches the ending and the colon before it: "Update" accepts "a:Update" but not "a:LateUpdate",
// where the character before the match is 'e'. The size test keeps that index in range. Journal
// order is kept.
inline std::vector<std::string> Only(const Journal& journal, const std::string& callback) {
    std::vector<std::string> out;
    for (const auto& line : journal)
        if (line.size() > callback.size() && line.compare(line.size() - callback.size(), callback.size(), callback) == 0 &&
            line[line.size() - callback.size() - 1] == ':')
            out.push_back(line);
    return out;
}

}  // namespace EngineTest
