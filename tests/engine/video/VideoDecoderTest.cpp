/*
 * Drives VideoDecoder directly with a two-second test clip: stream info, pictures, sound in
 * several formats, and the ways in which opening can fail. A test opens a source, enables sound if
 * it wants any, and then pulls with ReadNext, which hands over one picture or one piece of sound
 * per call until it reports the end or a failure. DecodeAll wraps that loop, and sound has to be
 * enabled before it starts. The network tests take their sources from a LoopbackServer.
 */
#include "engine/video/VideoDecoder.h"

#include "tests/engine/video/VideoTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <stdexcept>
#include <vector>

namespace Engine {
namespace {

using VideoTest::DataPath;

// Pictures and sound are kept apart, each in order of arrival. last is the result that stopped the
// reading, so tests check it for End before they trust the rest; it starts as Failed, so an
// unfilled value cannot pass for a complete read.
struct Decoded {
    std::vector<VideoFrame> frames;
    std::vector<VideoAudioChunk> sound;
    VideoDecodeResult last = VideoDecodeResult::Failed;
};

// Reuses one frame and one chunk for all calls and copies out the one that the result names. The
// guard bounds the loop: if it ever ran out, last would still be Video or Audio, and a test
// expecting End would fail instead of hanging.
Decoded DecodeAll(VideoDecoder& decoder) {
    Decoded out;
    VideoFrame frame;
    VideoAudioChunk chunk;
    for (int guard = 0; guard < 100000; ++guard) {
        out.last = decoder.ReadNext(frame, chunk);
        if (out.last == VideoDecodeResult::Video) {
            out.frames.push_back(frame);
        } else if (out.last == VideoDecodeResult::Audio) {
            out.sound.push_back(chunk);
        } else {
            break;
        }
    }
    return out;
}

// Joins the chunks into one list, with the channels still interleaved. Both sample lists are read,
// so callers need not know which format was decoded.
std::vector<float> AsFloats(const std::vector<VideoAudioChunk>& sound) {
    std::vector<float> all;
    for (const VideoAudioChunk& chunk : sound) {
        all.insert(all.end(), chunk.samples.floats.begin(), chunk.samples.floats.end());
        for (std::int16_t s : chunk.samples.shorts) {
            // Maps the 16-bit range to -1 up to just below 1; 16384 becomes 0.5.
            all.push_back(s / 32768.0f);
        }
    }
    return all;
}

TEST(VideoDecoder, ReadsTheStreamInfoOfTheClip) {
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(DataPath("clip.mp4"))) << decoder.Error();
    const VideoStreamInfo& info = decoder.Info();
    EXPECT_EQ(info.width, 160);
    EXPECT_EQ(info.height, 120);
    EXPECT_NEAR(info.duration, 2.0, 0.1);
    EXPECT_NEAR(info.frameRate, 25.0, 0.01);
    EXPECT_TRUE(info.hasAudio);
    EXPECT_EQ(info.audioChannels, 1);
    EXPECT_EQ(info.audioSampleRate, 44100);
}

TEST(VideoDecoder, DecodesEveryPictureInOrderAndRewinds) {
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(DataPath("clip.mp4"))) << decoder.Error();
    Decoded first = DecodeAll(decoder);
    ASSERT_EQ(first.last, VideoDecodeResult::End) << decoder.Error();
    EXPECT_TRUE(first.sound.empty()) << "sound is decoded only once enabled";
    // Two seconds at 25 pictures per second give 50, with one more or less allowed. It is a hard
    // stop because front() and back() below need at least one picture.
    ASSERT_NEAR(static_cast<double>(first.frames.size()), 50.0, 1.0);
    EXPECT_NEAR(first.frames.front().time, 0.0, 1e-3);
    // The last picture starts near 1.96 and lasts 0.04, so the pictures fill the whole clip.
    EXPECT_NEAR(first.frames.back().time + first.frames.back().duration, 2.0, 0.05);
    for (std::size_t i = 0; i < first.frames.size(); ++i) {
        const VideoFrame& frame = first.frames[i];
        ASSERT_EQ(frame.width, 160);
        ASSERT_EQ(frame.height, 120);
        // 160 x 120 x 4 = 76800 bytes, which means that rows follow each other without padding.
        ASSERT_EQ(frame.pixels.size(), 160u * 120u * 4u);
        EXPECT_NEAR(frame.duration, 0.04, 1e-3);
        if (i > 0) {
            EXPECT_GT(frame.time, first.frames[i - 1].time) << "frame " << i;
        }
    }

    // Called after the end was reached, so the decoder has to leave that state as well as return
    // to the start.
    ASSERT_TRUE(decoder.Rewind()) << decoder.Error();
    Decoded again = DecodeAll(decoder);
    ASSERT_EQ(again.last, VideoDecodeResult::End);
    EXPECT_EQ(again.frames.size(), first.frames.size());
    EXPECT_NEAR(again.frames.front().time, 0.0, 1e-3);
    // Matching times alone would not show that decoding restarted cleanly; the bytes of the first
    // picture must be equal too.
    EXPECT_EQ(again.frames.front().pixels, first.frames.front().pixels);
}

TEST(VideoDecoder, FirstPictureShowsTheTestPatternBars) {
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(DataPath("clip.mp4"))) << decoder.Error();
    VideoFrame frame;
    VideoAudioChunk chunk;
    // Sound was not enabled, so the first result has to be a picture.
    ASSERT_EQ(decoder.ReadNext(frame, chunk), VideoDecodeResult::Video) << decoder.Error();

    bool anyLit = false;
    // Steps over whole pixels and leaves out alpha, since an opaque black picture has 255 there
    // and would otherwise count as lit.
    for (std::size_t i = 0; i < frame.pixels.size(); i += 4) {
        anyLit = anyLit || frame.pixels[i] > 32 || frame.pixels[i + 1] > 32 || frame.pixels[i + 2] > 32;
    }
    EXPECT_TRUE(anyLit) << "the first picture is all black";

    // The middle of the vertical bars at mid-height; lossy coding shifts colours a little.
    struct Bar {
        int x;
        int r, g, b;
    };
    // Also reveals swapped channels: the blue bar at x 70 would then read as red.
    const Bar bars[] = {
        {10, 0, 0, 0}, {50, 255, 0, 255}, {70, 0, 0, 255}, {90, 255, 255, 0}, {110, 0, 255, 0},
    };
    const int y = 60;
    for (const Bar& bar : bars) {
        // Row 60 starts at pixel 60 x 160 = 9600, so the bar at x 10 is read from byte 9610 x 4 =
        // 38440.
        const std::uint8_t* p = &frame.pixels[(static_cast<std::size_t>(y) * frame.width + bar.x) * 4];
        EXPECT_NEAR(p[0], bar.r, 48) << "red at x=" << bar.x;
        EXPECT_NEAR(p[1], bar.g, 48) << "green at x=" << bar.x;
        EXPECT_NEAR(p[2], bar.b, 48) << "blue at x=" << bar.x;
        EXPECT_EQ(p[3], 255) << "alpha at x=" << bar.x;
    }
}

TEST(VideoDecoder, DecodesTheToneAtTheAskedFormat) {
    struct Case {
        VideoAudioFormat format;
        int channels;
        int rate;
    };
    // The format lists rate before channels, while the expected values come the other way round.
    // Zeros ask for the clip's own layout, here one channel at 44100; the other rows need a
    // conversion up to stereo at 48000 and down to 22050.
    const Case cases[] = {
        {{VideoSampleFormat::Float32, 0, 0}, 1, 44100},
        {{VideoSampleFormat::Int16, 48000, 2}, 2, 48000},
        {{VideoSampleFormat::Float32, 22050, 1}, 1, 22050},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rate " << c.rate << " channels " << c.channels);
        VideoDecoder decoder;
        ASSERT_TRUE(decoder.Open(DataPath("clip.mp4"))) << decoder.Error();
        ASSERT_TRUE(decoder.EnableAudio(c.format)) << decoder.Error();
        Decoded decoded = DecodeAll(decoder);
        ASSERT_EQ(decoded.last, VideoDecodeResult::End) << decoder.Error();
        EXPECT_NEAR(static_cast<double>(decoded.frames.size()), 50.0, 1.0) << "pictures still come";

        // Adds up the length each chunk claims, which should match the clip however the sound was
        // cut into chunks.
        double seconds = 0.0;
        for (const VideoAudioChunk& chunk : decoded.sound) {
            ASSERT_EQ(chunk.channels, c.channels);
            ASSERT_EQ(chunk.sampleRate, c.rate);
            ASSERT_EQ(chunk.samples.format, c.format.sampleFormat);
            seconds += chunk.Duration();
        }
        EXPECT_NEAR(seconds, 2.0, 0.06);

        // A 440 Hz tone crosses zero 880 times a second; a wrong rate or channel order does not.
        std::vector<float> samples = AsFloats(decoded.sound);
        int crossings = 0;
        float peak = 0.0f;
        float previous = 0.0f;
        // Looks at the first channel only: with two channels it reads samples 0, 2, 4 and so on.
        for (std::size_t i = 0; i < samples.size(); i += static_cast<std::size_t>(c.channels)) {
            float s = samples[i];
            peak = std::max(peak, std::fabs(s));
            // Counts crossings in both directions. Zero belongs to the positive side, so -0.1, 0,
            // 0.1 counts once and not twice.
            if ((previous < 0.0f && s >= 0.0f) || (previous >= 0.0f && s < 0.0f)) {
                ++crossings;
            }
            previous = s;
        }
        // Sound left at 44100 but labelled 48000 would seem shorter and give 880 x 48000 / 44100,
        // about 958 crossings a second, well outside the tolerance.
        EXPECT_NEAR(crossings / seconds, 880.0, 20.0);
        // The lower bound rejects silence, and the upper one a tone that was scaled up too far.
        EXPECT_GT(peak, 0.05f);
        EXPECT_LT(peak, 0.5f);
    }
}

TEST(VideoDecoder, BadSourcesFailWithAReason) {
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "video_decoder_bad";
    std::filesystem::create_directories(folder);
    const std::string empty = (folder / "empty.mp4").string();
    const std::string text = (folder / "notes.mp4").string();
    // The temporary stream closes at the end of the statement, so each file is complete before a
    // decoder opens it. Both are truncated on opening, so leftovers from an earlier run do no
    // harm.
    std::ofstream(empty, std::ios::binary).flush();
    std::ofstream(text, std::ios::binary) << "this is not a video, only some words about one\n";

    // The last source points at a clip that opens without trouble in other tests; it is the prefix
    // that has to make it fail.
    const std::string sources[] = {
        DataPath("missing.mp4"), DataPath("broken.mp4"), empty, text, "", "concat:" + DataPath("clip.mp4"),
    };
    for (const std::string& source : sources) {
        SCOPED_TRACE(source);
        VideoDecoder decoder;
        EXPECT_FALSE(decoder.Open(source));
        EXPECT_FALSE(decoder.IsOpen());
        EXPECT_FALSE(decoder.Error().empty());
        VideoFrame frame;
        VideoAudioChunk chunk;
        // A decoder whose open failed must still answer calls, and must report a failure here, not
        // the end of a clip.
        EXPECT_EQ(decoder.ReadNext(frame, chunk), VideoDecodeResult::Failed);
        EXPECT_FALSE(decoder.Rewind());
    }
}

TEST(VideoDecoder, RefusesAbsurdSoundFormats) {
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(DataPath("clip.mp4"))) << decoder.Error();
    // An impossible format throws, unlike a source that cannot be opened, which makes Open return
    // false. The -1 is a sample rate and the 99 on the next line a channel count.
    EXPECT_THROW(decoder.EnableAudio({VideoSampleFormat::Float32, -1, 0}), std::invalid_argument);
    EXPECT_THROW(decoder.EnableAudio({VideoSampleFormat::Float32, 0, 99}), std::invalid_argument);
    // Uses the same decoder, so a refused format must leave it able to accept a valid one.
    EXPECT_TRUE(decoder.EnableAudio({VideoSampleFormat::Float32, 0, 0}));
}

TEST(VideoDecoder, DecodesAClipDownloadedOverHttp) {
    // Declared before the decoder and so destroyed after it, which keeps the server alive for as
    // long as the decoder may read from it.
    VideoTest::LoopbackServer server;
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(server.Url("/clip.mp4"))) << decoder.Error();
    EXPECT_EQ(decoder.Info().width, 160);
    Decoded decoded = DecodeAll(decoder);
    EXPECT_EQ(decoded.last, VideoDecodeResult::End) << decoder.Error();
    EXPECT_NEAR(static_cast<double>(decoded.frames.size()), 50.0, 1.0);

    VideoDecoder missing;
    EXPECT_FALSE(missing.Open(server.Url("/nothing-here.mp4")));
    // The HTTP status has to reach the error text, so a missing clip can be told from other
    // failures.
    EXPECT_NE(missing.Error().find("404"), std::string::npos) << missing.Error();
}

// A server that accepts and then says nothing must not hold the decoder for ever: either the
// stall time-out or an interrupt from another thread ends the open.
TEST(VideoDecoder, AStalledServerEndsTheOpenInsteadOfHanging) {
    struct Case {
        const char* name;
        double stallTimeout;
        bool interrupt;
    };
    const Case cases[] = {{"stall time-out", 0.3, false}, {"interrupt", 0.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VideoTest::LoopbackServer server;
        VideoDecoder decoder;
        VideoOpenOptions options;
        options.stallTimeoutSeconds = c.stallTimeout;
        // Open blocks, so it runs on a thread of its own. Without launch::async the call might be
        // deferred until get(), and the wait below would be for a request that nobody had sent.
        // The lambda refers to locals declared earlier; the future is destroyed first and waits
        // for the thread, so they outlive it.
        auto opening = std::async(std::launch::async, [&] { return decoder.Open(server.Url("/stall"), options); });
        // Makes sure the open is already stuck on the server, so the interrupt hits a wait in
        // progress and not an open that has yet to begin.
        ASSERT_TRUE(server.WaitForStalledRequests(1));
        if (c.interrupt) {
            decoder.Interrupt();
        }
        if (opening.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // FAIL returns from the test, and the future's destructor then waits for the thread;
            // without this interrupt a stuck open would hang the run there.
            decoder.Interrupt();
            FAIL() << "the open did not give up";
        }
        EXPECT_FALSE(opening.get());
        EXPECT_FALSE(decoder.Error().empty());
    }
}

}  // namespace
}  // namespace Engine
