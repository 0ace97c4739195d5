/*
 * Writes small sounds into a temporary folder, or reads one Ogg file from the content folder, and
 * checks what AudioClip makes of them. Sounds are loaded from a file, from memory, on a worker, or
 * deferred until the samples are needed, and one clip is built straight from samples. The loaders
 * answer bad data with a null clip and an error text naming the path, while FromSamples throws.
 * Samples counts frames, not single values, so a stereo clip holds twice as many values.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClipLoad.h"
#include "tests/engine/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

using Engine::AudioClip;

namespace {

// A file that cannot be opened gives an empty vector, not an error; the bad-data test meets this
// with its missing file.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct FormatCase {
    const char* file;
    int format;
    int rate;
    int channels;
    // The sample type the clip holds in memory: in the cases below 16-bit sources stay Int16,
    // while 24-bit, float and Vorbis ones become Float32.
    AudioClip::SampleFormat decoded;
    bool lossless;
};

}  // namespace

TEST(AudioClip, DecodesEveryContainerTheGameShips) {
    const FormatCase cases[] = {
        {"Sounds/pop.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, AudioClip::SampleFormat::Int16, true},
        {"Music/theme.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100, 2, AudioClip::SampleFormat::Float32, true},
        {"hi-res.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000, 1, AudioClip::SampleFormat::Float32, true},
        {"Voices/English/hello.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 48000, 1, AudioClip::SampleFormat::Int16, true},
        {"Voices/Russian/hello.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100, 2, AudioClip::SampleFormat::Float32, false},
    };
    AudioTest::TempFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A quarter of a second, rounded down to whole frames: 22050 / 4 gives 5512.
        const int frames = c.rate / 4;
        const auto samples = AudioTest::Sine(440.0f, c.rate, frames, c.channels);
        // Folders are dropped and the rate is added, as in pop22050.wav, so the files lie flat in
        // the temporary folder. The memory load below is given the case's own path instead, and
        // its name has to come from there.
        const std::string path = folder.File(AudioClip::NameFromPath(c.file) + std::to_string(c.rate) +
                                             std::string(c.file).substr(std::string(c.file).rfind('.')));
        ASSERT_TRUE(AudioTest::WriteSound(path, c.format, c.rate, c.channels, samples));

        std::string error;
        auto clip = AudioClip::LoadFromFile(path, &error);
        ASSERT_NE(clip, nullptr) << error;
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->Frequency(), c.rate);
        EXPECT_EQ(clip->Format(), c.decoded);
        if (c.lossless) {
            EXPECT_EQ(clip->Samples(), frames);
        } else {
            // Lossy coding need not keep the exact count. 10 ms of difference is allowed, 441
            // frames at 44100 Hz.
            EXPECT_NEAR(clip->Samples(), frames, c.rate / 100);
        }
        EXPECT_NEAR(clip->Length(), 0.25f, 0.01f);

        // Sample values survive decoding (a quarter period in, the sine peaks at 0.5).
        const std::size_t peak = static_cast<std::size_t>(c.rate / 440 / 4) * static_cast<std::size_t>(c.channels);
        const float value = c.decoded == AudioClip::SampleFormat::Int16 ? clip->Int16Data()[peak] / 32768.0f
                                                                        : clip->FloatData()[peak];
        EXPECT_NEAR(value, samples[peak], c.lossless ? 0.001f : 0.05f);

        // Bundles hand over the same bytes with the entry's path: same sound, named by the path.
        auto fromMemory = AudioClip::LoadFromMemory(ReadBytes(path), c.file, &error);
        ASSERT_NE(fromMemory, nullptr) << error;
        EXPECT_EQ(fromMemory->Name(), AudioClip::NameFromPath(c.file));
        EXPECT_EQ(fromMemory->Samples(), clip->Samples());
        EXPECT_EQ(fromMemory->Channels(), clip->Channels());
    }
}

TEST(AudioClip, NameIsTheLastPathSegmentWithoutExtension) {
    // Just the last extension goes, so good.job.ogg keeps its inner dot, and the dot in the folder
    // Voices.v2 does not count. Both kinds of slash separate folders. A dot in first place starts
    // a name, not an extension, which leaves .hidden whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Voices/English/hello.ogg", "hello"},
        {"hello.ogg", "hello"},
        {"hello", "hello"},
        {"Sounds\\Effects\\drill.wav", "drill"},
        {"Voices.v2/English/good.job.ogg", "good.job"},
        {"Music/", ""},
        {".hidden", ".hidden"},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(AudioClip::NameFromPath(path), name) << path;
}

TEST(AudioClip, BadDataGivesAClearErrorAndNoClip) {
    AudioTest::TempFolder folder;
    const std::string good = folder.File("good.wav");
    ASSERT_TRUE(AudioTest::WriteSound(good, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1,
                                      AudioTest::Sine(440.0f, 8000, 800, 1)));
    const auto goodBytes = ReadBytes(good);

    const std::string surround = folder.File("surround.wav");
    ASSERT_TRUE(AudioTest::WriteSound(surround, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 3,
                                      AudioTest::Sine(440.0f, 8000, 800, 3)));
    const std::string empty = folder.File("empty.wav");
    WriteBytes(empty, {});
    const std::string garbage = folder.File("garbage.ogg");
    WriteBytes(garbage, std::vector<std::uint8_t>(300, 0x5a));
    const std::string headerOnly = folder.File("header.wav");
    // Twenty bytes break off inside the WAV header, whereas noframes.wav below has a complete
    // header and no sound after it.
    WriteBytes(headerOnly, std::vector<std::uint8_t>(goodBytes.begin(), goodBytes.begin() + 20));
    const std::string silentHeader = folder.File("noframes.wav");
    ASSERT_TRUE(AudioTest::WriteSound(silentHeader, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, {}));

    // The first path is not written at all. The surround file is well-formed and refused for its
    // three channels.
    const std::string files[] = {folder.File("missing.wav"), surround, empty, garbage, headerOnly, silentHeader};
    for (const auto& path : files) {
        SCOPED_TRACE(path);
        // New for each path, so a message about an earlier file cannot satisfy the check.
        AudioTest::LogCapture log;
        std::string error;
        EXPECT_EQ(AudioClip::LoadFromFile(path, &error), nullptr);
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_TRUE(log.Contains(path));

        const auto bytes = ReadBytes(path);
        std::string memoryError;
        EXPECT_EQ(AudioClip::LoadFromMemory(bytes, "Bundle/broken.wav", &memoryError), nullptr);
        EXPECT_NE(memoryError.find("Bundle/broken.wav"), std::string::npos) << memoryError;
    }
}

TEST(AudioClip, CutOffFileKeepsTheFramesThatArrived) {
    AudioTest::TempFolder folder;
    const std::string full = folder.File("full.wav");
    ASSERT_TRUE(AudioTest::WriteSound(full, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1,
                                      AudioTest::Sine(440.0f, 8000, 8000, 1)));
    auto bytes = ReadBytes(full);
    // 44 bytes of header and 3000 mono frames of 2 bytes each make 6044 of the full 16044 bytes.
    // The clip's size has to follow the frames really read, or playback would run past the data.
    bytes.resize(44 + 2 * 3000);  // the header still promises 8000 frames
    auto clip = AudioClip::LoadFromMemory(bytes, "cut.wav");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 3000);
}

TEST(AudioClip, LoadsOnAWorkerAndHandsTheResultOver) {
    AudioTest::TempFolder folder;
    const std::string path = folder.File("async.wav");
    ASSERT_TRUE(AudioTest::WriteSound(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 16000, 2,
                                      AudioTest::Sine(220.0f, 16000, 1600, 2)));

    auto fromFile = AudioClip::LoadFromFileAsync(path);
    auto fromMemory = AudioClip::LoadFromMemoryAsync(ReadBytes(path), "Voices/English/async.wav");
    auto broken = AudioClip::LoadFromMemoryAsync({1, 2, 3, 4}, "broken.wav");
    auto dropped = AudioClip::LoadFromFileAsync(path);  // let go before it is done
    // The load may still be running here. Letting go of its handle must not disturb the other
    // three.
    dropped.reset();

    // The loop runs over pointers, so the handles are not copied. Wait comes before the results
    // are asked for, as the workers may still be busy.
    for (auto* load : {&fromFile, &fromMemory, &broken}) (*load)->Wait();
    ASSERT_TRUE(fromFile->IsDone());
    ASSERT_NE(fromFile->Clip(), nullptr);
    EXPECT_EQ(fromFile->Clip()->Name(), "async");
    EXPECT_EQ(fromFile->Clip()->Samples(), 1600);
    EXPECT_EQ(fromFile->Error(), "");
    ASSERT_NE(fromMemory->Clip(), nullptr);
    EXPECT_EQ(fromMemory->Clip()->Channels(), 2);

    // Done does not mean loaded: a failed load is done too, and the null clip with its error tells
    // the difference.
    ASSERT_TRUE(broken->IsDone());
    EXPECT_EQ(broken->Clip(), nullptr);
    EXPECT_NE(broken->Error().find("broken.wav"), std::string::npos);
}

TEST(AudioClip, SynthesisedClipRefusesImpossibleShapes) {
    // Six samples would split evenly over 3 channels, so it is the channel count itself that is
    // refused. Five samples over 2 channels, further down, would leave half a frame.
    EXPECT_THROW(AudioClip::FromSamples("x", 44100, 3, std::vector<float>(6)), std::invalid_argument);
    EXPECT_THROW(AudioClip::FromSamples("x", 0, 1, std::vector<float>(6)), std::invalid_argument);
    EXPECT_THROW(AudioClip::FromSamples("x", 44100, 2, std::vector<float>(5)), std::invalid_argument);
    EXPECT_THROW(AudioClip::FromSamples("x", 44100, 1, {}), std::invalid_argument);
    // 3000 interleaved values over 2 channels are 1500 frames, which last 1.5 s at 1000 Hz.
    auto clip = AudioClip::FromSamples("beep", 1000, 2, std::vector<float>(3000));
    EXPECT_EQ(clip->Samples(), 1500);
    EXPECT_FLOAT_EQ(clip->Length(), 1.5f);
}

// Ogg streams damaged in many places: each is refused or decoded, and with the leak checker
// on nothing the decoder allocated is left behind.
TEST(AudioClip, DamagedOggStreamsLeakNothing) {
    std::ifstream in(std::string(DENTIST_SOURCE_DIR) + "/content/Resources/Demo/Greeting.ogg", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The furthest damage ends at 3000 + 64 = 3064, so this size keeps the iterator arithmetic
    // below in range.
    ASSERT_GT(good.size(), 4000u);
    AudioTest::LogCapture log;
    for (size_t cut : {size_t{28}, size_t{58}, size_t{100}, size_t{200}, size_t{400}, size_t{1000}, size_t{3000}}) {
        SCOPED_TRACE(cut);
        std::vector<std::uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        // The result is dropped, since a clip and a refusal are both acceptable; what counts is
        // that the memory is given back.
        AudioClip::LoadFromMemory(bytes, "cut.ogg");
        bytes = good;
        // XOR with a value other than 0 changes each byte it touches. The first round damages
        // bytes 28 to 91 and leaves the length as it was.
        for (size_t i = cut; i < std::min(bytes.size(), cut + 64); ++i) bytes[i] ^= 0x5a;
        AudioClip::LoadFromMemory(bytes, "flipped.ogg");
    }
}

// The resource loader's clips: a Vorbis stream checked to its headers decodes on first use to
// exactly what an eager load gives; streams without readable headers are refused at once, and
// other formats load as before.
TEST(AudioClip, DeferredVorbisDecodesOnFirstUseToTheSameSound) {
    const auto good = ReadBytes(std::string(DENTIST_SOURCE_DIR) + "/content/Resources/Demo/Greeting.ogg");
    ASSERT_GT(good.size(), 4000u);
    const auto eager = AudioClip::LoadFromMemory(good, "Demo/Greeting.ogg");
    const auto deferred = AudioClip::LoadDeferred(good, "Demo/Greeting.ogg");
    ASSERT_NE(eager, nullptr);
    ASSERT_NE(deferred, nullptr);
    EXPECT_EQ(deferred->Name(), "Greeting");
    EXPECT_EQ(deferred->Frequency(), eager->Frequency());
    EXPECT_EQ(deferred->Channels(), eager->Channels());
    EXPECT_EQ(deferred->Format(), eager->Format());
    EXPECT_EQ(deferred->Samples(), eager->Samples());
    EXPECT_FLOAT_EQ(deferred->Length(), eager->Length());
    // The sizes have to match before std::equal runs, as it takes the length from a and would read
    // past the end of a shorter b. No tolerance is given: both ways of loading must yield the same
    // values.
    const auto a = eager->FloatData(), b = deferred->FloatData();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin()));

    AudioTest::LogCapture log;
    // Cut inside the first page, after it, and inside the page of the comment and setup
    // headers; a flipped byte in the setup header (the page's checksum no longer matches).
    for (size_t cut : {size_t{28}, size_t{58}, size_t{100}, size_t{3000}}) {
        SCOPED_TRACE(cut);
        const std::vector<std::uint8_t> bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut));
        std::string error;
        EXPECT_EQ(AudioClip::LoadDeferred(bytes, "Bundle/cut.ogg", &error), nullptr);
        EXPECT_NE(error.find("Bundle/cut.ogg"), std::string::npos) << error;
        // Cut inside its first page a stream no longer shows it is Vorbis: the general reader refuses it.
        if (cut >= 58) {
            EXPECT_NE(error.find("is not a readable Ogg Vorbis stream"), std::string::npos) << error;
        }
    }
    std::vector<std::uint8_t> flipped = good;
    // One byte is enough. The headers are checked when the clip is made, so the stream is refused
    // here and not at first use.
    flipped[2000] ^= 0x5a;
    std::string flippedError;
    EXPECT_EQ(AudioClip::LoadDeferred(flipped, "Bundle/flipped.ogg", &flippedError), nullptr);
    EXPECT_NE(flippedError.find("is not a readable Ogg Vorbis stream"), std::string::npos) << flippedError;

    AudioTest::TempFolder folder;
    const std::string wav = folder.File("tone.wav");
    ASSERT_TRUE(AudioTest::WriteSound(wav, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8000, 1, AudioTest::Sine(440.0f, 8000, 800, 1)));
    // A WAV goes through the same entry point and comes back as a usable clip with its 800 frames.
    const auto tone = AudioClip::LoadDeferred(ReadBytes(wav), "tone.wav");
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->Samples(), 800);
}
