#include "app/MemoryReserve.h"

#include <cstddef>
#include <new>

namespace app {
namespace {

constexpr std::size_t MostBytes = std::size_t{4} << 20;
constexpr std::size_t LeastBytes = std::size_t{64} << 10;

char* reserve = nullptr;

void SpendReserve() {
    // Not retried with the reserve: whatever asked would spend it too and leave nothing for
    // the way out. Later failures throw as they would have.
    delete[] reserve;
    reserve = nullptr;
    std::set_new_handler(nullptr);
    throw std::bad_alloc();
}

}  // namespace

void HoldMemoryInReserve() {
    // Where memory is that short, a smaller reserve is still room to end cleanly.
    for (std::size_t bytes = MostBytes; reserve == nullptr && bytes >= LeastBytes; bytes /= 2) {
        reserve = new (std::nothrow) char[bytes];
    }
    if (reserve != nullptr) std::set_new_handler(SpendReserve);
}

}  // namespace app
