/*
 * Streams interleaved stereo float samples to a WAV file as 16-bit PCM or 32-bit float. The
 * constructor writes a header for zero frames, Write appends samples and counts frames, and Close
 * writes the header again with the final sizes, so the sizes are right only after Close, which the
 * destructor also calls. A null file handle marks the writer as closed, whether by Close or by a
 * failure.
 */
#include "runtime/audio/WavWriter.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

constexpr int Channels = 2;
// RIFF header, fmt chunk of 18 bytes (with an empty extension, as float files need), fact
// chunk, data chunk header.
constexpr std::size_t HeaderBytes = 12 + 8 + 18 + 8 + 4 + 8;

// Low byte first, as RIFF needs on any host; bits above the sixteenth are dropped.
void PutU16(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFFu);
    PutU16(out, v >> 16);
}

void PutTag(std::vector<unsigned char>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

std::size_t BytesPerSample(WavWriter::Format format) {
    return format == WavWriter::Format::Pcm16 ? 2 : 4;
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path, Format format)
    : _path(path), _format(format) {
    _file = std::fopen(path.c_str(), "wb");
    if (_file == nullptr) {
        throw std::runtime_error(path.string() + ": cannot be created for writing (" +
                                 std::strerror(errno) + ")");
    }
    // If this throws, the destructor does not run, so Fail has to close the file itself.
    WriteHeader();
}

WavWriter::~WavWriter() {
    if (_file == nullptr) return;
    try {
        Close();
    } catch (const std::runtime_error& e) {
        LogWarning(e.what());
    }
}

void WavWriter::WriteHeader() {
    // For 100 frames of 16-bit audio this is 400 bytes, and the RIFF size below is 58 - 8 + 400 =
    // 450, as it leaves out its own tag and size field.
    const std::uint64_t dataBytes = _frames * Channels * BytesPerSample(_format);
    const auto bytesPerFrame = static_cast<std::uint32_t>(Channels * BytesPerSample(_format));
    std::vector<unsigned char> h;
    PutTag(h, "RIFF");
    PutU32(h, static_cast<std::uint32_t>(HeaderBytes - 8 + dataBytes));
    PutTag(h, "WAVE");
    PutTag(h, "fmt ");
    PutU32(h, 18);
    PutU16(h, _format == Format::Pcm16 ? 1 : 3);
    PutU16(h, Channels);
    PutU32(h, AudioClip::SampleRate);
    PutU32(h, AudioClip::SampleRate * bytesPerFrame);
    PutU16(h, bytesPerFrame);
    PutU16(h, static_cast<std::uint32_t>(BytesPerSample(_format) * 8));
    PutU16(h, 0);
    PutTag(h, "fact");
    PutU32(h, 4);
    PutU32(h, static_cast<std::uint32_t>(_frames));
    PutTag(h, "data");
    PutU32(h, static_cast<std::uint32_t>(dataBytes));
    // The header has a fixed length, so rewriting it never touches the samples. It leaves the
    // position at byte 58, right for the first Write but not for appending later.
    if (std::fseek(_file, 0, SEEK_SET) != 0 ||
        std::fwrite(h.data(), 1, h.size(), _file) != h.size()) {
        Fail(std::string("cannot write the WAV header (") + std::strerror(errno) + ")");
    }
}

void WavWriter::Write(std::span<const float> stereo) {
    if (_file == nullptr) throw std::logic_error(_path.string() + ": write after close");
    const std::size_t frames = stereo.size() / Channels;
    // Leaves room for the header, so the RIFF size also fits in 32 bits. An odd last sample is
    // ignored.
    const std::uint64_t limit = std::numeric_limits<std::uint32_t>::max() - HeaderBytes;
    if ((_frames + frames) * Channels * BytesPerSample(_format) > limit) {
        Fail("the audio would pass the 4 GiB a WAV file can hold");
    }
    _buffer.clear();
    for (std::size_t i = 0; i < frames * Channels; ++i) {
        // NaN and infinity become silence.
        const float sample = std::isfinite(stereo[i]) ? stereo[i] : 0.0f;
        if (_format == Format::Pcm16) {
            // The clips' own scale, so that a 16-bit sound mixed alone is written back as it was.
            PutU16(_buffer, static_cast<std::uint16_t>(AudioClip::ToPcm16(sample)));
        } else {
            std::uint32_t bits;
            std::memcpy(&bits, &sample, sizeof bits);
            PutU32(_buffer, bits);
        }
    }
    if (std::fwrite(_buffer.data(), 1, _buffer.size(), _file) != _buffer.size()) {
        Fail(std::string("write error (") + std::strerror(errno) + ")");
    }
    _frames += frames;
}

void WavWriter::Close() {
    if (_file == nullptr) return;
    WriteHeader();
    const bool closed = std::fclose(_file) == 0;
    // Cleared before the throw, since fclose releases the stream even when it fails and the
    // destructor must not close it again.
    _file = nullptr;
    if (!closed) {
        throw std::runtime_error(_path.string() + ": cannot finish writing the WAV file (" +
                                 std::strerror(errno) + ")");
    }
}

void WavWriter::Fail(const std::string& what) {
    const std::string message = _path.string() + ": " + what;
    std::fclose(_file);
    _file = nullptr;
    throw std::runtime_error(message);
}

}  // namespace rt
