#pragma once
// The engine options of the `dentist` command.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

struct CommandLine {
    bool headless = false;
    long long frames = 0;      // 0: run until quit
    float fixedDelta = 0.0f;   // 0: the real clock (headless runs default to 1/60)
    std::string logFile;
    std::string scriptFile;
    // A scene of the build list, or a path to a .scene.json file, opened instead of the
    // boot's first scene. Empty: the normal boot.
    std::string scene;
    std::string screenshotFolder;  // save a screenshot every screenshotEvery seconds there
    double screenshotEvery = 3.0;
    // Seeds the process's random engine, so that a scripted run repeats draw for draw.
    std::optional<std::uint32_t> seed;
    // Random input from this seed (taps, drags, keys, waits over the whole window); see Monkey.h.
    std::optional<unsigned long long> monkeySeed;
    bool help = false;
};

// Parses argv; on a bad option returns nothing and fills `error`.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string Usage();

}  // namespace App
