#pragma once

#include <span>

#include "runtime/audio/AudioClip.h"

namespace rt {

/// Decodes an Ogg Vorbis file held in memory (mono or stereo, any rate, converted to the
/// clip format). A file the decoder cannot open or that holds more than two channels throws
/// std::runtime_error saying why (the caller adds the file name).
AudioClip DecodeOgg(std::span<const unsigned char> bytes);

}  // namespace rt
