// The input-script reader on arbitrary text: it either reads a script or throws
// InputScriptError naming the file and line, and a script it reads hands out every input
// once, at its own frame, in frame order.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    app::InputScript script;
    try {
        script = app::InputScript::Parse(text, "fuzz.jsonl");
    } catch (const app::InputScriptError& error) {
        fuzz::Require(std::string(error.what()).starts_with("fuzz.jsonl:"),
                      "a script error names the file and line");
        return 0;
    }
    // Frames a run asks for in turn, then the last one there can be, which takes the rest.
    for (const long long frame : {0LL, 1LL, 2LL, 60LL, 3600LL, LLONG_MAX}) {
        for (const app::ScriptedInput& input : script.TakeFrame(frame)) {
            fuzz::Require(input.frame == frame, "an input comes at its own frame");
        }
    }
    fuzz::Require(script.TakeFrame(LLONG_MAX).empty(), "every input is handed out once");
    return 0;
}
