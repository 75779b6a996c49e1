#pragma once

#include <filesystem>
#include <vector>

namespace music {

/// Writes 16-bit mono PCM WAV files.
class WavFile final {
public:
    /// Samples from -1 to 1 (beyond is clipped). Returns false if the file cannot be written.
    static bool Write(const std::filesystem::path& file, const std::vector<float>& samples,
                      int sampleRate);
};

}  // namespace music
