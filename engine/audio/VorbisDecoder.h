#pragma once
// Ogg Vorbis, decoded with the reference decoder rather than the general sound-file library:
// that library leaks what it allocated for a damaged Vorbis stream it then refuses, while
// the reference decoder frees everything on every path (ov_clear).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {

struct VorbisPcm {
    int frequency = 0;
    int channels = 0;
    std::vector<float> interleaved;
};

// An Ogg stream whose first packet is a Vorbis header.
bool IsOggVorbis(std::span<const std::uint8_t> bytes);
// Reads the headers' framing only, not their contents past the identification header (the
// codebooks are unpacked by the first decode): false with `error` set when the three headers
// are missing, cut short, damaged or not a Vorbis stream's.
bool ProbeVorbis(std::span<const std::uint8_t> bytes, int& frequency, int& channels, std::string& error);
// Decodes the whole stream, keeping the frames that arrived when it is cut short; false with
// `error` set when nothing usable is in it or it would decode to more than `maxBytes`.
bool DecodeVorbis(std::span<const std::uint8_t> bytes, std::size_t maxBytes, VorbisPcm& out, std::string& error);

}  // namespace Engine
