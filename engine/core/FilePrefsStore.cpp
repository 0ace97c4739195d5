/*
 * Keeps preferences in a table in memory and stores them as one JSON file. The constructor loads
 * the file; a missing, unreadable or damaged one leaves the table empty. Setters and deletes
 * change only the table and mark it dirty, and nothing reaches the disk until Save is called. Save
 * turns the table into text under the lock, then replaces the file through a temporary one. One
 * mutex guards the table and the dirty flag, and a second lets only one Save run at a time.
 */
#include "engine/core/JsonParse.h"
#include "engine/core/FilePrefsStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <iterator>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Serialize writes this number and Parse accepts no other. Raising it makes Load set aside files
// saved earlier, unless Parse also learns to read them.
constexpr int FileVersion = 1;

// Reads errno as it stands, so it has to run before any other call that may change it.
std::string ErrnoText() { return std::strerror(errno); }

// Whatever the JSON writer accepts; it refuses text that is not valid UTF-8.
bool IsWritable(std::string_view text) {
    // A trial dump is the test itself, so the answer always agrees with what the same writer does
    // in Serialize.
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// JSON has no number for NaN or the infinities, so they are stored as strings that FloatFromJson
// turns back. Every float fits a double exactly.
Json FloatToJson(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return static_cast<double>(value);
}

std::optional<float> FloatFromJson(const Json& j) {
    if (j.is_number()) {
        double d = j.get<double>();
        // Checked before the cast, because converting an out-of-range double to float is
        // undefined. 1e39 is refused here, while a whole number such as 1 is accepted as a float.
        if (std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// Each value is wrapped in an object naming its type, as in "volume": {"float": 0.5}. Without it,
// a float of 1 and an int of 1 could not be told apart on loading.
std::string Serialize(const PrefsTable& table) {
    Json values = Json::object();
    for (const auto& [key, value] : table.Values()) {
        if (auto* i = std::get_if<int>(&value))
            values[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&value))
            values[key] = {{"float", FloatToJson(*f)}};
        else
            values[key] = {{"string", std::get<std::string>(value)}};
    }
    Json root = {{"version", FileVersion}, {"values", std::move(values)}};
    return root.dump(2) + "\n";
}

// Fills table from the file's text, or says what is wrong with it.
std::optional<std::string> Parse(const std::string& text, PrefsTable& table) {
    std::string why;
    auto parsed = ParseJsonText(text, why);
    if (!parsed) return "not JSON: " + why;
    Json& root = *parsed;
    if (!root.is_object()) return "the top level is not an object";
    auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer()) return "no integer \"version\"";
    if (version->get<std::int64_t>() != FileVersion) return "unknown version " + version->dump();
    auto values = root.find("values");
    if (values == root.end() || !values->is_object()) return "no \"values\" object";
    for (const auto& [key, entry] : values->items()) {
        std::string where = "value \"" + key + "\" ";
        if (!entry.is_object() || entry.size() != 1) return where + "is not an object with one typed member";
        auto member = entry.begin();
        const std::string& type = member.key();
        const Json& v = member.value();
        if (type == "int") {
            if (!v.is_number_integer()) return where + "is not an integer";
            // Unsigned numbers are compared as unsigned. Read as signed, 18446744073709551615
            // would turn into -1 and pass the range test.
            bool fits = v.is_number_unsigned()
                            ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())
                            : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                  v.get<std::int64_t>() <= std::numeric_limits<int>::max();
            if (!fits) return where + "is outside the 32-bit range";
            auto i = v.get<std::int64_t>();
            table.Set(key, static_cast<int>(i));
        } else if (type == "float") {
            auto f = FloatFromJson(v);
            if (!f) return where + "is not a float";
            table.Set(key, *f);
        } else if (type == "string") {
            if (!v.is_string()) return where + "is not a string";
            table.Set(key, v.get<std::string>());
        } else {
            return where + "has the unknown type \"" + type + "\"";
        }
    }
    return std::nullopt;
}

std::string BrokenName(const std::string& path) {
    DateTime now = DateTime::UtcNow();
    // Pads to two digits, 7 to "07", which is what makes the names sort by time.
    auto two = [](int v) { return std::string(v < 10 ? "0" : "") + std::to_string(v); };
    // yyyyMMdd-HHmmss: sorts by time, and has no ':' for file systems that refuse it.
    std::string base = path + ".broken-" + std::to_string(now.Year()) + two(now.Month()) + two(now.Day()) + "-" +
                       two(now.Hour()) + two(now.Minute()) + two(now.Second());
    std::string name = base;
    std::error_code ec;
    // A name already taken within the same second gets "-2", then "-3", and the search ends at
    // "-999".
    for (int n = 2; fs::exists(name, ec) && n < 1000; ++n) name = base + "-" + std::to_string(n);
    return name;
}

bool WriteAll(int fd, const std::string& text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        // write may take only part of the text: if it accepts 6 of 10 bytes, the loop goes round
        // again for the other 4. An interrupted call has written nothing and is simply repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Temporary file, flushed to the disk, renamed over the old file, folder flushed: the rename
// is the single moment the new content replaces the old.
bool WriteAtomically(const std::string& path, const std::string& text) {
    fs::path target(path);
    fs::path folder = target.parent_path();
    // A bare file name has no parent path; "." lets the folder be created and opened like any
    // other.
    if (folder.empty()) folder = ".";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("Prefs: cannot save " + path + ": cannot create folder " + folder.string() + ": " + ec.message());
        return false;
    }
    // In the same folder as the target, because rename replaces a file atomically only within one
    // file system. The name is fixed, so two writers at once would share it; saveMutex_ in Save
    // prevents that within one store.
    std::string temp = path + ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Prefs: cannot save " + path + ": cannot create " + temp + ": " + ErrnoText());
        return false;
    }
    const char* failed = nullptr;
    if (!WriteAll(fd, text))
        failed = "write";
    else if (::fsync(fd) != 0)
        failed = "fsync";
    // Saved before close, which may overwrite errno. The first failure is the one reported, and
    // the descriptor is closed in either case.
    std::string reason = failed ? ErrnoText() : std::string();
    if (::close(fd) != 0 && !failed) {
        failed = "close";
        reason = ErrnoText();
    }
    // Reached with `failed` unset only when the data is written, flushed and closed, so an
    // incomplete file never takes the old one's place.
    if (!failed && std::rename(temp.c_str(), path.c_str()) != 0) {
        failed = "rename";
        reason = ErrnoText();
    }
    if (failed) {
        ::unlink(temp.c_str());
        Log::Error("Prefs: cannot save " + path + ": " + failed + " failed: " + reason);
        return false;
    }
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new content is in place; only its survival of a power cut is in doubt.
    if (dirFd < 0 || ::fsync(dirFd) != 0) Log::Warning("Prefs: saved " + path + " but cannot flush its folder: " + ErrnoText());
    // Closed after the warning has been built, so that errno still belongs to the call that
    // failed.
    if (dirFd >= 0) ::close(dirFd);
    return true;
}

}  // namespace

FilePrefsStore::FilePrefsStore(std::string path) : path_(std::move(path)) { Load(); }

// Takes no lock, which is fine from the constructor, where no other thread can have the object
// yet. A file that does not exist is the normal first start and is not logged.
void FilePrefsStore::Load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) {
        if (ec) Log::Error("Prefs: cannot read " + path_ + ": " + ec.message() + "; starting with empty preferences");
        return;
    }
    if (fs::is_directory(path_, ec)) {
        Log::Error("Prefs: cannot read " + path_ + ": it is a folder; starting with empty preferences");
        return;
    }
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        Log::Error("Prefs: cannot read " + path_ + ": " + ErrnoText() + "; starting with empty preferences");
        return;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("Prefs: cannot read " + path_ + ": " + ErrnoText() + "; starting with empty preferences");
        return;
    }
    // Parsed into a table of its own, so values read before a problem was found never mix into
    // table_.
    PrefsTable loaded;
    if (auto problem = Parse(text, loaded)) {
        std::string aside = BrokenName(path_);
        // Moving the damaged file aside keeps its content, as the next successful Save would
        // otherwise write over it.
        fs::rename(path_, aside, ec);
        if (ec)
            Log::Error("Prefs: " + path_ + " is damaged (" + *problem + ") and cannot be moved aside to " + aside + ": " +
                       ec.message() + "; starting with empty preferences");
        else
            Log::Error("Prefs: " + path_ + " is damaged (" + *problem + "); kept as " + aside +
                       "; starting with empty preferences");
        return;
    }
    table_ = std::move(loaded);
}

bool FilePrefsStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return table_.HasKey(key);
}

int FilePrefsStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(mutex_);
    return table_.GetInt(key, defaultValue);
}

float FilePrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(mutex_);
    return table_.GetFloat(key, defaultValue);
}

std::string FilePrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(mutex_);
    // Returned by value, so the caller's text stays valid after the lock is released and the table
    // changes.
    return table_.GetString(key, defaultValue);
}

void FilePrefsStore::Set(std::string_view key, PrefsValue value) {
    // Refused on entry because the JSON writer throws on such text: a single bad key or value in
    // the table would make every later Save fail for all preferences.
    if (!IsWritable(key)) {
        Log::Error("Prefs: a key that is not valid UTF-8 is refused");
        return;
    }
    if (auto* text = std::get_if<std::string>(&value); text && !IsWritable(*text)) {
        Log::Error("Prefs: the text for key \"" + std::string(key) + "\" is not valid UTF-8 and is refused");
        return;
    }
    std::lock_guard lock(mutex_);
    // dirty_ is set only when the table answers true, and otherwise stays as it was.
    if (table_.Set(key, std::move(value))) dirty_ = true;
}

void FilePrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void FilePrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void FilePrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void FilePrefsStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    if (table_.Delete(key)) dirty_ = true;
}

void FilePrefsStore::DeleteAll() {
    std::lock_guard lock(mutex_);
    if (table_.Clear()) dirty_ = true;
}

// Returns true when the file is up to date, also when there was nothing to write. saveMutex_ is
// taken before mutex_, and any new code that needs both must keep that order.
bool FilePrefsStore::Save() {
    std::lock_guard saveLock(saveMutex_);
    std::string text;
    {
        std::lock_guard lock(mutex_);
        if (!dirty_) return true;
        try {
            text = Serialize(table_);
        } catch (const std::exception& e) {
            Log::Error("Prefs: cannot save " + path_ + ": " + e.what());
            return false;
        }
        // Cleared under the same lock as the snapshot and before the write. A Set that comes in
        // during the write marks the table dirty again, and the next Save picks it up; clearing
        // the flag afterwards would lose that change.
        dirty_ = false;
    }
    // Runs without mutex_, so readers and setters do not wait for the disk.
    if (WriteAtomically(path_, text)) return true;
    std::lock_guard lock(mutex_);
    // The snapshot did not reach the file, so the flag goes back up and the next Save tries again.
    dirty_ = true;
    return false;
}

}  // namespace Engine
