#pragma once

#include <span>

#include "runtime/audio/AudioClip.h"

namespace rt {

/// Decodes a RIFF WAVE file held in memory: integer PCM of 8, 16, 24 or 32 bits or 32-bit
/// float, mono or stereo, at any rate (converted to the clip format). Every read is checked
/// against the buffer; a truncated or malformed file throws std::runtime_error with a
/// message saying what is wrong (the caller adds the file name).
AudioClip DecodeWav(std::span<const unsigned char> bytes);

}  // namespace rt
