#pragma once

#include <memory>
#include <string>

namespace rt {

class AudioClip;

/// A sound clip named by its file under the sounds folder (without extension); `clip` is
/// the decoded clip once resolved. Empty entries are allowed (a music without intro).
struct ClipRef {
    std::string name;
    std::shared_ptr<const AudioClip> clip;

    explicit operator bool() const { return clip != nullptr; }
};

}  // namespace rt
