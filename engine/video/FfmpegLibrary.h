/*
 * One macro list drives everything here: each row names a library and a function, and whoever
 * expands the list decides what a row becomes. This header expands it into the pointer members of
 * FfmpegApi, and the loader expands the same list into one symbol lookup per row, so table and
 * lookups cannot drift apart. Callers first get a non-null result from LoadFfmpeg and then call
 * through the table. The FFmpeg headers are included inside extern "C" because they declare C
 * functions, whose unmangled names are what the lookup asks for.
 */
#pragma once
// Internal to engine/video: the FFmpeg functions the decoder calls, looked up in the shared
// libraries the first time a video opens instead of linked into the game. FFmpeg brings about a
// hundred libraries along; a run that shows no video never loads them, which keeps start-up
// short.
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace Engine::detail {

// (library, function) for every function the decoder uses.
#define ENGINE_FFMPEG_FUNCTIONS(X)                                                                               \
    X(avutil, av_strerror)                                                                                      \
    X(avutil, av_log_format_line2)                                                                              \
    X(avutil, av_log_set_callback)                                                                              \
    X(avutil, av_channel_layout_uninit)                                                                         \
    X(avutil, av_channel_layout_compare)                                                                        \
    X(avutil, av_channel_layout_default)                                                                        \
    X(avutil, av_channel_layout_copy)                                                                           \
    X(avutil, av_frame_alloc)                                                                                   \
    X(avutil, av_frame_free)                                                                                    \
    X(avutil, av_frame_unref)                                                                                   \
    X(avutil, av_dict_set)                                                                                      \
    X(avutil, av_dict_set_int)                                                                                  \
    X(avutil, av_dict_free)                                                                                     \
    X(avcodec, avcodec_find_decoder)                                                                            \
    X(avcodec, avcodec_get_name)                                                                                \
    X(avcodec, avcodec_alloc_context3)                                                                          \
    X(avcodec, avcodec_parameters_to_context)                                                                   \
    X(avcodec, avcodec_open2)                                                                                   \
    X(avcodec, avcodec_free_context)                                                                            \
    X(avcodec, avcodec_receive_frame)                                                                           \
    X(avcodec, avcodec_send_packet)                                                                             \
    X(avcodec, avcodec_flush_buffers)                                                                           \
    X(avcodec, av_packet_alloc)                                                                                 \
    X(avcodec, av_packet_free)                                                                                  \
    X(avcodec, av_packet_unref)                                                                                 \
    X(avformat, avformat_network_init)                                                                          \
    X(avformat, avformat_alloc_context)                                                                         \
    X(avformat, avformat_open_input)                                                                            \
    X(avformat, avformat_find_stream_info)                                                                      \
    X(avformat, avformat_close_input)                                                                           \
    X(avformat, avformat_seek_file)                                                                             \
    X(avformat, av_find_best_stream)                                                                            \
    X(avformat, av_guess_frame_rate)                                                                            \
    X(avformat, av_read_frame)                                                                                  \
    X(avformat, avio_feof)                                                                                      \
    X(swscale, sws_getCachedContext)                                                                            \
    X(swscale, sws_scale)                                                                                       \
    X(swscale, sws_freeContext)                                                                                 \
    X(swresample, swr_alloc_set_opts2)                                                                          \
    X(swresample, swr_init)                                                                                     \
    X(swresample, swr_free)                                                                                     \
    X(swresample, swr_get_out_samples)                                                                          \
    X(swresample, swr_get_delay)                                                                                \
    X(swresample, swr_convert)

// One pointer per row of the list, each with the same name as the function it stands for, so a
// call through the table reads like a direct call with the table in front. To use another FFmpeg
// function, add a row with the library that exports it; the member and its lookup follow from
// that. The first word of a row must be one of avutil, avcodec, avformat, swscale or swresample,
// since the loader uses it as the name of a local variable. A function listed under the wrong
// library may not be found, and a single missing function makes the whole load fail.
struct FfmpegApi {
// Takes the member's type from the header's declaration, so a call with wrong arguments fails to
// compile. The row for av_packet_alloc becomes a member av_packet_alloc of type pointer to that
// function, starting as null. The leading :: names the global function and not the member being
// declared. decltype does not evaluate its operand, so no reference to the FFmpeg symbol reaches
// the linker. The library word is not needed here and is dropped.
#define ENGINE_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    // The rows have no separators between them, which is why the macro above ends in its own
    // semicolon. The helper macro is undefined right after use, while the list itself stays
    // defined for the loader to expand again.
    ENGINE_FFMPEG_FUNCTIONS(ENGINE_FFMPEG_POINTER)
#undef ENGINE_FFMPEG_POINTER
};

// The functions, loaded on the first call (from any thread). Null when a library or a function
// is missing; `error` then says which.
const FfmpegApi* LoadFfmpeg(std::string* error = nullptr);
// The loaded functions; only valid once LoadFfmpeg() succeeded.
const FfmpegApi& Ffmpeg();
// The functions if an earlier LoadFfmpeg() succeeded, else null; never loads them.
const FfmpegApi* FfmpegIfLoaded();

}  // namespace Engine::detail
