#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace rt::blit {

/// Threads that share out the rows of a frame: `Run` splits the rows into bands, one a
/// thread, the caller taking the first, and returns once every band is drawn. Between
/// frames the threads sleep.
class RowWorkers final {
public:
    /// Up to `bands` bands a frame: `bands - 1` threads besides the caller.
    explicit RowWorkers(int bands);
    ~RowWorkers();
    RowWorkers(const RowWorkers&) = delete;
    RowWorkers& operator=(const RowWorkers&) = delete;

    int MaxBands() const { return static_cast<int>(_threads.size()) + 1; }
    /// Calls `work(rowBegin, rowEnd)` for `bands` (at most MaxBands) bands of `rows` rows.
    template <class Work>
    void Run(int rows, int bands, const Work& work) {
        Run(rows, bands, {&work, [](const void* w, int begin, int end) {
                              (*static_cast<const Work*>(w))(begin, end);
                          }});
    }

private:
    /// Work without its type, so a frame's work is handed over without allocating.
    struct Task {
        const void* work;
        void (*call)(const void* work, int rowBegin, int rowEnd);
    };

    void Run(int rows, int bands, Task task);
    void Serve(int index);

    std::vector<std::thread> _threads;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    Task _task{};
    int _rows = 0;
    int _bands = 0;
    int _pending = 0;
    unsigned long _generation = 0;
    bool _stopping = false;
};

}  // namespace rt::blit
