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

// The Ogg page checksum: CRC-32, polynomial 0x04c11db7, most significant bit first, over the
// page with its checksum field read as zero. Eight bytes a step (a table per byte position).
using CrcTables = std::array<std::array<std::uint32_t, 256>, 8>;

const CrcTables& Tables() {
    static const CrcTables tables = [] {
        CrcTables t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[0][i] = r;
        }
        for (std::size_t k = 1; k < 8; ++k)
            for (std::uint32_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
        return t;
    }();
    return tables;
}

std::uint32_t CrcUpdate(std::uint32_t crc, const std::uint8_t* data, std::size_t size) {
    const CrcTables& t = Tables();
    for (; size >= 8; data += 8, size -= 8) {
        crc ^= static_cast<std::uint32_t>(data[0]) << 24 | static_cast<std::uint32_t>(data[1]) << 16 |
               static_cast<std::uint32_t>(data[2]) << 8 | data[3];
        crc = t[7][crc >> 24] ^ t[6][(crc >> 16) & 0xff] ^ t[5][(crc >> 8) & 0xff] ^ t[4][crc & 0xff] ^
              t[3][data[4]] ^ t[2][data[5]] ^ t[1][data[6]] ^ t[0][data[7]];
    }
    for (; size > 0; ++data, --size) crc = (crc << 8) ^ t[0][((crc >> 24) ^ *data) & 0xff];
    return crc;
}

std::uint32_t PageCrc(std::span<const std::uint8_t> page) {
    static constexpr std::uint8_t kZero[4] = {};
    std::uint32_t crc = CrcUpdate(0, page.data(), 22);
    crc = CrcUpdate(crc, kZero, 4);
    return CrcUpdate(crc, page.data() + 26, page.size() - 26);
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
        if (PageCrc(bytes.subspan(at, pageSize)) != Le32(page + 22)) {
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
