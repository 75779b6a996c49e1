#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/core/Gamepad.h"
#include "runtime/core/Vec3.h"

namespace app {

/// One scripted input: a pointer change, a click on a UI button by its object path, a key
/// pressed and released, a key going down or up, a pad's axis moving or its button going
/// down or up.
struct ScriptedInput {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Press,
        Key,
        KeyDown,
        KeyUp,
        PadAxis,
        PadButton
    };

    long long frame = 0;
    Kind kind = Kind::PointerDown;
    rt::Vec2 position;   // pointer kinds: screen pixels, origin top-left
    std::string target;  // Press: the button's path; the key kinds: the key's SDL name
    rt::PadAxis axis = rt::PadAxis::LeftX;
    float value = 0.0f;  // PadAxis: -1 to 1 for a stick, 0 to 1 for a trigger
    rt::PadButton button = rt::PadButton::A;
    bool down = false;  // PadButton
};

/// An input file that cannot be used; the message names the file, line and field.
class InputScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Scripted input read from a JSON Lines file, handed out frame by frame.
class InputScript {
public:
    /// Reads `file`; throws InputScriptError. Blank lines are skipped.
    static InputScript Load(const std::filesystem::path& file);
    /// Parses the text of a file named `fileName` (for messages).
    static InputScript Parse(const std::string& text, const std::string& fileName);

    /// The inputs of `frame`, in file order. Frames must be asked for in increasing order.
    std::vector<ScriptedInput> TakeFrame(long long frame);

private:
    std::vector<ScriptedInput> _inputs;  // sorted by frame, file order within a frame
    std::size_t _next = 0;
};

}  // namespace app
