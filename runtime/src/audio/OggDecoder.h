#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "runtime/audio/AudioClip.h"

namespace rt {

/// What an Ogg Vorbis file says of itself, read without decoding it.
struct OggFormat {
    std::uint64_t frames = 0;  // the length the stream declares, at its own rate
    int channels = 0;
    int sampleRate = 0;

    /// The frames of the clip it decodes to, at `AudioClip::SampleRate`.
    std::size_t ClipFrames() const;
};

/// Checks an Ogg Vorbis file held in memory without decoding it: every page whole and
/// passing its checksum, the last one marked as the stream's end with a length no larger
/// than the file could hold, and an identification header whose channels and rate
/// `AudioClip::CheckFormat` accepts. Throws std::runtime_error saying what is wrong (the
/// caller adds the file name).
OggFormat ReadOggFormat(std::span<const unsigned char> bytes);

/// Decodes an Ogg Vorbis file held in memory (mono or stereo, any rate, converted to the
/// clip format). Throws std::runtime_error saying why it cannot: what `ReadOggFormat`
/// refuses, a stream the decoder cannot open or fails in, or one that ends before the
/// length it declares.
AudioClip DecodeOgg(std::span<const unsigned char> bytes);

/// Decodes a file `ReadOggFormat` accepted as `format` into `clip`, a clip made `Later`
/// with `format.ClipFrames()` frames and `format.channels` channels, marking its frames
/// ready as they come (block by block at 48 kHz, all at once when resampled). Returns early
/// once `stop` turns true. Throws as `DecodeOgg` does; what was decoded by then stays.
void DecodeOggInto(std::span<const unsigned char> bytes, const OggFormat& format, AudioClip& clip,
                   const std::atomic<bool>& stop);

}  // namespace rt
