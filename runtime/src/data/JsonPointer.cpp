/*
 * Keeps a JSON Pointer as a chain of levels, each with one unescaped token and a shared link to
 * its parent. Extending a pointer therefore leaves the shorter one as it was and copies none of
 * its tokens. Escapes exist only in text: parsing undoes them and ToString puts them back.
 */
#include "runtime/data/JsonPointer.h"

#include <vector>

namespace rt {

JsonPointer::JsonPointer(std::string_view pointer) {
    std::size_t start = pointer.find('/');
    while (start != std::string_view::npos) {
        const std::size_t end = pointer.find('/', start + 1);
        // For the last token `end` is npos, and substr cuts the oversized length down to what is
        // left.
        const std::string_view written = pointer.substr(start + 1, end - start - 1);
        std::string token;
        for (std::size_t i = 0; i < written.size(); ++i) {
            const bool escape = written[i] == '~' && i + 1 < written.size();
            // So "a~1b" is kept as "a/b", and "~0" as "~".
            token += escape ? (written[++i] == '1' ? '/' : '~') : written[i];
        }
        *this = *this / token;
        start = end;
    }
}

JsonPointer JsonPointer::operator/(std::string_view key) const {
    return JsonPointer(std::make_shared<const Level>(Level{_level, std::string(key)}));
}

JsonPointer JsonPointer::operator/(std::size_t index) const {
    return *this / std::to_string(index);
}

std::string JsonPointer::ToString() const {
    std::vector<const std::string*> tokens;
    // The chain runs from the last token to the first, hence the reversed walk below.
    for (const Level* level = _level.get(); level != nullptr; level = level->parent.get()) {
        tokens.push_back(&level->token);
    }
    std::string text;
    for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
        text += '/';
        for (const char c : **token) {
            if (c == '~') {
                text += "~0";
            } else if (c == '/') {
                text += "~1";
            } else {
                text += c;
            }
        }
    }
    return text;
}

}  // namespace rt
