#pragma once
// One run of the game as `dentist` makes it: the runtime, the window (or a headless screen)
// with input, sound and network, the boot, the script, and the frame loop until it quits.
// main() parses the command line, sets the preference store and calls Run(); whole-app tests
// call it in-process.
#include <functional>
#include <string>

#include "app/CommandLine.h"

namespace App {

struct RunOptions {
    std::string contentRoot;              // empty: found as ContentRoot() finds it
    std::function<bool()> stopRequested;  // asked before every frame (a signal handler's flag)
};

// The exit code: 0 after a clean run (the script's code when a script ran: 1 when a line
// failed or the run stopped before the script's end), 1 when the game cannot start, 2 when
// the script cannot be read or parsed.
int Run(const CommandLine& line, const RunOptions& options = {});

}  // namespace App
