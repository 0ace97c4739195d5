#pragma once
// Preferences that live only as long as the process: the default store until the engine sets
// the file store, and the store of tests, which check how often the code under test saved.
#include <mutex>

#include "engine/core/PrefsStore.h"
#include "engine/core/PrefsTable.h"

namespace Engine {

class MemoryPrefsStore final : public PrefsStore {
public:
    bool HasKey(std::string_view key) const override {
        std::lock_guard lock(mutex_);
        return table_.HasKey(key);
    }
    int GetInt(std::string_view key, int defaultValue) const override {
        std::lock_guard lock(mutex_);
        return table_.GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        std::lock_guard lock(mutex_);
        return table_.GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        std::lock_guard lock(mutex_);
        return table_.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override {
        std::lock_guard lock(mutex_);
        table_.Set(key, value);
    }
    void SetFloat(std::string_view key, float value) override {
        std::lock_guard lock(mutex_);
        table_.Set(key, value);
    }
    void SetString(std::string_view key, std::string_view value) override {
        std::lock_guard lock(mutex_);
        table_.Set(key, std::string(value));
    }
    void DeleteKey(std::string_view key) override {
        std::lock_guard lock(mutex_);
        table_.Delete(key);
    }
    void DeleteAll() override {
        std::lock_guard lock(mutex_);
        table_.Clear();
    }
    // Counts the call; nothing to write.
    bool Save() override {
        std::lock_guard lock(mutex_);
        ++saveCount_;
        return true;
    }

    int SaveCount() const {
        std::lock_guard lock(mutex_);
        return saveCount_;
    }

private:
    mutable std::mutex mutex_;
    PrefsTable table_;
    int saveCount_ = 0;
};

}  // namespace Engine
