/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, and holds the
 * help text that describes the options. Each option either sets a flag or takes the argument after
 * it, moving the loop's index past it. The first mistake ends the parse: the caller gets nullopt
 * and a message in error, and no half-filled result. Defaults that depend on more than one option
 * are settled after the loop.
 */
#include "app/CommandLine.h"

#include <charconv>

namespace App {
namespace {

// Accepts the text only when all of it is one number that fits T. "12x" stops before the end and
// is refused, as are "", " 5" and "+5"; "-1" fails for an unsigned T, and a number too large for T
// reports an error instead of wrapping.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

std::string Usage() {
    return "usage: dentist [options]\n"
           "  --headless        run without a window (software rendering, no sound device)\n"
           "  --frames N        stop after N frames\n"
           "  --fixed-dt [S]    advance every frame by S seconds (default 1/60): a deterministic run\n"
           "  --log FILE        also write the log to FILE\n"
           "  --script FILE     run the commands of FILE (wait, expect-scene, quit, ...) and exit with\n"
           "                    0 when all passed, 1 when one failed or the run stopped before\n"
           "                    the script's end (--frames, a signal, the window closed)\n"
           "  --screenshots DIR [S]  save a screenshot into DIR every S seconds (default 3)\n"
           "  --scene NAME      open the scene NAME of the build list, or the scene file at the\n"
           "                    path NAME (.scene.json), instead of the boot's first scene\n"
           "  --seed N          seed the random engine with N (0 to 4294967295): runs repeat\n"
           "  --monkey SEED     tap, drag, press keys and wait at random, reproducibly from SEED; exits\n"
           "                    with 1 when an error was logged, 3 when a frame hangs (watchdog)\n"
           "  --help            show this text\n";
}

// When an option is repeated, the later value replaces the earlier one. Asking for help only sets
// a flag, so a mistake further along the line is still reported.
std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Steps i onto the value so the loop does not read it as an option. It takes whatever
        // follows, even text beginning with dashes. arg still refers to the option itself, so the
        // message names the right one.
        auto value = [&](const char* what) -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--frames") {
            const std::string* v = value("a number of frames");
            if (!v) return std::nullopt;
            // Zero passes; only negative counts are refused.
            if (!ParseNumber(*v, line.frames) || line.frames < 0) {
                error = "--frames needs a number of frames, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (arg == "--fixed-dt") {
            line.fixedDelta = 1.0f / 60.0f;
            // The seconds are optional, so the next argument is taken only if it does not begin
            // with "--". In "--fixed-dt --headless" the default stays and --headless is read as
            // its own option, while "-1" is taken as the value and refused below.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                const std::string& v = args[++i];
                // Written as !(x > 0) and not x <= 0 so that "nan", which from_chars can read, is
                // refused too.
                if (!ParseNumber(v, line.fixedDelta) || !(line.fixedDelta > 0.0f)) {
                    error = "--fixed-dt needs a number of seconds above 0, not '" + v + "'";
                    return std::nullopt;
                }
            }
        } else if (arg == "--monkey") {
            const std::string* v = value("a seed");
            if (!v) return std::nullopt;
            unsigned long long seed = 0;
            if (!ParseNumber(*v, seed)) {
                error = "--monkey needs a whole number as its seed, not '" + *v + "'";
                return std::nullopt;
            }
            line.monkeySeed = seed;
        } else if (arg == "--log") {
            const std::string* v = value("a file path");
            if (!v) return std::nullopt;
            line.logFile = *v;
        } else if (arg == "--script") {
            const std::string* v = value("a script file");
            if (!v) return std::nullopt;
            line.scriptFile = *v;
        } else if (arg == "--screenshots") {
            const std::string* v = value("a folder");
            if (!v) return std::nullopt;
            line.screenshotFolder = *v;
            // Same rule as for --fixed-dt: without a number here, the interval already in line
            // stays.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                const std::string& every = args[++i];
                if (!ParseNumber(every, line.screenshotEvery) || !(line.screenshotEvery > 0.0)) {
                    error = "--screenshots needs a number of seconds above 0, not '" + every + "'";
                    return std::nullopt;
                }
            }
        } else if (arg == "--scene") {
            const std::string* v = value("a scene name or a .scene.json file");
            if (!v) return std::nullopt;
            if (v->empty()) {
                error = "--scene needs a scene name or a .scene.json file";
                return std::nullopt;
            }
            line.scene = *v;
        } else if (arg == "--seed") {
            const std::string* v = value("a number");
            if (!v) return std::nullopt;
            // The 32-bit type sets the range: 4294967296 does not fit, so ParseNumber refuses it.
            std::uint32_t seed = 0;
            if (!ParseNumber(*v, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + *v + "'";
                return std::nullopt;
            }
            line.seed = seed;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // Done after the loop so the order of the options does not matter. Zero can only mean that no
    // step was given, as --fixed-dt refuses it; "--headless --fixed-dt 0.02" therefore keeps 0.02.
    if (line.headless && line.fixedDelta == 0.0f) line.fixedDelta = 1.0f / 60.0f;
    return line;
}

}  // namespace App
