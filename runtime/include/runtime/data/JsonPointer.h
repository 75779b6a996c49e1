#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace rt {

/// Where a value lies in a data file, written as a JSON Pointer ("/objects/3/name") when a
/// problem is reported. A pointer shares the levels above it with its parent, so stepping
/// down costs one small node, never a copy of every level: the paths of a deep document
/// take memory in proportion to its depth, not to the square of it.
class JsonPointer {
public:
    /// The whole document.
    JsonPointer() = default;
    /// A pointer written out, such as "/objects"; "~0" and "~1" stand for "~" and "/".
    explicit JsonPointer(std::string_view pointer);

    /// The member `key` of the object here.
    JsonPointer operator/(std::string_view key) const;
    /// The element `index` of the array here.
    JsonPointer operator/(std::size_t index) const;

    /// The pointer as JSON Pointer text; empty for the whole document.
    std::string ToString() const;

private:
    struct Level {
        std::shared_ptr<const Level> parent;
        std::string token;
    };

    explicit JsonPointer(std::shared_ptr<const Level> level) : _level(std::move(level)) {}

    std::shared_ptr<const Level> _level;
};

}  // namespace rt
