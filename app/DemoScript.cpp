// Script commands of the demo scenes:
//   resize W H    the headless screen becomes W x H pixels, as a window resized by the player
#include <cstdlib>
#include <string>

#include "app/GameScript.h"
#include "app/Script.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"

namespace App {

void RegisterDemoScriptCommands() {
    ScriptCommands::Register(
        "resize",
        [](ScriptStep& step) {
            // The arguments are indexed and converted here without a test, so the handler relies
            // on the check below having accepted the line.
            Engine::Display* display = Engine::Display::Current();
            const int width = std::atoi(step.line.args[0].c_str()), height = std::atoi(step.line.args[1].c_str());
            // A missing display and a refused resize end in the same failure.
            if (!display || !display->Resize(width, height)) {
                step.failure = "the screen cannot be resized to " + step.line.args[0] + " x " + step.line.args[1] +
                               " (only a headless run can)";
                return false;
            }
            Engine::Log::Info("script: the screen is " + std::to_string(width) + " x " + std::to_string(height));
            return true;
        },
        [](const ScriptLine& line) -> std::string {
            if (line.args.size() != 2) return "resize takes a width and a height in pixels";
            for (const auto& arg : line.args) {
                char* end = nullptr;
                const long value = std::strtol(arg.c_str(), &end, 10);
                // The number must use up the whole argument, so "640px" is refused at the "p". An
                // empty argument does end where it starts, but it reads as 0 and falls below the
                // lower bound. Both 16 and 8192 are accepted.
                if (end != arg.c_str() + arg.size() || value < 16 || value > 8192) return "resize: '" + arg + "' is not a size in pixels";
            }
            return {};
        });
}

}  // namespace App
