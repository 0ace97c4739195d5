#pragma once
// The engine's log: information, warning, error and exception lines from any thread.
// Lines go to standard error, to an optional log file and to every listener.
#include <functional>
#include <mutex>
#include <string>
#include <string_view>

namespace Engine {

enum class LogKind { Info, Warning, Error, Exception };

struct LogMessage {
    std::string text;
    std::string stack;   // empty unless the writer passed one
    LogKind kind = LogKind::Info;
};

class Log {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Exception(std::string_view text, std::string_view stack = {});
    static void Write(LogKind kind, std::string_view text, std::string_view stack = {});

    // Listeners are called on the writing thread, under the log's lock: keep them short
    // and never log from inside one. The returned id removes the listener again.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Appends every line to this file (created with its folders); empty stops file output.
    static bool SetFile(const std::string& path);
    static void SetStderr(bool on);

    static std::string_view KindName(LogKind kind);
};

// Logs the exception currently being handled with a prefix naming the dispatch point.
// Call only inside a catch block.
void LogCurrentException(std::string_view where);

}  // namespace Engine
