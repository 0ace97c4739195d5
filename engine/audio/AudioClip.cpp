/*
 * Turns encoded sound from a file or from memory into interleaved 16-bit or float samples, and
 * uploads them to the audio device when a buffer is first asked for. Ogg Vorbis goes through
 * DecodeVorbis and everything else through libsndfile, under the same limits on size, channels and
 * sample rate. The decoding helpers return null with a reason, and Report makes that into a log
 * line and the caller's error text. LoadDeferred reads the Vorbis headers and keeps the encoded
 * bytes, and DecodeDeferred fills in the samples later. Frame counts are therefore read after a
 * call to Ready.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioClipLoad.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/VorbisDecoder.h"
#include "engine/core/Log.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

// Decoded size beyond which a file is refused: far above any sound of the game, low
// enough that a lying header cannot exhaust memory.
constexpr std::size_t kMaxDecodedBytes = std::size_t{512} << 20;
// In Hz. ShapeProblem and FromSamples share it, so a rate that passes the first does not make the
// second throw.
constexpr int kMaxFrequency = 768000;
// Frames, not samples: a stereo chunk holds 8192 values. The size limit is checked once per chunk.
constexpr sf_count_t kChunkFrames = 4096;

// What libsndfile reads from in place of a file. It does not own the bytes, which have to outlive
// the open handle. The position stays within 0..size, as MemorySeek refuses anything else and
// MemoryRead stops at the end.
struct MemoryStream {
    std::span<const std::uint8_t> bytes;
    sf_count_t position = 0;
};

sf_count_t MemoryLength(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryStream*>(user)->bytes.size());
}

// In 100 bytes, SEEK_END with -10 goes to 90; SEEK_CUR with 20 from there would be 110, so it
// returns -1 and the position stays at 90. The end itself, 100, is allowed.
sf_count_t MemorySeek(sf_count_t offset, int whence, void* user) {
    auto* stream = static_cast<MemoryStream*>(user);
    const auto size = static_cast<sf_count_t>(stream->bytes.size());
    sf_count_t target = offset;
    if (whence == SEEK_CUR) target = stream->position + offset;
    else if (whence == SEEK_END) target = size + offset;
    if (target < 0 || target > size) return -1;
    stream->position = target;
    return target;
}

sf_count_t MemoryRead(void* out, sf_count_t count, void* user) {
    auto* stream = static_cast<MemoryStream*>(user);
    const auto size = static_cast<sf_count_t>(stream->bytes.size());
    // Gives fewer bytes near the end: at 90 of 100, a request for 32 gets 10 and the next one 0,
    // which tells libsndfile that the data is over. A negative count is taken as 0.
    const sf_count_t n = std::clamp<sf_count_t>(size - stream->position, 0, std::max<sf_count_t>(count, 0));
    if (n > 0) std::memcpy(out, stream->bytes.data() + stream->position, static_cast<std::size_t>(n));
    stream->position += n;
    return n;
}

// Fills the write slot of SF_VIRTUAL_IO; the stream is opened for reading.
sf_count_t MemoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t MemoryTell(void* user) { return static_cast<MemoryStream*>(user)->position; }

// Sources that carry more than 16 bits (or are lossy and decode to float) keep float.
bool DecodesToFloat(int format) {
    // The mask keeps the sample encoding and drops the container, so 24-bit PCM is treated the
    // same in WAV and AIFF.
    switch (format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_24:
        case SF_FORMAT_PCM_32:
        case SF_FORMAT_FLOAT:
        case SF_FORMAT_DOUBLE:
        case SF_FORMAT_VORBIS:
        case SF_FORMAT_OPUS:
        case SF_FORMAT_DWVW_24:
        case SF_FORMAT_ALAC_20:
        case SF_FORMAT_ALAC_24:
        case SF_FORMAT_ALAC_32:
        case SF_FORMAT_MPEG_LAYER_I:
        case SF_FORMAT_MPEG_LAYER_II:
        case SF_FORMAT_MPEG_LAYER_III:
            return true;
        default:
            return false;
    }
}

// Reads until the file gives no more frames instead of trusting the frame count in the header. The
// type of Sample picks the libsndfile call, which converts from whatever the file stores.
template <class Sample>
bool ReadAll(SNDFILE* file, int channels, std::vector<Sample>& out, std::string& error) {
    std::vector<Sample> chunk(static_cast<std::size_t>(kChunkFrames * channels));
    while (true) {
        sf_count_t got = 0;
        if constexpr (std::is_same_v<Sample, float>) got = sf_readf_float(file, chunk.data(), kChunkFrames);
        else got = sf_readf_short(file, chunk.data(), kChunkFrames);
        if (got <= 0) break;
        const auto count = static_cast<std::size_t>(got * channels);
        // Tested before the chunk is added, so `out` stays within the limit. For float that is
        // 134217728 samples, about 23 minutes of stereo at 48000 Hz.
        if ((out.size() + count) * sizeof(Sample) > kMaxDecodedBytes) {
            error = "decodes to more than " + std::to_string(kMaxDecodedBytes >> 20) + " MiB";
            return false;
        }
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(count));
    }
    // An error after some samples were read is let through, so a file cut short still plays up to
    // the break. It counts as a failure when nothing was read.
    if (sf_error(file) != SF_ERR_NO_ERROR && out.empty()) {
        error = sf_strerror(file);
        return false;
    }
    return true;
}

// Why a sound of this shape cannot be played; empty when it can.
std::string ShapeProblem(int channels, int frequency) {
    if (channels != 1 && channels != 2) return "has " + std::to_string(channels) + " channels; only mono and stereo are played";
    if (frequency <= 0 || frequency > kMaxFrequency) return "has an unusable sample rate of " + std::to_string(frequency) + " Hz";
    return {};
}

}  // namespace

// Builds a clip from an open libsndfile handle, which stays the caller's to close. The shape is
// checked first, because ReadAll sizes its chunk by the channel count and the frame count is a
// division by it.
struct AudioClipDecoder {
    static std::shared_ptr<AudioClip> Decode(SNDFILE* file, const SF_INFO& info, std::string name,
                                             std::string& error) {
        error = ShapeProblem(info.channels, info.samplerate);
        if (!error.empty()) return nullptr;
        std::shared_ptr<AudioClip> clip(new AudioClip());
        clip->name_ = std::move(name);
        clip->frequency_ = info.samplerate;
        clip->channels_ = info.channels;
        std::size_t count = 0;
        if (DecodesToFloat(info.format)) {
            clip->format_ = AudioClip::SampleFormat::Float32;
            if (!ReadAll(file, info.channels, clip->float_, error)) return nullptr;
            count = clip->float_.size();
        } else {
            clip->format_ = AudioClip::SampleFormat::Int16;
            if (!ReadAll(file, info.channels, clip->int16_, error)) return nullptr;
            count = clip->int16_.size();
        }
        if (count == 0) {
            error = "holds no samples";
            return nullptr;
        }
        // Fits an int: the most the size limit allows is 268435456 frames, for 16-bit mono.
        clip->frames_ = static_cast<int>(count / static_cast<std::size_t>(info.channels));
        return clip;
    }
};

namespace {

// Passes a good clip through and leaves `error` untouched then. The log line is written even when
// the caller passes no `error`.
std::shared_ptr<AudioClip> Report(std::shared_ptr<AudioClip> clip, std::string_view source,
                                  const std::string& reason, std::string* error) {
    if (!clip) {
        std::string text = "AudioClip: cannot load '" + std::string(source) + "': " + reason;
        Log::Error(text);
        if (error) *error = std::move(text);
    }
    return clip;
}

std::shared_ptr<AudioClip> FromVorbis(std::span<const std::uint8_t> bytes, std::string name, std::string& reason) {
    VorbisPcm pcm;
    if (!DecodeVorbis(bytes, kMaxDecodedBytes, pcm, reason)) return nullptr;
    // Has to come before FromSamples, which throws on a bad shape where this path is meant to
    // return null with a reason.
    reason = ShapeProblem(pcm.channels, pcm.frequency);
    if (!reason.empty()) return nullptr;
    return AudioClip::FromSamples(std::move(name), pcm.frequency, pcm.channels, std::move(pcm.interleaved));
}

std::shared_ptr<AudioClip> DecodeFile(const std::string& path, std::string& reason) {
    if (std::ifstream in(path, std::ios::binary); in) {
        // The content decides the decoder, not the file's extension. A shorter file is fine, as
        // gcount tells how many bytes were really read.
        char head[64] = {};
        in.read(head, sizeof head);
        if (IsOggVorbis(std::span(reinterpret_cast<const std::uint8_t*>(head), static_cast<std::size_t>(in.gcount())))) {
            // A file under 64 bytes leaves the stream in a failed state, and without the clear
            // neither the seek nor the read below would work.
            in.clear();
            in.seekg(0);
            const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return FromVorbis(bytes, AudioClip::NameFromPath(path), reason);
        }
    }
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // No handle exists to ask, and with null libsndfile gives the error of the last failed
        // open.
        reason = sf_strerror(nullptr);
        return nullptr;
    }
    auto clip = AudioClipDecoder::Decode(file, info, AudioClip::NameFromPath(path), reason);
    sf_close(file);
    return clip;
}

std::shared_ptr<AudioClip> DecodeMemory(std::span<const std::uint8_t> bytes, std::string_view nameHint,
                                        std::string& reason) {
    if (bytes.empty()) {
        reason = "no bytes";
        return nullptr;
    }
    if (IsOggVorbis(bytes)) return FromVorbis(bytes, AudioClip::NameFromPath(nameHint), reason);
    // libsndfile keeps this address and calls back through it, so the stream has to live until
    // sf_close.
    MemoryStream stream{bytes, 0};
    SF_VIRTUAL_IO io{MemoryLength, MemorySeek, MemoryRead, MemoryWrite, MemoryTell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &stream);
    if (!file) {
        reason = sf_strerror(nullptr);
        return nullptr;
    }
    auto clip = AudioClipDecoder::Decode(file, info, AudioClip::NameFromPath(nameHint), reason);
    sf_close(file);
    return clip;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path, std::string* error) {
    std::string reason;
    auto clip = DecodeFile(path, reason);
    return Report(std::move(clip), path, reason, error);
}

std::shared_ptr<AudioClip> AudioClip::LoadFromMemory(std::span<const std::uint8_t> bytes,
                                                     std::string_view nameHint, std::string* error) {
    std::string reason;
    auto clip = DecodeMemory(bytes, nameHint, reason);
    return Report(std::move(clip), nameHint, reason, error);
}

std::shared_ptr<AudioClip> AudioClip::LoadDeferred(std::span<const std::uint8_t> bytes, std::string_view nameHint,
                                                   std::string* error) {
    // Other formats have no deferred path and are decoded at once.
    if (!IsOggVorbis(bytes)) return LoadFromMemory(bytes, nameHint, error);
    std::string reason;
    int frequency = 0, channels = 0;
    std::shared_ptr<AudioClip> clip;
    if (ProbeVorbis(bytes, frequency, channels, reason)) {
        // Checked now, so that an unplayable shape fails the load itself; what can still fail
        // later is the sample data.
        reason = ShapeProblem(channels, frequency);
        if (reason.empty()) {
            clip.reset(new AudioClip());
            clip->name_ = NameFromPath(nameHint);
            clip->frequency_ = frequency;
            clip->channels_ = channels;
            clip->format_ = SampleFormat::Float32;
            // A copy, because the caller's bytes may be gone by the time of the decode.
            clip->encoded_.assign(bytes.begin(), bytes.end());
            clip->source_ = std::string(nameHint);
        }
    }
    return Report(std::move(clip), nameHint, reason, error);
}

// Fills in the samples of a clip from LoadDeferred. Moving the encoded bytes into a local frees
// them on return, whether or not the decode works, so there is one attempt and no second try.
void AudioClip::DecodeDeferred() const {
    std::vector<std::uint8_t> encoded = std::move(encoded_);
    encoded_.clear();
    VorbisPcm pcm;
    std::string reason;
    // The shape must match what the headers announced, since callers may already have used those
    // channels and that frequency.
    if (DecodeVorbis(encoded, kMaxDecodedBytes, pcm, reason) && pcm.channels == channels_ && pcm.frequency == frequency_) {
        // Counted before the move on the next line, which takes the samples out of `pcm`.
        frames_ = static_cast<int>(pcm.interleaved.size() / static_cast<std::size_t>(channels_));
        float_ = std::move(pcm.interleaved);
        return;
    }
    // The reason is still empty when the decode itself worked and just the shape differs.
    if (reason.empty()) reason = "changes its shape after the headers";
    Report(nullptr, source_, reason + "; it plays silent", nullptr);
}

std::shared_ptr<AudioClipLoad> AudioClip::LoadFromFileAsync(std::string path) {
    // The function owns its path, so it does not depend on the caller's string when it runs.
    return std::make_shared<AudioClipLoad>([path = std::move(path)](std::string& error) {
        return LoadFromFile(path, &error);
    });
}

std::shared_ptr<AudioClipLoad> AudioClip::LoadFromMemoryAsync(std::vector<std::uint8_t> bytes,
                                                              std::string nameHint) {
    return std::make_shared<AudioClipLoad>(
        [bytes = std::move(bytes), nameHint = std::move(nameHint)](std::string& error) {
            return LoadFromMemory(bytes, nameHint, &error);
        });
}

// Throws on bad arguments, unlike the loaders, which log and return null. Five samples in stereo
// are refused, for example, because 5 % 2 leaves half a frame. The samples are moved in, not
// copied.
std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, int frequency, int channels,
                                                  std::vector<float> interleaved) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("channels must be 1 or 2");
    if (frequency <= 0 || frequency > kMaxFrequency) throw std::invalid_argument("frequency out of range");
    if (interleaved.empty() || interleaved.size() % static_cast<std::size_t>(channels) != 0)
        throw std::invalid_argument("interleaved must hold whole frames");
    const auto frames = interleaved.size() / static_cast<std::size_t>(channels);
    if (frames > static_cast<std::size_t>(std::numeric_limits<int>::max()) ||
        interleaved.size() * sizeof(float) > kMaxDecodedBytes)
        throw std::invalid_argument("interleaved holds too many samples");
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->frequency_ = frequency;
    clip->channels_ = channels;
    clip->frames_ = static_cast<int>(frames);
    clip->format_ = SampleFormat::Float32;
    clip->float_ = std::move(interleaved);
    return clip;
}

// "sounds/ui/click.ogg" gives "click" and "a.b.wav" gives "a.b". A dot in first place is no
// extension, so ".wav" stays whole, and a path ending in a slash gives an empty name.
std::string AudioClip::NameFromPath(std::string_view path) {
    const auto slash = path.find_last_of("/\\");
    std::string_view segment = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = segment.find_last_of('.');
    if (dot != std::string_view::npos && dot > 0) segment = segment.substr(0, dot);
    return std::string(segment);
}

float AudioClip::Length() const {
    Ready();
    // Divided as double, because a float cannot hold large frame counts exactly; 66150 frames at
    // 44100 Hz give 1.5 seconds.
    return frequency_ > 0 ? static_cast<float>(static_cast<double>(frames_) / frequency_) : 0.0f;
}

unsigned AudioClip::DeviceBuffer() {
    // After a refusal this returns 0 without asking the device again.
    if (buffer_ != 0 || bufferFailed_) return buffer_;
    auto& device = AudioDevice::Get();
    // A closed device is not marked as a failure, so a later call can still make the buffer once
    // it is open.
    if (!device.IsOpen()) return 0;
    Ready();
    if (frames_ == 0) {  // a deferred stream that decoded to nothing: silent
        bufferFailed_ = true;
        return 0;
    }
    const bool stereo = channels_ == 2;
    if (format_ == SampleFormat::Int16) {
        buffer_ = device.CreateBuffer(stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, int16_.data(),
                                      int16_.size() * sizeof(std::int16_t), frequency_);
    } else if (device.SupportsFloat32()) {
        buffer_ = device.CreateBuffer(stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
                                      float_.data(), float_.size() * sizeof(float), frequency_);
    } else {
        std::vector<std::int16_t> converted(float_.size());
        // For devices without float support. 1.0 becomes 32767, -1.0 becomes -32767 and 0.5
        // becomes 16384. The clamp matters, as 1.2 would otherwise give 39320, which does not fit
        // 16 bits.
        std::transform(float_.begin(), float_.end(), converted.begin(), [](float v) {
            return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        });
        buffer_ = device.CreateBuffer(stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, converted.data(),
                                      converted.size() * sizeof(std::int16_t), frequency_);
    }
    // One refusal is enough to know: retrying every play would only repeat the log line.
    bufferFailed_ = buffer_ == 0 && device.IsOpen();
    return buffer_;
}

AudioClip::~AudioClip() {
    // The clip owns its buffer; 0 means none was made, and the device is then not touched.
    if (buffer_ != 0) AudioDevice::Get().DeleteBuffer(buffer_);
}

}  // namespace Engine
