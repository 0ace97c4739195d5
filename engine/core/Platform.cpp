/*
 * Holds what the game knows about the machine it runs on, plus file and link helpers for Linux.
 * Detection fills one shared state from the environment and the system on first use; the setters
 * then change that state and pass values on to hooks where these are set. The file helpers keep no
 * state and report failure through their results.
 */
#include "engine/core/Platform.h"

#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine {
namespace {

// A variable that is set but empty counts as unset.
std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::string(value) : fallback;
}

std::string HomeFolder() { return EnvOr("HOME", "/tmp"); }

SystemInfo DetectSystem() {
    SystemInfo info;
    // hardware_concurrency may return 0 when the count is unknown.
    info.processorCount = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    struct utsname name {};
    if (uname(&name) == 0) info.operatingSystem = std::string(name.sysname) + " " + name.release;
    struct sysinfo memory {};
    // totalram counts units of mem_unit bytes, widened before the product so that it cannot
    // overflow 32 bits. For example, 4194304 units of 4096 bytes give 16384 MB.
    if (sysinfo(&memory) == 0)
        info.systemMemoryMB = static_cast<int>(static_cast<unsigned long long>(memory.totalram) * memory.mem_unit / (1024 * 1024));
    std::ifstream cpu("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpu, line)) {
        // Only the first matching line is read, so the figure is one core's clock at this moment.
        // Where no such line exists the field keeps its default.
        if (line.rfind("cpu MHz", 0) == 0) {
            auto colon = line.find(':');
            if (colon != std::string::npos) info.processorFrequencyMHz = static_cast<int>(std::atof(line.c_str() + colon + 1));
            break;
        }
    }
    info.deviceModel = "Desktop";
    return info;
}

PlatformState Detect() {
    PlatformState state;
#ifdef DENTIST_DEVELOPMENT_BUILD
    state.developmentBuild = true;
#endif
    // LC_ALL wins over LC_MESSAGES, and that over LANG, the usual POSIX order.
    std::string locale = EnvOr("LC_ALL", EnvOr("LC_MESSAGES", EnvOr("LANG", "en_US.UTF-8")));
    state.language = Platform::LanguageFromLocale(locale);
    // "C" and "POSIX" name no language, so the table finds none for them; they are taken as
    // English.
    if (state.language == SystemLanguage::Unknown && (locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0))
        state.language = SystemLanguage::English;
    // "ru_RU.UTF-8" -> "ru-RU"
    std::string tag = locale.substr(0, locale.find_first_of(".@"));
    std::replace(tag.begin(), tag.end(), '_', '-');
    // "C.UTF-8" has been cut to "C" by now, so it becomes "en-US" too.
    state.locale = tag == "C" || tag == "POSIX" || tag.empty() ? "en-US" : tag;

    const std::string home = HomeFolder();
    state.persistentDataPath = EnvOr("XDG_DATA_HOME", home + "/.local/share") + "/dentist-clinic";
    state.temporaryCachePath = EnvOr("XDG_CACHE_HOME", home + "/.cache") + "/dentist-clinic";
    state.streamingAssetsPath = EnvOr("DENTIST_CONTENT", "content");
    state.system = DetectSystem();
    return state;
}

bool AllowedScheme(const std::string& url) {
    for (const char* scheme : {"https://", "market://", "itms-apps://"})
        if (url.rfind(scheme, 0) == 0) return true;
    return false;
}

}  // namespace

// Detection runs once, on the first call. The language makes that first call thread-safe, but
// later changes to the state are not locked.
PlatformState& Platform::State() {
    static PlatformState state = Detect();
    return state;
}

// Assigns into the same object, so references from State() stay valid, while hooks, settings and
// recorded links are replaced along with the detected values.
void Platform::Reset() { State() = Detect(); }

void Platform::SetSleepTimeout(int seconds) {
    auto& state = State();
    state.sleepTimeout = seconds;
    if (state.applySleepTimeout) state.applySleepTimeout(seconds);
}

void Platform::SetQualityLevel(int level) {
    auto& state = State();
    // With no levels the upper bound below would be -1, under the lower one, which std::clamp does
    // not allow. With three levels, 5 becomes 2 and -1 becomes 0.
    if (state.qualityLevels.empty()) return;
    state.qualityLevel = std::clamp(level, 0, static_cast<int>(state.qualityLevels.size()) - 1);
}

bool Platform::OpenURL(const std::string& url) {
    auto& state = State();
    if (!AllowedScheme(url)) {
        Log::Error("OpenURL: refused a link that is not https, market or itms-apps: " + url);
        return false;
    }
    // Recorded before the hook runs, so the list also holds links that the hook fails to open.
    // Refused links never get here.
    state.openedUrls.push_back(url);
    if (!state.openUrl) {
        Log::Info("OpenURL: " + url);
        return true;
    }
    return state.openUrl(url);
}

void Platform::Quit() {
    if (Runtime* runtime = Runtime::CurrentOrNull()) runtime->Quit();
}

// False for a folder, and also when the path cannot be examined.
bool Platform::FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::optional<std::string> Platform::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    // An empty file passes this check and gives an empty string; nullopt is kept for failures.
    if (in.bad()) return std::nullopt;
    return out.str();
}

// Writes a temporary file beside the target and then renames it over the target. On POSIX the
// rename replaces the file in one step, so a reader finds the old content or the new, never a
// half-written file, and a failed write leaves the old one alone.
bool Platform::WriteFile(const std::string& path, std::string_view bytes) {
    std::error_code ec;
    auto target = std::filesystem::path(path);
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    auto temporary = target;
    // Staying in the same folder keeps the rename within one file system; the process id keeps two
    // processes from sharing a temporary file.
    temporary += ".tmp-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        // Checked after the flush, because a full disk may show only when the buffered bytes are
        // written out.
        if (!out) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool Platform::DeleteFile(const std::string& path) {
    std::error_code ec;
    // A missing file gives false, as nothing was removed.
    return std::filesystem::remove(path, ec) && !ec;
}

bool Platform::CreateDirectory(const std::string& path) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // whether the folder is there now.
    return std::filesystem::is_directory(path, ec);
}

// Reads the leading letters as the language code and the letters after the first separator as the
// region. "zh_TW.UTF-8" gives "zh" and "TW", hence traditional Chinese; "pt-BR" gives "pt", and
// the region plays no part.
SystemLanguage Platform::LanguageFromLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        // The cast matters: isalpha is undefined for negative values, which a plain char may hold
        // for non-ASCII bytes.
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    std::string region;
    auto sep = locale.find_first_of("_-");
    if (sep != std::string_view::npos)
        for (char c : locale.substr(sep + 1)) {
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    struct Entry {
        const char* code;
        SystemLanguage language;
    };
    // Some languages have several codes here: "iw" and "in" are the older ones for Hebrew and
    // Indonesian.
    static const Entry table[] = {
        {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
        {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
        {"cs", SystemLanguage::Czech},     {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
        {"en", SystemLanguage::English},   {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
        {"fi", SystemLanguage::Finnish},   {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
        {"el", SystemLanguage::Greek},     {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
        {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},   {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},    {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
        {"no", SystemLanguage::Norwegian}, {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
        {"pl", SystemLanguage::Polish},    {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
        {"ru", SystemLanguage::Russian},   {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
        {"sh", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak}, {"sl", SystemLanguage::Slovenian},
        {"es", SystemLanguage::Spanish},   {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},   {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
    };
    // Chinese is settled before the table because the code alone does not tell the script. In
    // "zh-Hant-HK" the region reads as "HANT", so the script tag is searched for in the whole
    // locale.
    if (code == "zh") {
        if (region == "TW" || region == "HK" || region == "MO" || locale.find("Hant") != std::string_view::npos)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    for (const auto& entry : table)
        if (code == entry.code) return entry.language;
    return SystemLanguage::Unknown;
}

}  // namespace Engine
