// Costs of the language layer: switching the language with a 2,000-key table while 300 text
// widgets rewrite themselves (target: under 16.7 ms, one 60 Hz frame), and the longest main-thread
// frame while the clips of a 100-clip bundle are decoded (target: no frame over 16.7 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundles/BundleAssets.h"
#include "engine/bundles/BundleBuilder.h"
#include "engine/bundles/ContentBundle.h"
#include "engine/core/Entity.h"
#include "engine/core/MemoryPrefsStore.h"
#include "engine/core/Platform.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Register.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Register.h"
#include "engine/ui/Text.h"
#include "framework/core/Register.h"
#include "framework/core/VornSettings.h"
#include "framework/scenes/InitLocalization.h"
#include "framework/scenes/LanguageWidgets.h"
#include "framework/scenes/Languages.h"
#include "framework/scenes/LocalizationManager.h"
#include "framework/scenes/Register.h"

namespace {

namespace fs = std::filesystem;

// Produces one root object whose "data" array holds the entries, the shape that goes with the
// JsonSingleRoot setting below. For i = 3 and "English" the entry has key "key_3" and text
// "English text number 3". Nothing is escaped, so the language name must not contain quotes or
// backslashes.
std::string Table(const std::string& language, int keys) {
    std::string json = "{\"data\": [";
    for (int i = 0; i < keys; ++i) {
        if (i) json += ",";
        json += "{\"key\": \"key_" + std::to_string(i) + "\", \"text\": \"" + language + " text number " + std::to_string(i) + "\"}";
    }
    return json + "]}";
}

// The tables are written and the resource root is set before the language layer starts. The
// library may call this function several times while it looks for an iteration count, so each call
// builds its files and state anew and clears them at the end.
void SwitchLanguage2000Keys300Widgets(benchmark::State& state) {
    const fs::path root = fs::temp_directory_path() / "dentist-bench-localization";
    fs::create_directories(root / "LanguageText");
    Engine::Platform::WriteFile((root / "LanguageText" / "Textenglish.json").string(), Table("English", 2000));
    Engine::Platform::WriteFile((root / "LanguageText" / "Textrussian.json").string(), Table("Русский", 2000));
    Engine::Prefs::SetStore(std::make_shared<Engine::MemoryPrefsStore>());
    auto& registry = Engine::TypeRegistry::Get();
    Engine::RegisterCoreTypes(registry);
    Engine::RegisterRenderTypes(registry);
    Engine::RegisterUiTypes(registry);
    Vorn::Register(registry);
    Vorn::SceneManagement::Register(registry);
    Engine::Testing::Harness harness;
    Engine::Resources::SetRoot(root.string());
    Vorn::VornSettings::Reload();
    // Set after Reload, so that loading the settings cannot replace it, and before Init, so that
    // the tables are read in the format Table writes. settings() hands out a const reference,
    // hence the cast.
    const_cast<Vorn::VornSettingsData&>(Vorn::VornSettings::settings()).locale_text_format = Vorn::TextFormat::JsonSingleRoot;
    Vorn::LocalizationManager::ResetState();
    Vorn::Localization::InitLocalization::Init();

    std::vector<Engine::Entity*> widgets;
    // The keys step down by 7 from key_1999 and are all different: i = 285 gives key_4, and i =
    // 286 wraps round to key_1997.
    for (int i = 0; i < 300; ++i) {
        // Inactive while the text and key are being set, so the key component never goes live
        // without its key.
        Engine::Entity& e = Engine::Entity::Create("Label", nullptr, true);
        e.AddComponent<Engine::Text>().SetText("authored");
        e.SetActive(false);
        // Keys spread over the table, many near its end: lookups scan in document order.
        e.AddComponent<Vorn::Localization::LanguageTextKey>().text_key = "key_" + std::to_string(1999 - (i * 7) % 2000);
        e.SetActive(true);
        widgets.push_back(&e);
    }
    bool russian = false;
    double worst = 0.0;
    for (auto _ : state) {
        // Flipping before the call makes the first switch go to Russian and each later one change
        // the language again, so no iteration asks for the language already in use.
        russian = !russian;
        const auto start = std::chrono::steady_clock::now();
        Vorn::Languages::SetLanguage(russian ? Vorn::Language::Russian : Vorn::Language::English);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        worst = std::max(worst, ms);
        // Manual timing takes seconds, so the milliseconds are divided by 1000. Only the
        // SetLanguage call is covered; no frame is stepped.
        state.SetIterationTime(ms / 1000.0);
    }
    // The benchmark reports an average, which can hide a single slow switch; this counter keeps
    // the slowest one to hold against the frame budget.
    state.counters["worst_ms"] = worst;
    state.counters["frame_budget_ms"] = 1000.0 / 60.0;
    benchmark::DoNotOptimize(widgets.back()->GetComponent<Engine::Text>()->GetText());
    Vorn::LocalizationManager::ResetState();
    fs::remove_all(root);
}
BENCHMARK(SwitchLanguage2000Keys300Widgets)->UseManualTime()->Unit(benchmark::kMillisecond);

// Builds a mono 16-bit PCM file in memory: a 44-byte header, then two bytes per sample. With
// 22,050 frames that is one second of sound in 44,144 bytes.
std::vector<uint8_t> Wav(int frames, float hz) {
    std::vector<uint8_t> out(44 + static_cast<size_t>(frames) * 2);
    // WAV numbers are little-endian; writing them byte by byte gives the same file on any host.
    auto put32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i)); };
    auto put16 = [&](size_t at, uint16_t v) { out[at] = static_cast<uint8_t>(v); out[at + 1] = static_cast<uint8_t>(v >> 8); };
    std::copy_n("RIFF", 4, out.begin());
    // The RIFF size leaves out its own first 8 bytes: 44,136 for a 44,144-byte file.
    put32(4, static_cast<uint32_t>(out.size() - 8));
    std::copy_n("WAVEfmt ", 8, out.begin() + 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, 22050);
    // Bytes per second, 22,050 samples of 2 bytes. A new sample rate has to change here, in the
    // field before and in the sine below.
    put32(28, 44100);
    put16(32, 2);
    put16(34, 16);
    std::copy_n("data", 4, out.begin() + 36);
    put32(40, static_cast<uint32_t>(frames * 2));
    // The peak of 8000 is well inside the 16-bit range, so the cast cannot overflow.
    for (int i = 0; i < frames; ++i)
        put16(44 + static_cast<size_t>(i) * 2, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(6.2831853f * hz * i / 22050))));
    return out;
}

void LongestFrameWhile100ClipsDecode(benchmark::State& state) {
    Engine::BundleBuilder builder("english.locale");
    for (int i = 0; i < 100; ++i)
        builder.AddAsset("voice_" + std::to_string(i), "AudioClip", "Sounds/voice_" + std::to_string(i) + ".wav",
                         Wav(22050, 200.0f + static_cast<float>(i)));
    // Built once outside the loop, so the cost of making the bundle stays out of the frames.
    const auto bytes = *builder.Build();
    Engine::Testing::Harness harness;
    double worst = 0.0;
    size_t clips = 0;
    for (auto _ : state) {
        // Each iteration loads its own bundle and starts a new operation on it. The bundle is
        // declared first and so outlives the operation that works on it.
        auto loaded = Engine::ContentBundle::LoadFromMemory(bytes);
        auto operation = Engine::BundleClipsOperation::Start(*loaded.bundle);
        double longest = 0.0;
        while (!operation->IsDone()) {
            const auto start = std::chrono::steady_clock::now();
            // Only the step is timed, so decoding shows up here just as far as it holds up the
            // main thread's frame.
            harness.Step();
            longest = std::max(longest, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        clips = operation->Clips().size();
        worst = std::max(worst, longest);
        // The iteration's time is its longest frame, not the sum: frames of 2, 9 and 3 ms report
        // 9.
        state.SetIterationTime(longest / 1000.0);
    }
    state.counters["worst_frame_ms"] = worst;
    state.counters["clips"] = static_cast<double>(clips);
}
// The count is fixed because the reported time is one frame out of a much longer load; left to
// itself, the library would repeat whole loads until those single frames filled its minimum time.
BENCHMARK(LongestFrameWhile100ClipsDecode)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
