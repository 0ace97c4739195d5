#pragma once
// What the game asks of the device: which platform it runs on, where its files live, the
// screen, the language, and a few services (open a link, quit). The desktop build answers
// from the machine; every answer can be set, so tests can play Android, iOS or the editor.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math/Rect.h"

namespace Engine {

enum class PlatformKind { Desktop, Editor, Android, IOS };

// The device language, numbered as the game's language tables expect.
enum class SystemLanguage {
    Afrikaans = 0, Arabic = 1, Basque = 2, Belarusian = 3, Bulgarian = 4, Catalan = 5, Chinese = 6, Czech = 7,
    Danish = 8, Dutch = 9, English = 10, Estonian = 11, Faroese = 12, Finnish = 13, French = 14, German = 15,
    Greek = 16, Hebrew = 17, Hungarian = 18, Icelandic = 19, Indonesian = 20, Italian = 21, Japanese = 22,
    Korean = 23, Latvian = 24, Lithuanian = 25, Norwegian = 26, Polish = 27, Portuguese = 28, Romanian = 29,
    Russian = 30, SerboCroatian = 31, Slovak = 32, Slovenian = 33, Spanish = 34, Swedish = 35, Thai = 36,
    Turkish = 37, Ukrainian = 38, Vietnamese = 39, ChineseSimplified = 40, ChineseTraditional = 41, Unknown = 42,
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

struct SystemInfo {
    int processorCount = 1;
    int processorFrequencyMHz = 0;
    std::string operatingSystem;
    int systemMemoryMB = 0;
    int graphicsMemoryMB = 0;
    std::string deviceModel;
};

// Every answer of the platform. Detected from the machine at first use; tests change it
// through Platform::State() and put it back with Platform::Reset().
struct PlatformState {
    PlatformKind kind = PlatformKind::Desktop;
    bool developmentBuild = false;
    std::string applicationId = "com.velmora.dentistclinic";
    std::string version = "1.0.0";
    SystemLanguage language = SystemLanguage::English;
    std::string locale = "en-US";  // BCP 47, from the environment on desktop

    std::string persistentDataPath;   // saved games, preferences, downloaded content
    std::string temporaryCachePath;   // files the game may lose
    std::string streamingAssetsPath;  // content shipped with the game (the content/ folder)

    int screenWidth = 1280;
    int screenHeight = 720;
    Rect safeArea{0, 0, 1280, 720};
    float dpi = 96.0f;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    bool autorotateToPortrait = false;
    bool autorotateToPortraitUpsideDown = false;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;
    int sleepTimeout = -2;  // -1 never sleep, -2 the system's setting, otherwise seconds
    std::vector<std::string> qualityLevels{"Low", "Medium", "High"};
    int qualityLevel = 2;

    SystemInfo system;
    std::string engineName = "Dentist Engine";
    std::string engineVersion = "1.0";

    // Set by the window layer; without them OpenURL only logs and Quit asks the runtime.
    std::function<bool(const std::string& url)> openUrl;
    std::function<void(int seconds)> applySleepTimeout;
    std::vector<std::string> openedUrls;  // every URL asked to open, for tests and logs
};

class Platform {
public:
    static PlatformState& State();
    // Detects everything again from the machine, dropping what tests set.
    static void Reset();

    static PlatformKind Kind() { return State().kind; }
    static bool IsMobile() { return Kind() == PlatformKind::Android || Kind() == PlatformKind::IOS; }
    static bool IsEditor() { return Kind() == PlatformKind::Editor; }
    static bool IsDevelopmentBuild() { return State().developmentBuild; }
    static const std::string& ApplicationId() { return State().applicationId; }
    static const std::string& Version() { return State().version; }
    static SystemLanguage Language() { return State().language; }
    static const std::string& Locale() { return State().locale; }

    static const std::string& PersistentDataPath() { return State().persistentDataPath; }
    static const std::string& TemporaryCachePath() { return State().temporaryCachePath; }
    static const std::string& StreamingAssetsPath() { return State().streamingAssetsPath; }

    static int ScreenWidth() { return State().screenWidth; }
    static int ScreenHeight() { return State().screenHeight; }
    static Rect SafeArea() { return State().safeArea; }
    static ScreenOrientation Orientation() { return State().orientation; }
    static int SleepTimeout() { return State().sleepTimeout; }
    static void SetSleepTimeout(int seconds);
    static int QualityLevel() { return State().qualityLevel; }
    static void SetQualityLevel(int level);  // clamped to the known levels
    static const std::vector<std::string>& QualityLevels() { return State().qualityLevels; }
    static const SystemInfo& System() { return State().system; }

    // Opens a link in the system's browser or store. Only https, market and itms-apps links
    // are opened; anything else is refused with a log line. False when refused or failed.
    static bool OpenURL(const std::string& url);
    // Ends the game after the current frame.
    static void Quit();

    // File helpers; failures return false / nothing and never throw.
    static bool FileExists(const std::string& path);
    static std::optional<std::string> ReadFile(const std::string& path);
    // Writes through a temporary file and a rename, so a crash leaves the old or new file.
    static bool WriteFile(const std::string& path, std::string_view bytes);
    static bool DeleteFile(const std::string& path);
    static bool CreateDirectory(const std::string& path);

    // The language of a locale name such as "ru_RU.UTF-8" or "pt-BR"; Unknown when none fits.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
};

}  // namespace Engine
