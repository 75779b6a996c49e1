#pragma once

#include <cstdint>
#include <vector>

namespace rt {

/// The two objects of an overlapping pair of trigger shapes, by object serial, lower first.
/// Serials are never reused, so a pair stays distinct from any pair formed later by an
/// object that takes over a freed slot.
struct SerialPair {
    std::uint64_t low = 0;
    std::uint64_t high = 0;

    constexpr bool operator==(const SerialPair&) const = default;
    constexpr auto operator<=>(const SerialPair&) const = default;
};

/// The set of pairs that overlap in one contact step, kept from one step to the next so the
/// next step can tell a begin from a pair that was already overlapping. Open addressing in
/// one flat table: emptying it is O(1) and keeps the memory, so a game whose pair count has
/// reached its peak fills it every frame without allocating.
class ContactPairSet final {
public:
    ContactPairSet();

    /// Empties the set, keeping its capacity.
    void Clear();
    /// Adds `pair` unless it is already there.
    void Insert(SerialPair pair);
    bool Contains(SerialPair pair) const;
    std::size_t Size() const { return _size; }

private:
    struct Entry {
        SerialPair pair;
        std::uint32_t epoch = 0;  // equal to the set's epoch while the entry is in use
    };

    std::size_t Home(SerialPair pair) const;
    void Grow();

    std::vector<Entry> _entries;  // size a power of two, at most half full
    std::uint32_t _epoch = 1;
    std::size_t _size = 0;
};

}  // namespace rt
