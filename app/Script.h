#pragma once
// Scripted runs of the game (`dentist --script FILE`): one command a line, run frame by frame.
// They drive end-to-end tests, bug reports and benchmarks alike.
//
//   # a comment
//   wait 1.5                    wait seconds of unscaled time
//   wait-frames 10
//   expect-scene MainMenu 5     within 5 s (default 10 s) MainMenu must be the active scene, with
//                               no transition running and the fade gone, so taps reach it
//   quit                        end the run (exit code 0 unless a command failed)
//
// A run that stops before the script has finished (frame limit, signal, closed window) fails
// and names the line it stopped at.
//
// Other layers add commands (taps, drags, keys, screenshots) with ScriptCommands::Register.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace App {

struct ScriptLine {
    int number = 0;
    std::string command;
    std::vector<std::string> args;
};

// What a running command sees: its line, how long it has been running, and a way to fail.
struct ScriptStep {
    const ScriptLine& line;
    double elapsed = 0.0;  // unscaled seconds since the command began
    long long frames = 0;  // frames since the command began (0 in its first frame)
    std::string failure;   // set to fail the script with this text
    bool endsScript = false;  // set by a command that ends the script where it stands (quit)
};

class ScriptCommands {
public:
    // Returns true when the command is finished; it is called once per frame until then.
    using Handler = std::function<bool(ScriptStep&)>;
    // `check` validates the arguments at parse time: an empty text means fine.
    using Check = std::function<std::string(const ScriptLine&)>;

    static void Register(const std::string& name, Handler handler, Check check = {});
    // Script variables: a command stores a value, and every later argument written "$name"
    // is replaced by it when its line starts (an unknown name fails that line).
    static void SetVariable(const std::string& name, const std::string& value);
    static const std::string* Variable(const std::string& name);
    static void ClearVariables();
    static bool Has(const std::string& name);
    static const Handler* Find(const std::string& name);
    static const Check* FindCheck(const std::string& name);
};

// Every number in a script: finite and at most this large (seconds, frames, pixels), so no
// argument can make a command wait for ever or overflow what it counts.
inline constexpr double kMaxScriptNumber = 1e6;
// The number the text spells, or nothing when it is no number or beyond the bound.
std::optional<double> ParseScriptNumber(const std::string& text);

// Parses a script; on errors returns nothing and lists them as "FILE:LINE: text".
std::optional<std::vector<ScriptLine>> ParseScript(const std::string& text, const std::string& fileName,
                                                   std::vector<std::string>& errors);

// Runs parsed lines on a runtime from an AfterFrame hook. Finished() turns true after the
// last line, a failure, a quit line or Stop(); ExitCode() is 0 on success, 1 otherwise.
class ScriptRunner {
public:
    ScriptRunner(Engine::Runtime& runtime, std::vector<ScriptLine> lines);
    ~ScriptRunner();
    bool Finished() const { return finished_; }
    int ExitCode() const { return failed_ ? 1 : 0; }
    // The run ends before the script did: a failure naming the line it stopped at and why.
    void Stop(const std::string& reason);

private:
    void Advance();

    Engine::Runtime& runtime_;
    std::vector<ScriptLine> lines_;
    ScriptLine current_;  // the running line, its variables replaced
    size_t next_ = 0;
    double started_ = 0.0;
    long long startFrame_ = 0;
    bool running_ = false;
    bool finished_ = false;
    bool failed_ = false;
    Engine::Runtime::HookId hook_;
};

// The built-in commands: wait, wait-frames, expect-scene, quit.
void RegisterCoreScriptCommands();

}  // namespace App
