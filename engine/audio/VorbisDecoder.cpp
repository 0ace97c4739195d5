#include "engine/audio/VorbisDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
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

// Opens the stream for decoding and reads its shape. On failure the decoder has already freed
// what it allocated.
bool Open(Reader& reader, OggVorbis_File& file, int& frequency, int& channels, std::string& error) {
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    const int code = ov_open_callbacks(&reader, &file, nullptr, 0, callbacks);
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

namespace {

// Whether a whole page's stored checksum is the one libogg computes for it (over the page with
// the checksum field read as zero; libogg writes it into the copy of the header).
bool ChecksumHolds(const std::uint8_t* page, std::size_t headerSize, std::size_t bodySize) {
    std::array<unsigned char, 27 + 255> header{};
    std::memcpy(header.data(), page, headerSize);
    ogg_page copy{header.data(), static_cast<long>(headerSize),
                  const_cast<unsigned char*>(page + headerSize), static_cast<long>(bodySize)};
    ogg_page_checksum_set(&copy);
    return std::memcmp(header.data() + 22, page + 22, 4) == 0;
}

std::uint32_t Le32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// The first three packets of the stream's first logical stream (Vorbis keeps its three
// headers there), each only as far as `keep` bytes of it, and whether each ended. Walks page
// headers and checks each page's checksum as the decoder would; pages of other streams are
// skipped.
struct HeaderPackets {
    std::array<std::vector<std::uint8_t>, 3> start;
    int complete = 0;
    bool damaged = false;
};

HeaderPackets ReadHeaderPackets(std::span<const std::uint8_t> bytes, std::size_t keep) {
    HeaderPackets out;
    std::size_t at = 0;
    bool haveSerial = false;
    std::uint32_t serial = 0;
    while (out.complete < 3 && at + 27 <= bytes.size()) {
        const std::uint8_t* page = bytes.data() + at;
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) {
            out.damaged = true;
            return out;
        }
        const std::size_t segments = page[26];
        if (at + 27 + segments > bytes.size()) return out;
        std::size_t bodySize = 0;
        for (std::size_t i = 0; i < segments; ++i) bodySize += page[27 + i];
        const std::size_t pageSize = 27 + segments + bodySize;
        if (at + pageSize > bytes.size()) return out;
        if (!ChecksumHolds(page, 27 + segments, bodySize)) {
            out.damaged = true;
            return out;
        }
        const std::uint32_t pageSerial = Le32(page + 14);
        if (!haveSerial) {
            serial = pageSerial;
            haveSerial = true;
        }
        if (pageSerial == serial) {
            const std::uint8_t* body = page + 27 + segments;
            for (std::size_t i = 0; i < segments && out.complete < 3; ++i) {
                auto& packet = out.start[static_cast<std::size_t>(out.complete)];
                const std::size_t lace = page[27 + i];
                const std::size_t take = std::min(lace, keep - std::min(keep, packet.size()));
                packet.insert(packet.end(), body, body + take);
                body += lace;
                if (lace < 255) ++out.complete;
            }
        }
        at += pageSize;
    }
    return out;
}

}  // namespace

// The stream's shape from its identification header (the first packet), and the comment and
// setup headers present and whole, without setting up the decoder: unpacking the codebooks
// waits for the first decode. Failures carry the decoder's own codes.
bool ProbeVorbis(std::span<const std::uint8_t> bytes, int& frequency, int& channels, std::string& error) {
    auto fail = [&](int code) {
        error = "is not a readable Ogg Vorbis stream (" + std::to_string(code) + ")";
        return false;
    };
    const HeaderPackets headers = ReadHeaderPackets(bytes, 30);
    const auto& id = headers.start[0];
    if (headers.complete < 1) return fail(OV_ENOTVORBIS);
    if (id.size() < 7 || id[0] != 1 || std::memcmp(id.data() + 1, "vorbis", 6) != 0) return fail(OV_ENOTVORBIS);
    if (id.size() < 30) return fail(OV_EBADHEADER);
    if (Le32(id.data() + 7) != 0) return fail(OV_EVERSION);
    const int shapeChannels = id[11];
    const std::uint32_t rate = Le32(id.data() + 12);
    const int small = 1 << (id[28] & 0x0f), large = 1 << (id[28] >> 4);
    if (shapeChannels < 1 || rate < 1 || rate > 0x7fffffffu || small < 64 || large < small || large > 8192 ||
        (id[29] & 1) == 0)
        return fail(OV_EBADHEADER);
    for (int i = 1; i < 3; ++i) {
        if (headers.complete <= i) return fail(headers.damaged ? OV_EBADHEADER : OV_ENOTVORBIS);
        const auto& packet = headers.start[static_cast<std::size_t>(i)];
        if (packet.size() < 7 || packet[0] != 2 * i + 1 || std::memcmp(packet.data() + 1, "vorbis", 6) != 0)
            return fail(OV_EBADHEADER);
    }
    frequency = static_cast<int>(rate);
    channels = shapeChannels;
    return true;
}

bool DecodeVorbis(std::span<const std::uint8_t> bytes, std::size_t maxBytes, VorbisPcm& out, std::string& error) {
    Reader reader{bytes, 0};
    OggVorbis_File file;
    if (!Open(reader, file, out.frequency, out.channels, error)) return false;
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
