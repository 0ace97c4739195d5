#include "engine/audio/VorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace Engine {
namespace {

struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t position = 0;
};

std::size_t Read(void* out, std::size_t size, std::size_t count, void* user) {
    auto& r = *static_cast<Reader*>(user);
    if (size == 0) return 0;
    const std::size_t n = std::min(count, (r.bytes.size() - r.position) / size);
    std::memcpy(out, r.bytes.data() + r.position, n * size);
    r.position += n * size;
    return n;
}

int Seek(void* user, ogg_int64_t offset, int whence) {
    auto& r = *static_cast<Reader*>(user);
    ogg_int64_t target = offset;
    if (whence == SEEK_CUR) target += static_cast<ogg_int64_t>(r.position);
    else if (whence == SEEK_END) target += static_cast<ogg_int64_t>(r.bytes.size());
    if (target < 0 || target > static_cast<ogg_int64_t>(r.bytes.size())) return -1;
    r.position = static_cast<std::size_t>(target);
    return 0;
}

long Tell(void* user) { return static_cast<long>(static_cast<Reader*>(user)->position); }

// Opens the stream (only to its headers when headersOnly) and reads its shape. On failure the
// decoder has already freed what it allocated.
bool Open(Reader& reader, OggVorbis_File& file, bool headersOnly, int& frequency, int& channels, std::string& error) {
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    const int code = headersOnly ? ov_test_callbacks(&reader, &file, nullptr, 0, callbacks)
                                 : ov_open_callbacks(&reader, &file, nullptr, 0, callbacks);
    if (code < 0) {
        error = "is not a readable Ogg Vorbis stream (" + std::to_string(code) + ")";
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    frequency = info ? static_cast<int>(info->rate) : 0;
    channels = info ? info->channels : 0;
    return true;
}

}  // namespace

bool IsOggVorbis(std::span<const std::uint8_t> bytes) {
    const std::string_view head(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 64));
    return head.starts_with("OggS") && head.find("\x01vorbis") != std::string_view::npos;
}

bool ProbeVorbis(std::span<const std::uint8_t> bytes, int& frequency, int& channels, std::string& error) {
    Reader reader{bytes, 0};
    OggVorbis_File file;
    if (!Open(reader, file, true, frequency, channels, error)) return false;
    ov_clear(&file);
    if (channels > 0) return true;
    error = "has no channels";
    return false;
}

bool DecodeVorbis(std::span<const std::uint8_t> bytes, std::size_t maxBytes, VorbisPcm& out, std::string& error) {
    Reader reader{bytes, 0};
    OggVorbis_File file;
    if (!Open(reader, file, false, out.frequency, out.channels, error)) return false;
    out.interleaved.clear();
    bool ok = out.channels > 0;
    if (!ok) error = "has no channels";
    for (int section = 0; ok;) {
        float** pcm = nullptr;
        const long frames = ov_read_float(&file, &pcm, 4096, &section);
        if (frames == OV_HOLE) continue;  // a damaged page: go on with the next good one
        if (frames <= 0) break;           // the end, or damage the stream cannot get past
        const vorbis_info* now = ov_info(&file, section);
        if (!now || now->channels != out.channels) break;  // a chained stream of another shape
        if ((out.interleaved.size() + static_cast<std::size_t>(frames * out.channels)) * sizeof(float) > maxBytes) {
            error = "decodes to more than " + std::to_string(maxBytes >> 20) + " MiB";
            ok = false;
            break;
        }
        for (long f = 0; f < frames; ++f)
            for (int c = 0; c < out.channels; ++c) out.interleaved.push_back(pcm[c][f]);
    }
    ov_clear(&file);
    if (ok && out.interleaved.empty()) {
        error = "holds no samples";
        ok = false;
    }
    return ok;
}

}  // namespace Engine
