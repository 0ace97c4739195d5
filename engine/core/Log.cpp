/*
 * Builds one line per message and hands it to the outputs in a fixed order: standard error, the
 * file, then the listeners. One process-wide state holds these outputs, and one mutex covers both
 * writing and changing them, so lines from different threads do not mix and a listener list cannot
 * change while it is walked.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

namespace Engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    std::ofstream file;
    bool toStderr = true;
};

LogState& State() {
    static LogState* state = new LogState();  // never destroyed: threads may log during exit
    return *state;
}

}  // namespace

std::string_view Log::KindName(LogKind kind) {
    switch (kind) {
        case LogKind::Info: return "Info";
        case LogKind::Warning: return "Warning";
        case LogKind::Error: return "Error";
        case LogKind::Exception: return "Exception";
    }
    // Reached only by a value outside the enumeration.
    return "Info";
}

void Log::Info(std::string_view text) { Write(LogKind::Info, text); }
void Log::Warning(std::string_view text) { Write(LogKind::Warning, text); }
void Log::Error(std::string_view text) { Write(LogKind::Error, text); }
void Log::Exception(std::string_view text, std::string_view stack) { Write(LogKind::Exception, text, stack); }

void Log::Write(LogKind kind, std::string_view text, std::string_view stack) {
    LogMessage message{std::string(text), std::string(stack), kind};
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::string line;
    // Leaves room for the longest tag, "[Exception] " with 12 characters, and the newline; a stack
    // may still make the string grow.
    line.reserve(text.size() + 16);
    if (kind != LogKind::Info) {
        line += '[';
        line += KindName(kind);
        line += "] ";
    }
    line += text;
    if (!stack.empty()) {
        line += '\n';
        line += stack;
    }
    line += '\n';
    if (s.toStderr) std::fwrite(line.data(), 1, line.size(), stderr);
    if (s.file.is_open()) {
        s.file << line;
        // Flushed line by line, so that what was logged before a crash is not lost in the stream's
        // buffer.
        s.file.flush();
    }
    // The mutex is held and not recursive, so a listener must not add or remove listeners either.
    for (auto& [id, listener] : s.listeners) {
        try {
            listener(message);
        } catch (...) {
            // A listener must not break logging for the others; there is nowhere left to report it.
        }
    }
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids only count up, so an id kept after removal cannot hit a later listener.
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

bool Log::SetFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (path.empty()) return true;
    std::error_code ec;
    auto parent = std::filesystem::path(path).parent_path();
    // A failure here is not reported by itself; it shows when the open below fails.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

void Log::SetStderr(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.toStderr = on;
}

void LogCurrentException(std::string_view where) {
    std::string text(where);
    try {
        // Rethrows the exception in flight to learn its type. With none in flight this would end
        // the process through std::terminate.
        throw;
    } catch (const std::exception& e) {
        text += ": ";
        text += e.what();
    } catch (...) {
        text += ": unknown exception";
    }
    Log::Exception(text);
}

}  // namespace Engine
