#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace rt {

/// Streams the mixer's output to a stereo WAV file at the mixer's rate (`--audio-out`), as
/// 16-bit PCM or 32-bit float. The header's sizes are written as zero at first and fixed on
/// `Close`, so a run that ends early still leaves a file of everything written before.
class WavWriter final {
public:
    enum class Format { Pcm16, Float32 };

    /// Creates (or replaces) the file; throws std::runtime_error naming it when it cannot.
    explicit WavWriter(const std::filesystem::path& path, Format format = Format::Pcm16);
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;
    /// Closes the file if `Close` was not called; a failure is then only logged.
    ~WavWriter();

    /// Appends interleaved stereo samples (a trailing odd sample is dropped); 16-bit output
    /// clips them to [-1, 1] and rounds them as `AudioClip::ToPcm16` does, so a decoded
    /// 16-bit sound comes back sample for sample. Throws std::runtime_error on a write
    /// failure or when the file would pass the 4 GiB a WAV can hold.
    void Write(std::span<const float> stereo);
    /// Fixes the sizes in the header and closes the file; throws std::runtime_error when
    /// that fails. Further writes are faults.
    void Close();

    std::uint64_t FramesWritten() const { return _frames; }
    const std::filesystem::path& Path() const { return _path; }

private:
    void WriteHeader();
    [[noreturn]] void Fail(const std::string& what);

    std::filesystem::path _path;
    Format _format;
    std::FILE* _file = nullptr;
    std::uint64_t _frames = 0;
    std::vector<unsigned char> _buffer;  // reused, so steady streaming does not allocate
};

}  // namespace rt
