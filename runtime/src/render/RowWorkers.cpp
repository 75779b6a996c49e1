/*
 * Splits a frame's rows between the caller and sleeping threads. Run publishes a task under the
 * mutex and raises the generation, draws band 0 itself, then waits until the workers have counted
 * the pending bands down to zero.
 */
#include "render/RowWorkers.h"

#include <algorithm>

namespace rt::blit {
namespace {

/// Band `band` of `bands` over `rows` rows.
std::pair<int, int> Band(int rows, int bands, int band) {
    // Neighbouring bands share a bound, so no row is lost or drawn twice: 10 rows in 3 bands give
    // [0, 3), [3, 6) and [6, 10).
    return {rows * band / bands, rows * (band + 1) / bands};
}

}  // namespace

RowWorkers::RowWorkers(int bands) {
    for (int i = 1; i < std::max(bands, 1); ++i) _threads.emplace_back(&RowWorkers::Serve, this, i);
}

RowWorkers::~RowWorkers() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
}

void RowWorkers::Run(int rows, int bands, Task task) {
    bands = std::clamp(bands, 1, MaxBands());
    if (bands > 1) {
        std::lock_guard lock(_mutex);
        _task = task;
        _rows = rows;
        _bands = bands;
        _pending = bands - 1;
        ++_generation;
    }
    if (bands > 1) _wake.notify_all();
    const auto [begin, end] = Band(rows, bands, 0);
    task.call(task.work, begin, end);
    if (bands > 1) {
        std::unique_lock lock(_mutex);
        // `task.work` points at the caller's callable, so Run may not return earlier.
        _done.wait(lock, [this] { return _pending == 0; });
    }
}

void RowWorkers::Serve(int index) {
    unsigned long seen = 0;
    for (;;) {
        Task task{};
        int rows = 0, bands = 0;
        {
            std::unique_lock lock(_mutex);
            _wake.wait(lock, [&] { return _stopping || _generation != seen; });
            if (_stopping) return;
            seen = _generation;
            // `_pending` counts only the bands handed out, so a thread without one must not lower
            // it.
            if (index >= _bands) continue;
            task = _task;
            rows = _rows;
            bands = _bands;
        }
        const auto [begin, end] = Band(rows, bands, index);
        task.call(task.work, begin, end);
        {
            std::lock_guard lock(_mutex);
            if (--_pending == 0) _done.notify_one();
        }
    }
}

}  // namespace rt::blit
