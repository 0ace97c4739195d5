/*
 * Reads a file or URL through FFmpeg and hands out its content piece by piece: pictures as RGBA
 * pixels, sound as interleaved samples, with times counted from the source's start. Open() has to
 * succeed first, and sound comes out after EnableAudio(), which is needed again after each Open().
 * ReadNext() empties the decoders before it feeds them another packet, and at the end of the input
 * it drains what the decoders and the resampler still hold. One State object carries the FFmpeg
 * objects, the end-of-input flags and the running clocks, all used without a lock. The interrupt
 * flag is the exception: it is atomic, so another thread can break off a blocking read.
 */
#include "engine/video/VideoDecoder.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/video/FfmpegLibrary.h"

namespace Engine {

using detail::Ffmpeg;
using detail::FfmpegIfLoaded;
using detail::LoadFfmpeg;

namespace {

// A source whose packets keep failing to decode is not a video we can show.
constexpr int kMaxBadPacketsInARow = 64;
// These two bound what EnableAudio() may ask for; a track's own channel count and rate are not
// held to them.
constexpr int kMaxAudioChannels = 8;
constexpr int kMaxSampleRate = 384000;
// Local files only need the file protocol; downloads need http(s) and what it runs on.
// Anything else (concat, subfile, pipes, ...) could read places a video has no business reading.
constexpr const char* kProtocolWhitelist = "file,http,https,tcp,tls";

// av_strerror returns a negative value for a code it has no text for; the number is shown then.
std::string AvErrorText(int code) {
    char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
    if (Ffmpeg().av_strerror(code, buffer, sizeof buffer) < 0) {
        std::snprintf(buffer, sizeof buffer, "error %d", code);
    }
    return buffer;
}

// FFmpeg reports problems of its own (a missing index, a damaged slice) on stderr by default.
// They go to the engine's log instead, errors only: below that it chatters about every stream.
void ForwardFfmpegLog(void* avClass, int level, const char* format, va_list args) {
    // FFmpeg's levels grow as messages get less serious: AV_LOG_ERROR is 16 and warnings are 24,
    // so this drops warnings and lets fatal errors (8) through.
    if (level > AV_LOG_ERROR) {
        return;
    }
    char line[1024];
    int prefix = 1;
    Ffmpeg().av_log_format_line2(avClass, level, format, args, line, sizeof line, &prefix);
    std::string text(line);
    // FFmpeg ends its messages with their own line break. One that holds nothing else becomes
    // empty here and is not logged.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) {
        text.pop_back();
    }
    if (!text.empty()) {
        Log::Warning("FFmpeg: " + text);
    }
}

// False, with the reason, when the FFmpeg libraries cannot be loaded.
bool InitialiseFfmpegOnce(std::string& why) {
    // A failed load returns before the once_flag is touched, so a later Open() can still load the
    // libraries and do the set-up.
    if (!LoadFfmpeg(&why)) return false;
    static std::once_flag once;
    std::call_once(once, [] {
        Ffmpeg().av_log_set_callback(ForwardFfmpegLog);
        Ffmpeg().avformat_network_init();
    });
    return true;
}

// `value` counts ticks of `timeBase`: 180000 ticks of 1/90000 s give 2.0 seconds.
double ToSeconds(int64_t value, AVRational timeBase) {
    return static_cast<double>(value) * av_q2d(timeBase);
}

// hardware_concurrency() may return 0 when the count is unknown, which becomes 1 thread; 16 cores
// become 4. Each opened codec gets this many.
int DecoderThreadCount() {
    unsigned hardware = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(hardware, 1u, 4u));
}

}  // namespace

// Counts single values over all channels. `format` decides which of the two vectors is in use.
std::size_t VideoPcm::SampleCount() const {
    return format == VideoSampleFormat::Float32 ? floats.size() : shorts.size();
}

// One frame is one sample for each channel: 2048 stereo samples are 1024 frames. Without channels
// the result is 0 instead of a division by zero.
std::size_t VideoAudioChunk::FrameCount() const {
    return channels > 0 ? samples.SampleCount() / static_cast<std::size_t>(channels) : 0;
}

// 1024 frames at 48000 Hz last about 0.0213 s.
double VideoAudioChunk::Duration() const {
    return sampleRate > 0 ? static_cast<double>(FrameCount()) / sampleRate : 0.0;
}

// Everything that belongs to one source. It owns the FFmpeg objects below, and CloseAll() frees
// them. FFmpeg holds this object's address for the interrupt callback, so it must not move while a
// source is open; it lives on the heap as long as its VideoDecoder.
struct VideoDecoder::State {
    // Neither Close() nor Open() resets this: once set, it goes on aborting reads until
    // ClearInterrupt().
    std::atomic<bool> interrupt{false};

    // Source and options are kept so that Rewind() can open a source again that cannot seek.
    std::string source;
    VideoOpenOptions options;
    VideoStreamInfo info;
    // Survives CloseAll(), so the reason for a failed Open() can still be read after its clean-up.
    std::string error;

    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    int videoIndex = -1;
    int audioIndex = -1;
    AVPacket* packet = nullptr;
    // Shared by both decoders. Its data is valid from avcodec_receive_frame until Receive() unrefs
    // it, so the converters must copy out what they need.
    AVFrame* frame = nullptr;
    SwsContext* scaler = nullptr;

    bool audioEnabled = false;
    VideoAudioFormat audioFormat;
    SwrContext* resampler = nullptr;
    // What the resampler was built for; a stream that changes layout mid-way gets a new one.
    int resamplerInRate = 0;
    int resamplerInFormat = -1;
    AVChannelLayout resamplerInLayout{};

    double origin = 0.0;  // the source's start time, so that times count from 0
    // The end comes in stages: the input ends, each decoder is drained, then the resampler is
    // emptied once. ReadNext() reports End after these stages.
    bool inputEnded = false;
    bool videoDrained = false;
    bool audioDrained = false;
    bool resamplerFlushed = false;
    // Where the last picture or sound ended; used as the start of the next one when it carries no
    // time stamp.
    double nextVideoTime = 0.0;
    double nextAudioTime = 0.0;
    // Shared by the video and the audio decoder. A packet that either of them accepts sets it back
    // to 0.
    int badPacketsInARow = 0;

    // FFmpeg polls this during blocking calls and gives up as soon as it returns non-zero.
    static int InterruptCallback(void* opaque) {
        return static_cast<State*>(opaque)->interrupt.load(std::memory_order_relaxed) ? 1 : 0;
    }

    bool Fail(std::string text) {
        error = std::move(text);
        return false;
    }

    // Samples still inside the resampler are lost. Clearing what it was built for makes
    // PrepareResampler() build a new one for the next frame.
    void FreeResampler() {
        Ffmpeg().swr_free(&resampler);
        Ffmpeg().av_channel_layout_uninit(&resamplerInLayout);
        resamplerInRate = 0;
        resamplerInFormat = -1;
    }

    // Also cleans up after an Open() that stopped half way: the free functions accept objects that
    // were not created yet and set the pointers to null.
    void CloseAll() {
        audioEnabled = false;
        // Without the libraries nothing was ever opened.
        if (FfmpegIfLoaded()) {
            FreeResampler();
            Ffmpeg().sws_freeContext(scaler);
            // sws_freeContext takes the pointer by value, so it has to be cleared by hand or the
            // next close would free it twice.
            scaler = nullptr;
            Ffmpeg().av_frame_free(&frame);
            Ffmpeg().av_packet_free(&packet);
            Ffmpeg().avcodec_free_context(&video);
            Ffmpeg().avcodec_free_context(&audio);
            Ffmpeg().avformat_close_input(&format);
        }
        videoIndex = -1;
        audioIndex = -1;
        info = {};
        ResetPosition();
    }

    // `origin` is left alone because a seek back to the start does not change it.
    void ResetPosition() {
        inputEnded = false;
        videoDrained = false;
        audioDrained = false;
        resamplerFlushed = false;
        nextVideoTime = 0.0;
        nextAudioTime = 0.0;
        badPacketsInARow = 0;
    }

    // The caller owns the returned context. On failure it returns null with the reason in `why`,
    // and nothing is left allocated.
    AVCodecContext* OpenCodec(int streamIndex, std::string& why) {
        AVStream* stream = format->streams[streamIndex];
        const AVCodec* codec = Ffmpeg().avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec) {
            why = std::string("no decoder for ") + Ffmpeg().avcodec_get_name(stream->codecpar->codec_id);
            return nullptr;
        }
        AVCodecContext* context = Ffmpeg().avcodec_alloc_context3(codec);
        if (!context) {
            why = "out of memory";
            return nullptr;
        }
        int result = Ffmpeg().avcodec_parameters_to_context(context, stream->codecpar);
        if (result >= 0) {
            // Tells the decoder which unit the packets' time stamps are in.
            context->pkt_timebase = stream->time_base;
            context->thread_count = DecoderThreadCount();
            result = Ffmpeg().avcodec_open2(context, codec, nullptr);
        }
        if (result < 0) {
            why = std::string("cannot open the ") + codec->name + " decoder: " + AvErrorText(result);
            Ffmpeg().avcodec_free_context(&context);
            return nullptr;
        }
        return context;
    }

    // An aborted call comes back with an error code of its own; the flag is checked first so that
    // the text says "interrupted" instead.
    std::string ReadFailure(const char* what, int code) const {
        if (interrupt.load()) {
            return std::string(what) + " '" + source + "': interrupted";
        }
        return std::string(what) + " '" + source + "': " + AvErrorText(code);
    }

    bool ConvertPicture(VideoFrame& out) {
        if (frame->width <= 0 || frame->height <= 0 || frame->format < 0) {
            return false;
        }
        // Returns the same scaler while size and pixel format stay the same, and otherwise frees
        // it and makes a new one, so a stream may change size part way through.
        scaler = Ffmpeg().sws_getCachedContext(scaler, frame->width, frame->height,
                                      static_cast<AVPixelFormat>(frame->format), frame->width,
                                      frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr,
                                      nullptr, nullptr);
        if (!scaler) {
            return false;
        }
        out.width = frame->width;
        out.height = frame->height;
        // Four bytes a pixel without padding between rows: 1920 x 1080 takes 8294400 bytes. The
        // cast comes first so that the product is not computed in int.
        out.pixels.resize(static_cast<std::size_t>(out.width) * out.height * 4);
        uint8_t* planes[4] = {out.pixels.data(), nullptr, nullptr, nullptr};
        int strides[4] = {out.width * 4, 0, 0, 0};
        Ffmpeg().sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);

        AVStream* stream = format->streams[videoIndex];
        int64_t stamp = frame->best_effort_timestamp;
        // A stamp worth 1.44 s in a source that starts at 1.4 s gives 0.04 s. Without a stamp the
        // picture starts where the previous one ended.
        out.time = stamp == AV_NOPTS_VALUE ? nextVideoTime : ToSeconds(stamp, stream->time_base) - origin;
        // The frame's own duration wins, then the frame rate (25 per second gives 0.04 s), then 0
        // when neither is known.
        out.duration = frame->pkt_duration > 0 ? ToSeconds(frame->pkt_duration, stream->time_base)
                       : info.frameRate > 0   ? 1.0 / info.frameRate
                                              : 0.0;
        nextVideoTime = out.time + out.duration;
        return true;
    }

    bool PrepareResampler() {
        bool sameInput = resampler && resamplerInRate == frame->sample_rate &&
                         resamplerInFormat == frame->format &&
                         Ffmpeg().av_channel_layout_compare(&resamplerInLayout, &frame->ch_layout) == 0;
        if (sameInput) {
            return true;
        }
        // Reached for the first frame, after a change of rate, sample format or layout, and after
        // EnableAudio() or a rewind.
        FreeResampler();
        AVChannelLayout outLayout{};
        // A channel count of 0 in the asked format keeps the frame's own; the rate below works the
        // same way.
        int outChannels = audioFormat.channels > 0 ? audioFormat.channels : frame->ch_layout.nb_channels;
        Ffmpeg().av_channel_layout_default(&outLayout, outChannels);
        int outRate = audioFormat.sampleRate > 0 ? audioFormat.sampleRate : frame->sample_rate;
        AVSampleFormat outFormat =
            audioFormat.sampleFormat == VideoSampleFormat::Float32 ? AV_SAMPLE_FMT_FLT : AV_SAMPLE_FMT_S16;
        int result = Ffmpeg().swr_alloc_set_opts2(&resampler, &outLayout, outFormat, outRate, &frame->ch_layout,
                                         static_cast<AVSampleFormat>(frame->format), frame->sample_rate,
                                         0, nullptr);
        Ffmpeg().av_channel_layout_uninit(&outLayout);
        if (result >= 0) {
            result = Ffmpeg().swr_init(resampler);
        }
        if (result < 0) {
            // Leaves the pointer null, so the next frame tries again instead of using a half-built
            // resampler.
            Ffmpeg().swr_free(&resampler);
            return false;
        }
        resamplerInRate = frame->sample_rate;
        resamplerInFormat = frame->format;
        // A copy of its own, because the frame's layout is gone once Receive() unrefs the frame.
        Ffmpeg().av_channel_layout_copy(&resamplerInLayout, &frame->ch_layout);
        return true;
    }

    int OutChannels() const {
        return audioFormat.channels > 0 ? audioFormat.channels : resamplerInLayout.nb_channels;
    }

    int OutRate() const { return audioFormat.sampleRate > 0 ? audioFormat.sampleRate : resamplerInRate; }

    // Converts `inputCount` samples of the current frame, or drains the resampler when input is null.
    bool Resample(const uint8_t** input, int inputCount, VideoAudioChunk& out) {
        int channels = OutChannels();
        // An upper bound that includes samples held back from earlier calls. The buffer is sized
        // to it and cut to what was really produced afterwards.
        int capacity = Ffmpeg().swr_get_out_samples(resampler, inputCount);
        if (capacity <= 0) {
            return false;
        }
        out.channels = channels;
        out.sampleRate = OutRate();
        out.samples.format = audioFormat.sampleFormat;
        std::size_t total = static_cast<std::size_t>(capacity) * channels;
        uint8_t* target = nullptr;
        if (audioFormat.sampleFormat == VideoSampleFormat::Float32) {
            out.samples.shorts.clear();
            out.samples.floats.resize(total);
            target = reinterpret_cast<uint8_t*>(out.samples.floats.data());
        } else {
            out.samples.floats.clear();
            out.samples.shorts.resize(total);
            target = reinterpret_cast<uint8_t*>(out.samples.shorts.data());
        }
        // Has to be asked before swr_convert, which changes the amount held back. 48 samples
        // waiting at 48000 Hz are 0.001 s.
        double pending = static_cast<double>(Ffmpeg().swr_get_delay(resampler, out.sampleRate)) / out.sampleRate;
        int produced = Ffmpeg().swr_convert(resampler, &target, capacity, input, inputCount);
        // Zero is no error for a small frame: the resampler may keep all of it and give it out
        // with the next one.
        if (produced <= 0) {
            return false;
        }
        std::size_t used = static_cast<std::size_t>(produced) * channels;
        if (audioFormat.sampleFormat == VideoSampleFormat::Float32) {
            out.samples.floats.resize(used);
        } else {
            out.samples.shorts.resize(used);
        }
        // The output begins with samples held back from earlier frames, so it starts before the
        // current frame: a frame at 2.0 s with 0.001 s pending gives 1.999 s. It is not allowed to
        // fall below 0.
        out.time = input ? std::max(0.0, nextAudioTime - pending) : nextAudioTime;
        return true;
    }

    bool ConvertSound(VideoAudioChunk& out) {
        if (frame->nb_samples <= 0 || frame->sample_rate <= 0 || !PrepareResampler()) {
            return false;
        }
        AVStream* stream = format->streams[audioIndex];
        int64_t stamp = frame->best_effort_timestamp;
        // A stamp replaces the running clock, so rounding does not add up; without one the clock
        // simply carries on.
        if (stamp != AV_NOPTS_VALUE) {
            nextAudioTime = ToSeconds(stamp, stream->time_base) - origin;
        }
        // Must run before the clock moves on, because Resample() takes nextAudioTime as the start
        // of this frame.
        bool made = Resample(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples, out);
        nextAudioTime += static_cast<double>(frame->nb_samples) / frame->sample_rate;
        return made;
    }

    // Takes what a decoder has ready. True when `result` holds a picture or sound to hand out.
    bool Receive(AVCodecContext* codec, bool& drained, VideoFrame& picture, VideoAudioChunk& sound,
                 VideoDecodeResult& result) {
        // A null codec falls straight through, which is how disabled sound is passed in. Frames
        // that cannot be converted are skipped and the loop asks for the next one.
        while (codec && !drained) {
            int code = Ffmpeg().avcodec_receive_frame(codec, frame);
            if (code == AVERROR(EAGAIN) && !inputEnded) {
                return false;
            }
            // After the end was sent a decoder owes nothing but frames and its end; a decoder
            // that still asks for input is treated as done rather than waited on for ever.
            if (code == AVERROR_EOF || code == AVERROR(EAGAIN)) {
                drained = true;
                return false;
            }
            if (code < 0) {
                // A damaged frame from a threaded decoder surfaces here rather than at send.
                ++badPacketsInARow;
                if (badPacketsInARow > kMaxBadPacketsInARow) {
                    error = ReadFailure("cannot decode", code);
                    result = VideoDecodeResult::Failed;
                    return true;
                }
                continue;
            }
            bool made = codec == video ? ConvertPicture(picture) : ConvertSound(sound);
            // The pixels or samples were copied out above, so the shared frame is free for the
            // other decoder.
            Ffmpeg().av_frame_unref(frame);
            if (made) {
                result = codec == video ? VideoDecodeResult::Video : VideoDecodeResult::Audio;
                return true;
            }
        }
        return false;
    }

    // Null `data` tells the decoder that no more input comes. A refused packet is skipped and
    // still returns true; the 65th failure in a row, counted together with those in Receive(),
    // returns false with the error set.
    bool Send(AVCodecContext* codec, const AVPacket* data) {
        int code = Ffmpeg().avcodec_send_packet(codec, data);
        if (code >= 0 || code == AVERROR_EOF) {
            if (data) {
                badPacketsInARow = 0;
            }
            return true;
        }
        ++badPacketsInARow;
        if (badPacketsInARow > kMaxBadPacketsInARow) {
            error = ReadFailure("cannot decode", code);
            return false;
        }
        return true;
    }
};

VideoDecoder::VideoDecoder() : state_(std::make_unique<State>()) {}

VideoDecoder::~VideoDecoder() {
    Close();
}

bool VideoDecoder::Open(const std::string& source, const VideoOpenOptions& options) {
    std::string missing;
    const bool loaded = InitialiseFfmpegOnce(missing);
    // Whatever was open is closed even if the new source then fails. This also turns sound off.
    Close();
    State& s = *state_;
    s.source = source;
    s.options = options;
    s.error.clear();
    if (source.empty()) {
        return s.Fail("no video source given");
    }
    if (!loaded) {
        return s.Fail("the video libraries cannot be loaded (" + missing + ")");
    }

    // Allocated by hand so that the interrupt callback is in place before avformat_open_input
    // starts to block.
    s.format = Ffmpeg().avformat_alloc_context();
    if (!s.format) {
        return s.Fail("out of memory");
    }
    s.format->interrupt_callback.callback = &State::InterruptCallback;
    s.format->interrupt_callback.opaque = &s;

    AVDictionary* settings = nullptr;
    Ffmpeg().av_dict_set(&settings, "protocol_whitelist", kProtocolWhitelist, 0);
    if (options.stallTimeoutSeconds > 0) {
        // rw_timeout is in microseconds: 5 s become 5000000. Longer waits are cut to an hour, and
        // a tiny one is raised to 1 below, because 0 would mean no timeout.
        auto micros = static_cast<int64_t>(std::min(options.stallTimeoutSeconds, 3600.0) * 1e6);
        Ffmpeg().av_dict_set_int(&settings, "rw_timeout", std::max<int64_t>(micros, 1), 0);
    }
    int code = Ffmpeg().avformat_open_input(&s.format, source.c_str(), nullptr, &settings);
    // avformat_open_input leaves the options it did not use in the dictionary, so it is freed on
    // success and on failure.
    Ffmpeg().av_dict_free(&settings);
    if (code < 0) {
        // avformat_open_input has freed the context already.
        s.format = nullptr;
        return s.Fail(s.ReadFailure("cannot open", code));
    }
    code = Ffmpeg().avformat_find_stream_info(s.format, nullptr);
    if (code < 0) {
        std::string why = s.ReadFailure("cannot read the streams of", code);
        Close();
        return s.Fail(why);
    }

    s.videoIndex = Ffmpeg().av_find_best_stream(s.format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (s.videoIndex < 0) {
        std::string why = "no video stream in '" + source + "'";
        Close();
        return s.Fail(why);
    }
    std::string why;
    s.video = s.OpenCodec(s.videoIndex, why);
    if (!s.video) {
        why = "'" + source + "': " + why;
        Close();
        return s.Fail(why);
    }
    // Passing the video stream makes FFmpeg prefer sound from the same programme when the source
    // carries several.
    s.audioIndex = Ffmpeg().av_find_best_stream(s.format, AVMEDIA_TYPE_AUDIO, -1, s.videoIndex, nullptr, 0);
    if (s.audioIndex >= 0) {
        s.audio = s.OpenCodec(s.audioIndex, why);
        if (!s.audio) {
            // A picture without its sound is still worth showing.
            Log::Warning("VideoDecoder: '" + source + "' plays without sound: " + why);
            s.audioIndex = -1;
        }
    }
    s.packet = Ffmpeg().av_packet_alloc();
    s.frame = Ffmpeg().av_frame_alloc();
    if (!s.packet || !s.frame) {
        Close();
        return s.Fail("out of memory");
    }

    AVStream* videoStream = s.format->streams[s.videoIndex];
    // The container's start time is in microseconds: 1400000 gives an origin of 1.4 s, which is
    // taken off the stamps later.
    s.origin = s.format->start_time != AV_NOPTS_VALUE ? ToSeconds(s.format->start_time, AV_TIME_BASE_Q) : 0.0;
    s.info.width = videoStream->codecpar->width;
    s.info.height = videoStream->codecpar->height;
    AVRational rate = Ffmpeg().av_guess_frame_rate(s.format, videoStream, nullptr);
    // 30000/1001 gives about 29.97; 0 means the rate is unknown.
    s.info.frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0.0;
    // The container's length is preferred, with the video stream's own as the fallback. If neither
    // is known the field keeps its default.
    if (s.format->duration > 0) {
        s.info.duration = ToSeconds(s.format->duration, AV_TIME_BASE_Q);
    } else if (videoStream->duration > 0) {
        s.info.duration = ToSeconds(videoStream->duration, videoStream->time_base);
    }
    if (s.audio) {
        s.info.hasAudio = true;
        s.info.audioChannels = s.audio->ch_layout.nb_channels;
        s.info.audioSampleRate = s.audio->sample_rate;
    }
    return true;
}

void VideoDecoder::Close() {
    state_->CloseAll();
}

bool VideoDecoder::IsOpen() const {
    return state_->format != nullptr;
}

const std::string& VideoDecoder::Source() const {
    return state_->source;
}

const VideoStreamInfo& VideoDecoder::Info() const {
    return state_->info;
}

const std::string& VideoDecoder::Error() const {
    return state_->error;
}

// Values out of range throw before anything changes; 0 is allowed and keeps the track's own rate
// or channel count. A source without sound returns false and sets the error.
bool VideoDecoder::EnableAudio(const VideoAudioFormat& format) {
    if (format.sampleRate < 0 || format.sampleRate > kMaxSampleRate) {
        throw std::invalid_argument("VideoDecoder::EnableAudio: sampleRate " + std::to_string(format.sampleRate));
    }
    if (format.channels < 0 || format.channels > kMaxAudioChannels) {
        throw std::invalid_argument("VideoDecoder::EnableAudio: channels " + std::to_string(format.channels));
    }
    State& s = *state_;
    if (!s.audio) {
        return s.Fail(IsOpen() ? "'" + s.source + "' has no sound" : "no video source open");
    }
    // The old resampler was built for the previous output format; PrepareResampler() compares the
    // input alone and would go on using it.
    s.FreeResampler();
    s.audioFormat = format;
    s.audioEnabled = true;
    return true;
}

void VideoDecoder::DisableAudio() {
    state_->audioEnabled = false;
    state_->FreeResampler();
}

// Fills `frame` or `audio`, and the result tells which one to read. Blocks while the source is
// being read, until something can be handed out, the end is reached or an error occurs.
VideoDecodeResult VideoDecoder::ReadNext(VideoFrame& frame, VideoAudioChunk& audio) {
    State& s = *state_;
    if (!IsOpen()) {
        s.error = "no video source open";
        return VideoDecodeResult::Failed;
    }
    AVCodecContext* sound = s.audioEnabled ? s.audio : nullptr;
    for (;;) {
        VideoDecodeResult result = VideoDecodeResult::End;
        // Both decoders are emptied before another packet is read, so they have room to accept it.
        // One packet can yield several frames, which later calls pick up here.
        if (s.Receive(s.video, s.videoDrained, frame, audio, result) ||
            s.Receive(sound, s.audioDrained, frame, audio, result)) {
            return result;
        }
        if (s.inputEnded) {
            // The flag makes this run once, so the call after the last piece of sound reports End.
            if (sound && !s.resamplerFlushed && s.resampler) {
                s.resamplerFlushed = true;
                if (s.Resample(nullptr, 0, audio)) {
                    return VideoDecodeResult::Audio;
                }
            }
            return VideoDecodeResult::End;
        }

        int code = Ffmpeg().av_read_frame(s.format, s.packet);
        // Some sources end with another error code; with the file at its end that counts as the
        // end too, unless the read was interrupted.
        if (code == AVERROR_EOF || (code < 0 && s.format->pb && Ffmpeg().avio_feof(s.format->pb) && !s.interrupt)) {
            s.inputEnded = true;
            // The null packet makes the decoder give out the pictures it still holds back; the
            // next round of the loop collects them.
            s.Send(s.video, nullptr);
            if (sound) {
                s.Send(sound, nullptr);
            }
            continue;
        }
        if (code < 0) {
            s.error = s.ReadFailure("cannot read", code);
            return VideoDecodeResult::Failed;
        }
        bool ok = true;
        if (s.packet->stream_index == s.videoIndex) {
            ok = s.Send(s.video, s.packet);
        } else if (sound && s.packet->stream_index == s.audioIndex) {
            ok = s.Send(sound, s.packet);
        }
        // Also releases packets of streams that are not played, and runs before the failure check
        // so that the packet is not left holding data.
        Ffmpeg().av_packet_unref(s.packet);
        if (!ok) {
            return VideoDecodeResult::Failed;
        }
    }
}

// Goes back to the start and keeps sound enabled in the same format. Seeks where the source allows
// it and otherwise opens it again, which can fail like any Open().
bool VideoDecoder::Rewind() {
    State& s = *state_;
    if (!IsOpen()) {
        return s.Fail("no video source open");
    }
    int64_t start = s.format->start_time != AV_NOPTS_VALUE ? s.format->start_time : 0;
    // The range ends at `start`, so the seek lands there or earlier and skips nothing. Stream -1
    // means the times are in microseconds.
    int code = Ffmpeg().avformat_seek_file(s.format, -1, std::numeric_limits<int64_t>::min(), start, start, 0);
    if (code >= 0) {
        // Drops frames from before the seek and lets a decoder that was already drained take
        // packets again. The audio decoder is flushed even while sound is off.
        Ffmpeg().avcodec_flush_buffers(s.video);
        if (s.audio) {
            Ffmpeg().avcodec_flush_buffers(s.audio);
        }
        s.FreeResampler();
        s.ResetPosition();
        return true;
    }
    // Not seekable (a plain stream): start over.
    bool audioEnabled = s.audioEnabled;
    // Copied because Open() closes first, which turns sound off, and then assigns the stored
    // source and options from its own arguments.
    VideoAudioFormat audioFormat = s.audioFormat;
    std::string source = s.source;
    VideoOpenOptions options = s.options;
    if (!Open(source, options)) {
        return false;
    }
    // If the reopened source has no usable sound, the picture plays without it and the rewind
    // still succeeds.
    if (audioEnabled && s.audio) {
        s.audioFormat = audioFormat;
        s.audioEnabled = true;
    }
    return true;
}

// Can be called while another thread waits inside Open() or ReadNext(), since it touches nothing
// but the atomic flag.
void VideoDecoder::Interrupt() {
    state_->interrupt.store(true);
}

// Needed before the decoder is used again after Interrupt().
void VideoDecoder::ClearInterrupt() {
    state_->interrupt.store(false);
}

}  // namespace Engine
