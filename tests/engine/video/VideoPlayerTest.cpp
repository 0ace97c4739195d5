/*
 * Runs VideoPlayer as a component inside a Testing::Harness and checks its events, texture, sprite
 * and sound buffers. MakePlayer returns a player on an inactive entity; the test attaches
 * PlayerEvents, activates the entity and lets StepUntil mix frames with short real sleeps until
 * the wanted state is reached. One test builds its player from a JSON scene instead, and another
 * checks the fitting arithmetic with no player at all. The harness comes first in each test that
 * has entities, since they live in its world.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/ContentRoot.h"
#include "engine/core/Entity.h"
#include "engine/core/EntityDocument.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Register.h"
#include "engine/testing/Harness.h"
#include "engine/video/VideoAudioOutput.h"
#include "engine/video/VideoRegistration.h"
#include "tests/engine/video/VideoTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace Engine {
namespace {

using VideoTest::DataPath;

struct PlayerEvents {
    int prepared = 0;
    int started = 0;
    int ended = 0;
    int errors = 0;
    std::string lastError;

    // Adds listeners instead of replacing them, so attaching twice would count each event twice.
    // Attach before the entity is activated, because activation may start playback.
    void Attach(VideoPlayer& player) {
        player.Prepared().Add(Delegate<void(VideoPlayer&)>::Lambda([this](VideoPlayer&) { ++prepared; }));
        player.Started().Add(Delegate<void(VideoPlayer&)>::Lambda([this](VideoPlayer&) { ++started; }));
        // This event comes at the end of the clip whether or not the player loops, so it serves as
        // the end count for both kinds.
        player.LoopPointReached().Add(Delegate<void(VideoPlayer&)>::Lambda([this](VideoPlayer&) { ++ended; }));
        player.ErrorReceived().Add(Delegate<void(VideoPlayer&, const std::string&)>::Lambda(
            [this](VideoPlayer&, const std::string& text) {
                ++errors;
                lastError = text;
            }));
    }
};

// Steps frames until `done` or a generous real-time limit: the decoder opens files on real
// time while the virtual clock stands between frames.
bool StepUntil(Testing::Harness& h, const std::function<bool()>& done, int maxFrames = 2000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The condition is tested before each frame, so one that already holds costs no step.
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        h.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asked once more because the very last permitted frame may be the one that fulfils it.
    return done();
}

// The caller gets a reference to a component owned by its entity, configured but not yet running.
VideoPlayer& MakePlayer(const std::string& url, bool withRenderer = true) {
    Entity& entity = Entity::Create("Screen");
    // Inactive before any component is added, so playback cannot begin until the settings and the
    // caller's listeners are in place.
    entity.SetActive(false);
    if (withRenderer) entity.AddComponent<SpriteRenderer>();
    auto& player = entity.AddComponent<VideoPlayer>();
    player.SetUrl(url);
    player.SetLockstep(true);
    // Picture tests should not depend on an audio device. The direct sound test overrides this
    // before it activates the entity.
    player.SetAudioOutputMode(VideoAudioOutputMode::None);
    return player;
}

TEST(VideoPlayer, PlaysTheClipOnItsSpriteAndReachesTheEndOnce) {
    Testing::Harness h;
    PlayerEvents events;
    VideoPlayer& player = MakePlayer(DataPath("clip.mp4"));
    events.Attach(player);
    player.GetEntity().SetActive(true);  // playOnAwake

    // The texture stays null until a picture has been shown, so this waits for the first one.
    ASSERT_TRUE(StepUntil(h, [&] { return player.GetTexture() != nullptr; }));
    // A copy of the pixels, not a reference, because later pictures may be written into the same
    // texture.
    const std::vector<std::uint8_t> first = player.GetTexture()->Pixels();
    auto* renderer = player.GetEntity().GetComponent<SpriteRenderer>();
    ASSERT_NE(renderer->GetSprite(), nullptr);
    EXPECT_EQ(renderer->GetSprite()->GetTexture(), player.GetTexture());
    EXPECT_EQ(renderer->DrawMode(), SpriteDrawMode::Sliced);
    EXPECT_FLOAT_EQ(renderer->Size().x, 1.6f);  // 160 pixels at 100 a unit, no box given

    ASSERT_TRUE(StepUntil(h, [&] { return events.ended > 0; }));
    EXPECT_NE(player.GetTexture()->Pixels(), first) << "the test pattern moves; the texture must follow";
    EXPECT_NEAR(player.Time(), 2.0, 0.1);
    // Runs on past the end, so a second end event or an unwanted restart would change the counts.
    h.Step(60);
    EXPECT_EQ(events.ended, 1);
    EXPECT_EQ(events.started, 1);
    EXPECT_EQ(events.prepared, 1);
    EXPECT_EQ(events.errors, 0);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(h.GetLog().ErrorCount(), 0u);
}

TEST(VideoPlayer, ABadSourceRaisesErrorReceivedAndNeverTheEnd) {
    const std::vector<std::string> sources = {DataPath("broken.mp4"), DataPath("no-such-clip.mp4"), ""};
    for (const auto& source : sources) {
        SCOPED_TRACE("source '" + source + "'");
        // A new harness for each source keeps the log check below from finding the error of the
        // previous one.
        Testing::Harness h;
        PlayerEvents events;
        VideoPlayer& player = MakePlayer(source);
        events.Attach(player);
        player.GetEntity().SetActive(true);
        ASSERT_TRUE(StepUntil(h, [&] { return events.errors > 0; }));
        // More frames after the first error would reveal a repeated report or a late end event.
        h.Step(120);
        EXPECT_EQ(events.errors, 1);
        EXPECT_EQ(events.ended, 0);
        EXPECT_EQ(events.started, 0);
        EXPECT_FALSE(events.lastError.empty());
        EXPECT_EQ(player.GetTexture(), nullptr);
        // The message has to name the entity, here the `Screen` that MakePlayer creates, so that
        // an author can find the failing player.
        EXPECT_TRUE(h.GetLog().Contains("VideoPlayer on 'Screen'", LogKind::Error));
    }
}

TEST(VideoPlayer, PlayAfterANewSourceWasSetDropsTheOldOne) {
    Testing::Harness h;
    PlayerEvents events;
    VideoPlayer& player = MakePlayer(DataPath("clip.mp4"));
    events.Attach(player);
    player.GetEntity().SetActive(true);
    // Waits until the first clip is really under way, so the change of source hits a running
    // player and not one still opening.
    ASSERT_TRUE(StepUntil(h, [&] { return player.IsPlaying() && player.Time() > 0.2; }));
    player.SetUrl(DataPath("broken.mp4"));
    // Play on a player that is already playing must notice the changed address and open it, not
    // carry on with the running clip.
    player.Play();
    ASSERT_TRUE(StepUntil(h, [&] { return events.errors > 0; }));
    h.Step(150);
    EXPECT_EQ(events.ended, 0) << "the first clip must not play on to its end";
    EXPECT_FALSE(player.IsPlaying());
}

TEST(VideoPlayer, FitsThePictureIntoItsBox) {
    // `textureRect` is the part of the picture that is shown, in pixels; `size` is the drawn size
    // in units, with 100 pixels to a unit when nothing is scaled.
    struct Case {
        VideoAspectMode mode;
        Vector2 box;
        Rect textureRect;
        Vector2 size;
    };
    // A 160 x 120 picture (4:3) into a 6.4 x 3.6 box (16:9).
    const Case cases[] = {
        {VideoAspectMode::FitInside, {6.4f, 3.6f}, {0, 0, 160, 120}, {4.8f, 3.6f}},
        {VideoAspectMode::FitOutside, {6.4f, 3.6f}, {0, 15, 160, 90}, {6.4f, 3.6f}},
        {VideoAspectMode::FitVertically, {6.4f, 3.6f}, {0, 0, 160, 120}, {4.8f, 3.6f}},
        {VideoAspectMode::FitHorizontally, {6.4f, 3.6f}, {0, 15, 160, 90}, {6.4f, 3.6f}},
        {VideoAspectMode::Stretch, {6.4f, 3.6f}, {0, 0, 160, 120}, {6.4f, 3.6f}},
        {VideoAspectMode::NoScaling, {1.0f, 1.0f}, {30, 10, 100, 100}, {1.0f, 1.0f}},
        {VideoAspectMode::FitInside, {0.0f, 0.0f}, {0, 0, 160, 120}, {1.6f, 1.2f}},
    };
    // FitOutside scales the width to 6.4 / 160 = 0.04 units a pixel. The box then holds 3.6 / 0.04
    // = 90 of the 120 rows, so 15 are cut at the top and 15 at the bottom. FitInside uses 3.6 /
    // 120 = 0.03 instead, giving a width of 160 * 0.03 = 4.8 and no cut.
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + " box " + std::to_string(c.box.x));
        // With NoScaling a 1 x 1 box shows 100 x 100 pixels from the middle, starting at (160 -
        // 100) / 2 = 30 and (120 - 100) / 2 = 10. A zero box counts as no box, so the picture
        // keeps its own 1.6 x 1.2 units.
        VideoSpriteFit fit = FitVideoToBox(c.mode, 160, 120, c.box);
        EXPECT_NEAR(fit.textureRect.x, c.textureRect.x, 0.01f);
        EXPECT_NEAR(fit.textureRect.y, c.textureRect.y, 0.01f);
        EXPECT_NEAR(fit.textureRect.width, c.textureRect.width, 0.01f);
        EXPECT_NEAR(fit.textureRect.height, c.textureRect.height, 0.01f);
        EXPECT_NEAR(fit.size.x, c.size.x, 0.001f);
        EXPECT_NEAR(fit.size.y, c.size.y, 0.001f);
    }
}

// A scene-like template with an authored player that loops a clip found through Resources.
TEST(VideoPlayer, AnAuthoredLoopingPlayerReplaysItsClip) {
    Testing::Harness h;
    // The process id keeps test processes that run side by side out of each other's folder.
    const auto root = std::filesystem::temp_directory_path() / ("video-player-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Clips");
    std::filesystem::copy_file(DataPath("clip.mp4"), root / "Clips" / "Pattern.mp4",
                               std::filesystem::copy_options::overwrite_existing);
    Resources::SetRoot(root.string());
    // The types must be registered before the document is built, because the scene refers to its
    // components and their fields by name.
    RegisterCoreTypes(TypeRegistry::Get());
    RegisterRenderTypes(TypeRegistry::Get());
    RegisterVideoTypes(TypeRegistry::Get());

    // The asset name has no extension; the lookup has to find `Pattern.mp4` under the root set
    // above.
    auto clip = Resources::Load<VideoClipAsset>("Clips/Pattern");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->FilePath(), (root / "Clips" / "Pattern.mp4").string());

    std::vector<DataError> errors;
    auto document = EntityDocument::Parse(R"({"entities": [
        {"id": 1, "name": "Screen", "components": [
            {"type": "SpriteRenderer"},
            {"type": "VideoPlayer", "fields": {"clip": {"asset": "Clips/Pattern"}, "isLooping": true,
              "lockstep": true, "audioOutputMode": "None", "aspectRatio": "Stretch", "targetSize": [3, 1]}}]}
    ]})",
                                          "test.scene.json", DocumentKind::Scene, errors);
    ASSERT_NE(document, nullptr) << (errors.empty() ? "" : errors.front().ToString());
    auto roots = BuildEntities(*document, nullptr, errors);
    ASSERT_TRUE(roots) << (errors.empty() ? "" : errors.front().ToString());
    auto* player = (*roots)[0].entity->GetComponent<VideoPlayer>();
    ASSERT_NE(player, nullptr);
    // The scene sets a clip but no source kind, so the player has to end up on the clip by itself.
    EXPECT_EQ(player->Source(), VideoSource::VideoClip);
    PlayerEvents events;
    // Attached between building and activating, so not even the first prepared event can be
    // missed.
    events.Attach(*player);
    ActivateBuilt(*roots);

    // A second start can only come from looping, as nothing here calls Play. At that moment
    // exactly one pass has ended.
    ASSERT_TRUE(StepUntil(h, [&] { return events.started >= 2; }));
    EXPECT_EQ(events.ended, 1);
    EXPECT_EQ(events.errors, 0);
    auto* renderer = (*roots)[0].entity->GetComponent<SpriteRenderer>();
    // Stretch fills the 3 x 1 target exactly, although the picture itself is 4:3.
    EXPECT_FLOAT_EQ(renderer->Size().x, 3.0f);
    EXPECT_FLOAT_EQ(renderer->Size().y, 1.0f);

    // The resource root is shared by the whole process, so it is cleared before the folder behind
    // it is deleted.
    Resources::SetRoot({});
    std::filesystem::remove_all(root);
}

TEST(VideoPlayer, DirectSoundFeedsTheDeviceAndGivesEveryBufferBack) {
    AudioDevice::Configure({AudioDevice::Backend::Null, {}});
    if (!AudioDevice::Get().IsOpen()) GTEST_SKIP() << "no audio output opens here";
    // Buffers are compared with this starting count, not with zero, as the shared device may
    // already hold some.
    const std::size_t buffersBefore = AudioDevice::Get().LiveBufferCount();
    {
        Testing::Harness h;
        PlayerEvents events;
        VideoPlayer& player = MakePlayer(DataPath("clip.mp4"));
        player.SetAudioOutputMode(VideoAudioOutputMode::Direct);
        events.Attach(player);
        player.GetEntity().SetActive(true);
        std::size_t mostQueued = 0;
        ASSERT_TRUE(StepUntil(h, [&] {
            // The queue fills and drains as sound plays, so the highest count seen is kept; a
            // single look could hit an empty moment. The output may not exist yet in early frames.
            if (player.DirectOutput()) mostQueued = std::max(mostQueued, player.DirectOutput()->QueuedBuffers());
            return player.Time() > 1.0;
        }));
        EXPECT_GT(mostQueued, 0u);
        EXPECT_TRUE(player.DirectOutput()->HasDeviceSource());
        // Stop has to hand the buffers back at once, not only when the player is destroyed.
        player.Stop();
        EXPECT_EQ(player.DirectOutput()->QueuedBuffers(), 0u);
        EXPECT_EQ(AudioDevice::Get().LiveBufferCount(), buffersBefore);
        // Plays again so that the end of this block destroys a player in mid-clip, the harder case
        // for returning buffers.
        player.Play();
        ASSERT_TRUE(StepUntil(h, [&] { return player.Time() > 0.5; }));
    }
    // Destroyed while playing: the source and its queue go with the player.
    EXPECT_EQ(AudioDevice::Get().LiveBufferCount(), buffersBefore);
}

}  // namespace
}  // namespace Engine
