// A frame of each authored scene the player stays in, as the game shows it, drawn headless by
// the software renderer at 1280 x 720: the game boots into the scene (as `dentist --scene
// NAME` does), runs two seconds so that fades and start-up work are over, then frames are
// timed. Every scene of content/Scenes/build.json is timed but InitScene, which hands over to
// the main menu at once: its frames are the start-up's (see startup.cpp). The video scene
// plays only what it is given: it is reached as the player reaches it, through the main menu's
// video button, and timed while its video plays (replayed whenever it ends, untimed).
// Targets: the main menu under 4 ms a frame, every scene under 8 ms. Counters: msDrawing, the
// display's part of a frame (drawn again on its own); sizedCopies, the textures made at a drawn
// size or tint per frame (a size or tint that changes every frame makes one every frame).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <utility>

#include "bench/BootHeadless.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/testing/Harness.h"
#include "engine/video/VideoPlayer.h"
#include "framework/media/VideoComponents.h"
#include "framework/media/VideoHandler.h"
#include "framework/media/VideoPlayback.h"
#include "framework/scenes/SceneLoaderBase.h"

namespace {

constexpr const char* kVideoScene = "VideoPlayer";

// Frames with real pauses between them until the condition holds (the video is decoded in
// real time by a worker); false after the given seconds.
bool StepUntil(Engine::Testing::Harness& h, const std::function<bool()>& condition, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        h.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

bool VideoPlays() {
    const auto* video = Engine::FindObjectOfType<Engine::VideoPlayer>();
    return Engine::SceneManager::GetActiveScene().name == kVideoScene &&
           !Vorn::SceneManagement::SceneLoaderBase::IsLoadingLevel() && video && video->IsPlaying();
}

// From the main menu, as its video button opens the video scene: true once the video plays.
bool OpenTheMenuVideo(Engine::Testing::Harness& h) {
    auto* button = Engine::FindObjectOfType<Vorn::Video::PlayVideoButton>();
    if (!button) return false;
    std::make_shared<Vorn::Video::VideoHandler>(button->videoInfo)->Play();
    return StepUntil(h, VideoPlays, 15.0);
}

void BM_SceneFrame(benchmark::State& state, const std::string& scene) {
    Engine::Testing::Harness h;
    const bool video = scene == kVideoScene;
    auto display = Bench::BootHeadless(video ? "MainMenu" : scene, {.drawn = true, .prefs = nullptr});
    if (!display) {
        state.SkipWithError("the scene does not open");
        return;
    }
    h.Advance(2.0);
    if (video && !OpenTheMenuVideo(h)) {
        state.SkipWithError("the menu's video does not play");
        display.reset();
        return;
    }
    if (Engine::SceneManager::GetActiveScene().name != scene) {
        state.SkipWithError("the scene did not become active");
        return;
    }
    double drawing = 0.0;
    long long frames = 0, copies = 0;
    for (auto _ : state) {
        if (video && !VideoPlays()) {
            // The video ended: replay it, as the scene's replay button does, off the clock.
            state.PauseTiming();
            if (auto* playback = Engine::FindObjectOfType<Vorn::Video::VideoPlayback>()) playback->RestartVideo();
            const bool again = StepUntil(h, VideoPlays, 15.0);
            state.ResumeTiming();
            if (!again) {
                state.SkipWithError("the video does not play again");
                break;
            }
        }
        h.Step();
        copies += display->GetRenderSystem().LastFrameStats().sizedCopies;
        // The same frame's drawing again, on its own, to tell it from the rest of the frame.
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        display->Render();
        drawing += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        ++frames;
        state.ResumeTiming();
    }
    state.counters["msDrawing"] = 1000.0 * drawing / static_cast<double>(std::max(1LL, frames));
    state.counters["sizedCopies"] = static_cast<double>(copies) / static_cast<double>(std::max(1LL, frames));
    display.reset();
}

// Every scene of the build list but the first (InitScene, the start-up's), in its order.
const bool registered = [] {
    std::ifstream in(std::string(DENTIST_SOURCE_DIR) + "/content/Scenes/build.json");
    const auto list = nlohmann::json::parse(in, nullptr, false);
    if (!list.is_object() || !list.contains("scenes") || !list["scenes"].is_array()) {
        std::fprintf(stderr, "scene_frames: content/Scenes/build.json has no scene list\n");
        return false;
    }
    bool first = true;
    for (const auto& name : list["scenes"]) {
        if (!name.is_string() || std::exchange(first, false)) continue;
        const std::string scene = name.get<std::string>();
        benchmark::RegisterBenchmark(("BM_SceneFrame/" + scene).c_str(), BM_SceneFrame, scene)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
