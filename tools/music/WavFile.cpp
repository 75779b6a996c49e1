/*
 * Streams a 44-byte header and then the samples front to back, so both size fields are worked out
 * from the sample count beforehand.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace music {
namespace {

// Low byte first, as RIFF requires, whatever the host's byte order.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(char((value >> (8 * i)) & 0xff));
}

}  // namespace

bool WavFile::Write(const std::filesystem::path& file, const std::vector<float>& samples,
                    int sampleRate) {
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    out << std::string_view("RIFF");
    // Bytes after this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's header,
    // then the samples.
    Put(out, 36 + dataBytes, 4);
    out << std::string_view("WAVEfmt ");
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, 1, 2);  // mono
    Put(out, std::uint32_t(sampleRate), 4);
    Put(out, std::uint32_t(sampleRate * 2), 4);
    Put(out, 2, 2);
    Put(out, 16, 2);
    out << std::string_view("data");
    Put(out, dataBytes, 4);
    for (const float s : samples) {
        // Full scale is symmetric: -1 gives -32767, and 1 still fits 16 bits.
        const long value = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        Put(out, std::uint32_t(std::uint16_t(std::int16_t(value))), 2);
    }
    return bool(out);
}

}  // namespace music
