#pragma once
// Fuzzed inputs are refused with a logged error thousands of times a second: keep those
// lines off the terminal, where they would drown libFuzzer's own report.
#include "engine/core/Log.h"

inline void KeepLogQuiet() {
    static const bool quiet = [] {
        Engine::Log::SetStderr(false);
        return true;
    }();
    (void)quiet;
}
