#pragma once
// How the game starts: every library registers its types, the first start-up phase runs,
// the build's first scene ("InitScene") loads, then the second phase runs.
#include <string>

namespace App {

struct StartupOptions {
    std::string contentRoot;  // empty: found as ContentRoot() finds it
};

// False (with the reason logged) when the first scene cannot load; the runtime is then left
// with an empty scene so that the caller can report and stop.
bool Boot(const StartupOptions& options);

}  // namespace App
