/*
 * Forwards each preference call to one process-wide store that can be swapped at run time. The
 * mutex guards only the pointer: Store() copies it under the lock, and the read, write or save
 * then runs on that copy with the lock released. Locking of the values is left to the store
 * itself.
 */
#include "engine/core/Prefs.h"

#include <mutex>
#include <stdexcept>

#include "engine/core/MemoryPrefsStore.h"

namespace Engine {
namespace {

struct PrefsState {
    std::mutex mutex;
    std::shared_ptr<PrefsStore> store = std::make_shared<MemoryPrefsStore>();
};

// Built on the first call, so preferences already work from static initialisers.
PrefsState& State() {
    static PrefsState state;
    return state;
}

}  // namespace

void Prefs::SetStore(std::shared_ptr<PrefsStore> store) {
    if (!store) throw std::invalid_argument("Prefs::SetStore: store is null");
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.store = std::move(store);
}

// Returned by value: the copy keeps the old store alive if SetStore replaces it in the middle of a
// call.
std::shared_ptr<PrefsStore> Prefs::Store() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.store;
}

bool Prefs::HasKey(std::string_view key) { return Store()->HasKey(key); }
int Prefs::GetInt(std::string_view key, int defaultValue) { return Store()->GetInt(key, defaultValue); }
float Prefs::GetFloat(std::string_view key, float defaultValue) { return Store()->GetFloat(key, defaultValue); }
std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store()->GetString(key, defaultValue);
}
void Prefs::SetInt(std::string_view key, int value) { Store()->SetInt(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Store()->SetFloat(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Store()->SetString(key, value); }
void Prefs::DeleteKey(std::string_view key) { Store()->DeleteKey(key); }
void Prefs::DeleteAll() { Store()->DeleteAll(); }
bool Prefs::Save() { return Store()->Save(); }

}  // namespace Engine
