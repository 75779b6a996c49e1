#include "contact/ContactPairSet.h"

namespace rt {
namespace {

constexpr std::size_t kInitialCapacity = 64;

/// A strong 64-bit mix, so serials that count up side by side spread over the table.
std::uint64_t Mix(std::uint64_t x) {
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ull;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebull;
    x ^= x >> 31;
    return x;
}

}  // namespace

ContactPairSet::ContactPairSet() : _entries(kInitialCapacity) {}

void ContactPairSet::Clear() {
    _size = 0;
    if (++_epoch != 0) return;
    // After four billion steps the epoch wraps; stale entries must not read as in use.
    for (Entry& entry : _entries) entry.epoch = 0;
    _epoch = 1;
}

std::size_t ContactPairSet::Home(SerialPair pair) const {
    return static_cast<std::size_t>(Mix(pair.low ^ Mix(pair.high))) & (_entries.size() - 1);
}

void ContactPairSet::Insert(SerialPair pair) {
    if ((_size + 1) * 2 > _entries.size()) Grow();
    const std::size_t mask = _entries.size() - 1;
    for (std::size_t i = Home(pair);; i = (i + 1) & mask) {
        Entry& entry = _entries[i];
        if (entry.epoch != _epoch) {
            entry = {pair, _epoch};
            ++_size;
            return;
        }
        if (entry.pair == pair) return;
    }
}

bool ContactPairSet::Contains(SerialPair pair) const {
    const std::size_t mask = _entries.size() - 1;
    for (std::size_t i = Home(pair);; i = (i + 1) & mask) {
        const Entry& entry = _entries[i];
        if (entry.epoch != _epoch) return false;
        if (entry.pair == pair) return true;
    }
}

void ContactPairSet::Grow() {
    std::vector<Entry> old(_entries.size() * 2);
    old.swap(_entries);
    const std::uint32_t liveEpoch = _epoch;
    _size = 0;
    for (const Entry& entry : old) {
        if (entry.epoch == liveEpoch) Insert(entry.pair);
    }
}

}  // namespace rt
