#pragma once
// Random input for soaking the game (`dentist --monkey SEED`): taps, drags, key presses and
// waits anywhere in the window, one action after another, drawn from the seed alone, so the
// same seed on the same build plays the same game. It watches for trouble:
//   - every error or exception line counts as a failure (ExitCode() 1);
//   - a frame that does not end within the watchdog's time is a hang: the process ends at
//     once with exit code 3.
// On either it prints the seed and its last actions to standard error, enough to replay it.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/core/math/Vector2.h"

namespace App {

class Monkey {
public:
    Monkey(Engine::Runtime& runtime, std::uint64_t seed, double watchdogSeconds = 60.0);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    std::uint64_t Seed() const { return seed_; }
    // 0, or 1 once an error or exception was logged.
    int ExitCode() const { return failures_.load() > 0 ? 1 : 0; }
    // The last actions, oldest first, one a line ("frame 120: tap 31 200").
    std::string RecentActions() const;
    // Prints the seed and the recent actions to standard error.
    void Report(const std::string& why) const;

private:
    struct Action {
        enum Kind { Tap, Drag, Key, Wait } kind = Wait;
        Engine::Vector2 from, to;
        int key = 0;
        int frames = 1;  // how long it lasts
    };
    void Step();
    Action Next();
    void Note(const Action& action);
    void Watch();

    Engine::Runtime& runtime_;
    std::uint64_t seed_;
    std::mt19937_64 random_;
    Engine::Runtime::HookId hook_;
    int listener_ = 0;
    Action current_;
    int frameOfAction_ = 0;
    bool started_ = false;

    std::atomic<int> failures_{0};
    std::atomic<bool> reported_{false};
    mutable std::mutex mutex_;  // guards recent_ and the watchdog's wake-up
    std::deque<std::string> recent_;
    std::atomic<long long> frames_{0};
    double watchdogSeconds_;
    bool stopping_ = false;
    std::condition_variable wake_;
    std::thread watchdog_;
};

}  // namespace App
