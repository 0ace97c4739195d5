/*
 * Draws one random action at a time and plays it as injected touches and key presses, one step
 * after each frame, while a second thread checks that frames keep ending. Next() picks an action,
 * Note() records it as text and Step() carries it through its frames. The watchdog thread reads
 * the frame counter and, through Report(), the recorded texts, so the counters are atomic and
 * mutex_ covers the texts and the stop flag.
 */
#include "app/Monkey.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Screen.h"

namespace App {
namespace {

constexpr size_t kRecentActions = 24;

std::string Point(Engine::Vector2 p) { return std::to_string(static_cast<int>(p.x)) + " " + std::to_string(static_cast<int>(p.y)); }

}  // namespace

Monkey::Monkey(Engine::Runtime& runtime, std::uint64_t seed, double watchdogSeconds)
    : runtime_(runtime), seed_(seed), random_(seed), watchdogSeconds_(watchdogSeconds) {
    Engine::Log::Info("monkey: seed " + std::to_string(seed));
    // Listeners must not log: count here, report from the frame.
    listener_ = Engine::Log::AddListener([this](const Engine::LogMessage& message) {
        if (message.kind == Engine::LogKind::Error || message.kind == Engine::LogKind::Exception) failures_.fetch_add(1);
    });
    hook_ = runtime_.AddHook(Engine::FramePhase::AfterFrame, [this] { Step(); }, 900);
    // Started last, since Watch() uses the mutex, the counter and the condition variable at once.
    watchdog_ = std::thread([this] { Watch(); });
}

// The thread is joined before its members go away, and the hook and listener are removed because
// both hold this. stopping_ changes under the mutex, so Watch() cannot check it and then miss the
// wake-up. Report() runs outside that lock, as it takes mutex_ itself.
Monkey::~Monkey() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    watchdog_.join();
    runtime_.RemoveHook(hook_);
    Engine::Log::RemoveListener(listener_);
    if (failures_.load() > 0) Report(std::to_string(failures_.load()) + " error line(s) were logged");
}

Monkey::Action Monkey::Next() {
    // At least 1, so the range is never empty. Points scale with the screen, so one seed taps
    // elsewhere at another size.
    const float width = static_cast<float>(std::max(1, Engine::Screen::Width()));
    const float height = static_cast<float>(std::max(1, Engine::Screen::Height()));
    auto point = [&] {
        // Braces fix the order of the two draws, x before y, which the arguments of a plain call
        // would not.
        return Engine::Vector2{std::uniform_real_distribution<float>(0.0f, width)(random_),
                               std::uniform_real_distribution<float>(0.0f, height)(random_)};
    };
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); };
    Action action;
    // 40% taps, 20% drags, 15% keys, 25% waits: a roll of 63 presses a key.
    const int roll = between(0, 99);
    if (roll < 40) {
        action.kind = Action::Tap;
        action.from = point();
        action.frames = 2;
    } else if (roll < 60) {
        action.kind = Action::Drag;
        action.from = point();
        action.to = point();
        // 2 to 40 moves plus the frame of the touch-down; Note() takes the one off again.
        action.frames = between(2, 40) + 1;
    } else if (roll < 75) {
        action.kind = Action::Key;
        action.key = between(1, static_cast<int>(Engine::KeyCode::Count) - 1);
        action.frames = 2;
    } else {
        action.kind = Action::Wait;
        action.frames = between(1, 90);
    }
    return action;
}

void Monkey::Note(const Action& action) {
    std::string text = "frame " + std::to_string(runtime_.GetTimeState().frameCount) + ": ";
    switch (action.kind) {
        case Action::Tap: text += "tap " + Point(action.from); break;
        case Action::Drag:
            text += "drag " + Point(action.from) + " " + Point(action.to) + " " + std::to_string(action.frames - 1);
            break;
        case Action::Key: text += "key " + Engine::KeyCodeName(static_cast<Engine::KeyCode>(action.key)); break;
        case Action::Wait: text += "wait-frames " + std::to_string(action.frames); break;
    }
    std::lock_guard lock(mutex_);
    recent_.push_back(std::move(text));
    if (recent_.size() > kRecentActions) recent_.pop_front();
}

void Monkey::Step() {
    frames_.fetch_add(1);
    // A two-frame tap is served at f = 0 and 1, and the third call draws anew. started_ keeps the
    // default current_ from being played as an action.
    if (!started_ || frameOfAction_ >= current_.frames) {
        started_ = true;
        current_ = Next();
        frameOfAction_ = 0;
        Note(current_);
    }
    const int f = frameOfAction_++;
    const auto key = static_cast<Engine::KeyCode>(current_.key);
    switch (current_.kind) {
        case Action::Tap:
            if (f == 0) Engine::Input::InjectTouchBegin(0, current_.from);
            else Engine::Input::InjectTouchEnd(0, current_.from);
            break;
        case Action::Drag: {
            const int moves = current_.frames - 1;
            if (f == 0) {
                Engine::Input::InjectTouchBegin(0, current_.from);
            } else if (f < moves) {
                // With 11 frames, moves is 10: f = 5 gives t = 0.5, and f = 10 lifts the finger
                // exactly at the end point. moves is at least 2, so the division holds.
                const float t = static_cast<float>(f) / static_cast<float>(moves);
                Engine::Input::InjectTouchMove(0, current_.from + (current_.to - current_.from) * t);
            } else {
                Engine::Input::InjectTouchEnd(0, current_.to);
            }
            break;
        }
        case Action::Key:
            if (f == 0) Engine::Input::InjectKeyDown(key);
            else Engine::Input::InjectKeyUp(key);
            break;
        case Action::Wait: break;
    }
    // exchange() lets this print once; later failures are only counted, for the destructor's
    // total.
    if (failures_.load() > 0 && !reported_.exchange(true)) Report("an error was logged");
}

std::string Monkey::RecentActions() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (const auto& line : recent_) out += "  " + line + "\n";
    return out;
}

// Must be called without mutex_ held: RecentActions() locks it, and std::mutex is not recursive.
void Monkey::Report(const std::string& why) const {
    std::fprintf(stderr, "monkey: %s; replay with --monkey %llu; the last actions:\n%s", why.c_str(),
                 static_cast<unsigned long long>(seed_), RecentActions().c_str());
    std::fflush(stderr);
}

void Monkey::Watch() {
    long long seen = frames_.load();
    auto last = std::chrono::steady_clock::now();
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        // Waiting releases the mutex, so Note() can go on recording. An early wake-up does no
        // harm, as the code below only compares counters and times.
        wake_.wait_for(lock, std::chrono::seconds(1));
        if (stopping_) return;
        const long long now = frames_.load();
        if (now != seen) {
            seen = now;
            last = std::chrono::steady_clock::now();
            continue;
        }
        if (std::chrono::steady_clock::now() - last < std::chrono::duration<double>(watchdogSeconds_)) continue;
        lock.unlock();
        Report("no frame ended for " + std::to_string(static_cast<int>(watchdogSeconds_)) + " s: a hang");
        // Ends the process without running destructors: the main thread is stuck, and ~Monkey()
        // would wait for this very thread.
        std::_Exit(3);
    }
}

}  // namespace App
