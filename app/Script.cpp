/*
 * Turns script text into checked lines and runs them on the engine's frame loop. Commands live in
 * one table shared by the whole process, so they must be registered before ParseScript sees a
 * script that uses them: an unknown name is a parse error. ScriptRunner then takes the parsed
 * lines in order from its frame hook, calls the running line's handler once a frame and moves on
 * when it returns true. Variables are a second shared table, emptied when a runner is made and
 * read as a line starts. A failure, an exception or an early stop ends the run and leaves exit
 * code 1.
 */
#include "app/Script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "framework/scenes/SceneLoaderBase.h"
#include "framework/scenes/ServiceFade.h"

namespace App {
namespace {

struct Command {
    ScriptCommands::Handler handler;
    ScriptCommands::Check check;
};

// Built on first use, so a command may be registered from any point of start-up. Entries are
// replaced but not removed, and map nodes stay in place, so the pointers Find and FindCheck hand
// out stay valid.
std::map<std::string, Command>& Table() {
    static std::map<std::string, Command> table;
    return table;
}

std::optional<double> Number(const std::string& text) { return ParseScriptNumber(text); }

// Runs at parse time, before variables are replaced: "$t" is no number here and is refused.
// Handlers guarded by this check can therefore dereference Number() without testing it.
std::string NeedNumbers(const ScriptLine& line, size_t min, size_t max) {
    if (line.args.size() < min || line.args.size() > max)
        return line.command + " takes " + (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) +
               " argument(s)";
    for (const auto& arg : line.args)
        if (!Number(arg) || *Number(arg) < 0) return line.command + ": '" + arg + "' is not a number from 0 to 1000000";
    return {};
}

// What still stands between the active scene and a tap: a transition under way, or the fade
// still (partly) over the screen. Empty when the scene is settled.
std::string Unsettled() {
    if (Vorn::SceneManagement::SceneLoaderBase::IsLoadingLevel()) return "a scene transition is still running";
    // A finished fade may leave the screen covered, so the alpha is tested as well as the running
    // fade.
    if (Vorn::ServiceFade::IsFading() || Vorn::ServiceFade::GetAlpha() > 0.0f) return "the fade still covers it";
    return {};
}

}  // namespace

std::optional<double> ParseScriptNumber(const std::string& text) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "1.5" and "1e3" pass, while "1.5s" stops at the 's' and an
    // empty text gives an error code.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // "nan" and "inf" parse, and a wait of either never ends.
    if (!std::isfinite(value) || std::fabs(value) > kMaxScriptNumber) return std::nullopt;
    return value;
}

// Registering a name again replaces its handler and its check.
void ScriptCommands::Register(const std::string& name, Handler handler, Check check) {
    Table()[name] = Command{std::move(handler), std::move(check)};
}

bool ScriptCommands::Has(const std::string& name) { return Table().count(name) > 0; }

namespace {
std::map<std::string, std::string>& Variables() {
    static std::map<std::string, std::string> variables;
    return variables;
}
}  // namespace

void ScriptCommands::SetVariable(const std::string& name, const std::string& value) { Variables()[name] = value; }

// The pointer is into the table: ClearVariables ends its life, and setting the same name again
// changes the text behind it.
const std::string* ScriptCommands::Variable(const std::string& name) {
    auto it = Variables().find(name);
    return it == Variables().end() ? nullptr : &it->second;
}

void ScriptCommands::ClearVariables() { Variables().clear(); }

namespace {

// Every "$name" (letters, digits, '_') in `arg` replaced by its variable's value.
std::string SubstituteVariables(const std::string& arg, std::string& missing) {
    std::string out;
    for (size_t i = 0; i < arg.size(); ++i) {
        if (arg[i] != '$') {
            out += arg[i];
            continue;
        }
        // The name runs as far as it can: with n = 3, "row$n.png" becomes "row3.png", but "$n_x"
        // asks for a variable "n_x".
        size_t end = i + 1;
        while (end < arg.size() && (std::isalnum(static_cast<unsigned char>(arg[end])) || arg[end] == '_')) ++end;
        const std::string name = arg.substr(i + 1, end - i - 1);
        const std::string* value = name.empty() ? nullptr : ScriptCommands::Variable(name);
        if (!value) {
            // The first unknown name is kept for the caller's message. A '$' with no name after it
            // is plain text and no error.
            if (!name.empty() && missing.empty()) missing = name;
            out += arg.substr(i, end - i);
        } else {
            // The value is appended without being scanned again, so a '$' inside it stays as it
            // is.
            out += *value;
        }
        // The loop's ++i then lands on the first character after the name.
        i = end - 1;
    }
    return out;
}

}  // namespace

const ScriptCommands::Handler* ScriptCommands::Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : &it->second.handler;
}

const ScriptCommands::Check* ScriptCommands::FindCheck(const std::string& name) {
    auto it = Table().find(name);
    // An empty check counts as none, so a caller may call through any pointer it gets.
    return it == Table().end() || !it->second.check ? nullptr : &it->second.check;
}

// Bad lines are collected rather than stopping at the first one, so a single pass reports them
// together. An empty script is valid and gives an empty list.
std::optional<std::vector<ScriptLine>> ParseScript(const std::string& text, const std::string& fileName,
                                                   std::vector<std::string>& errors) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the numbers in messages match the
        // file.
        ++number;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        ScriptLine line;
        line.number = number;
        if (!(words >> line.command)) continue;
        // An argument in double quotes may hold spaces: tap-on "Test Push".
        for (std::string word; words >> word;) {
            if (word.front() == '"') {
                std::string rest;
                // The word splitter has cut at the first space, so the rest is read up to the next
                // quote: "Test Push" arrives as "Test, gains the text up to the closing quote, and
                // loses both quotes below. The size test keeps a lone opening quote from passing
                // as its own closing one.
                while (word.size() < 2 || word.back() != '"') {
                    if (!std::getline(words, rest, '"')) break;
                    word += rest + '"';
                }
                if (word.size() >= 2 && word.back() == '"') word = word.substr(1, word.size() - 2);
                else errors.push_back(fileName + ":" + std::to_string(number) + ": an argument's quote is not closed");
            }
            line.args.push_back(word);
        }
        if (!ScriptCommands::Has(line.command)) {
            errors.push_back(fileName + ":" + std::to_string(number) + ": unknown command '" + line.command + "'");
            continue;
        }
        if (const auto* check = ScriptCommands::FindCheck(line.command)) {
            std::string problem = (*check)(line);
            if (!problem.empty()) {
                errors.push_back(fileName + ":" + std::to_string(number) + ": " + problem);
                continue;
            }
        }
        lines.push_back(std::move(line));
    }
    // Tests the caller's list, so entries already in it on entry also make the result empty.
    if (!errors.empty()) return std::nullopt;
    return lines;
}

ScriptRunner::ScriptRunner(Engine::Runtime& runtime, std::vector<ScriptLine> lines)
    : runtime_(runtime), lines_(std::move(lines)) {
    ScriptCommands::ClearVariables();
    // The hook holds this object's address; the destructor must remove it, and the runtime must
    // outlive the runner.
    hook_ = runtime_.AddHook(Engine::FramePhase::AfterFrame, [this] { Advance(); }, 1000);
}

ScriptRunner::~ScriptRunner() { runtime_.RemoveHook(hook_); }

void ScriptRunner::Advance() {
    const auto& time = runtime_.GetTimeState();
    // Several instant commands may finish in one frame; a waiting one ends the frame's work.
    for (int guard = 0; guard < 1000 && !finished_; ++guard) {
        if (next_ >= lines_.size()) {
            finished_ = true;
            return;
        }
        if (!running_) {
            running_ = true;
            // The clock starts in the frame the line first runs, so its handler sees elapsed 0 and
            // frames 0 on that call.
            started_ = time.unscaledTime;
            startFrame_ = time.frameCount;
            // A copy, so the parsed line keeps its "$name" text. Replacement happens once per
            // start: a line that waits keeps the values it began with.
            current_ = lines_[next_];
            for (auto& arg : current_.args) {
                std::string missing;
                arg = SubstituteVariables(arg, missing);
                if (!missing.empty()) {
                    Engine::Log::Error("script: line " + std::to_string(current_.number) + " (" + current_.command +
                                       "): no variable '" + missing + "' was set before it");
                    failed_ = true;
                    finished_ = true;
                    return;
                }
            }
        }
        const ScriptLine& line = current_;
        // Made anew for each call, so a handler that needs memory between frames must keep it
        // elsewhere, as TapHandler does.
        ScriptStep step{line, time.unscaledTime - started_, time.frameCount - startFrame_, {}, false};
        bool done = false;
        try {
            // Find cannot give null here for lines from ParseScript, which drops names that are
            // not in the table.
            done = (*ScriptCommands::Find(line.command))(step);
        } catch (...) {
            Engine::LogCurrentException("script: line " + std::to_string(line.number));
            step.failure = "the command failed";
        }
        // Tested before done, so a handler that sets a failure fails the script even if it returns
        // true.
        if (!step.failure.empty()) {
            Engine::Log::Error("script: line " + std::to_string(line.number) + " (" + line.command + "): " + step.failure);
            failed_ = true;
            finished_ = true;
            return;
        }
        // The line is called again next frame. When it is done the loop goes straight on, up to
        // 1000 lines a frame: 2500 instant lines take three frames.
        if (!done) return;
        running_ = false;
        ++next_;
        // Without this the lines after a quit would still run in the same frame.
        if (step.endsScript) {
            finished_ = true;
            return;
        }
    }
}

void ScriptRunner::Stop(const std::string& reason) {
    if (finished_) return;
    finished_ = true;
    // Nothing is left to run, so ending now is no failure; this covers an empty script stopped
    // before its first frame.
    if (next_ >= lines_.size()) return;
    failed_ = true;
    // Read from lines_ and not current_, which is still empty if no line has started.
    const ScriptLine& line = lines_[next_];
    Engine::Log::Error("script: stopped at line " + std::to_string(line.number) + " (" + line.command +
                       ") by " + (reason.empty() ? std::string("the run ending") : reason) +
                       ", before the script finished");
}

void RegisterCoreScriptCommands() {
    // The small tolerance lets a wait end on the frame where rounding leaves elapsed a hair under
    // the target. "wait 0" ends in its first frame.
    ScriptCommands::Register(
        "wait", [](ScriptStep& step) { return step.elapsed + 1e-9 >= *Number(step.line.args[0]); },
        [](const ScriptLine& line) { return NeedNumbers(line, 1, 1); });
    // A fraction is cut off, so 2.9 waits 2 frames. Begun at frame 100, "wait-frames 10" ends at
    // frame 110.
    ScriptCommands::Register(
        "wait-frames", [](ScriptStep& step) { return step.frames >= static_cast<long long>(*Number(step.line.args[0])); },
        [](const ScriptLine& line) { return NeedNumbers(line, 1, 1); });
    ScriptCommands::Register(
        "expect-scene",
        [](ScriptStep& step) {
            // One scene, or any of several written "A,B,C" (a random follow-up).
            const std::string& wanted = step.line.args[0];
            const std::string& active = Engine::Runtime::Current().ActiveScene().Name();
            // The added commas make whole names match: ",A,B," holds ",B,", but ",MainMenu," does
            // not hold ",Main,".
            const bool matches = ("," + wanted + ",").find("," + active + ",") != std::string::npos && !active.empty();
            const std::string unsettled = matches ? Unsettled() : std::string();
            if (matches && unsettled.empty()) {
                Engine::Log::Info("script: active scene is " + active);
                return true;
            }
            double within = step.line.args.size() > 1 ? *Number(step.line.args[1]) : 10.0;
            // Comes after the success test, so a limit of 0 still gets one look at the scene.
            if (step.elapsed >= within) {
                std::string limit = step.line.args.size() > 1 ? step.line.args[1] : "10";
                step.failure = "expected the active scene '" + wanted + "' within " + limit + " s, but " +
                               (unsettled.empty() ? "it is '" + active + "'" : "it is active and " + unsettled);
            }
            return false;
        },
        [](const ScriptLine& line) -> std::string {
            if (line.args.empty() || line.args.size() > 2) return "expect-scene takes a scene name and an optional time";
            if (line.args.size() == 2 && !Number(line.args[1])) return "expect-scene: '" + line.args[1] + "' is not a number from 0 to 1000000";
            return {};
        });
    ScriptCommands::Register(
        "quit",
        [](ScriptStep& step) {
            Engine::Runtime::Current().Quit();
            step.endsScript = true;
            return true;
        },
        [](const ScriptLine& line) { return line.args.empty() ? std::string() : "quit takes no arguments"; });
}

}  // namespace App
