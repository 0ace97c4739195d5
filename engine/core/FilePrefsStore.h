#pragma once
// Preferences in a JSON file, for the product. The file is read once, at construction, and
// written whole by Save(), atomically: a crash or power loss at any moment leaves either the
// previous save or the new one, never a mix.
//
// File form:
//   {"version": 1, "values": {"Volume": {"float": 0.5}, "Runs": {"int": 3}, "UID": {"string": "..."}}}
// Floats that JSON cannot hold are written as the strings "NaN", "Infinity" and "-Infinity".
//
// A file that cannot be parsed or has another shape is moved aside to
// "<path>.broken-<yyyyMMdd-HHmmss>" (UTC), reported with Log::Error, and the store starts
// empty. A missing file is an empty store. One store per file: saves use "<path>.tmp".
#include <mutex>
#include <string>

#include "engine/core/PrefsStore.h"
#include "engine/core/PrefsTable.h"

namespace Engine {

class FilePrefsStore final : public PrefsStore {
public:
    explicit FilePrefsStore(std::string path);

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;

    // A key or text that is not valid UTF-8 cannot be written to the file: it is refused with
    // a logged error and the store is left as it was.
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    // Writes only when something changed since the last successful save (true otherwise).
    // Creates missing folders. A failure is logged and returns false; the values stay in
    // memory and the next Save tries again.
    bool Save() override;

    const std::string& Path() const { return path_; }

private:
    void Load();
    void Set(std::string_view key, PrefsValue value);

    std::string path_;
    mutable std::mutex mutex_;  // guards table_ and dirty_
    std::mutex saveMutex_;      // one write at a time: they share the temporary file
    PrefsTable table_;
    bool dirty_ = false;
};

}  // namespace Engine
