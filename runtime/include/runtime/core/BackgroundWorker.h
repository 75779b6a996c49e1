#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace rt {

/// A thread of its own that runs jobs one after another in the order they were posted, so
/// that slow work (decoding music, committing records, reading data ahead) leaves the frame
/// thread. A build without threads (the web page) has none: there every job runs inside
/// Post, as it does for a worker made `Inline` or one that could not start its thread. A job
/// must not throw.
class BackgroundWorker final {
public:
    enum class Mode { Thread, Inline };

    explicit BackgroundWorker(Mode mode = Mode::Thread);
    /// Runs the jobs still waiting, then ends the thread.
    ~BackgroundWorker();
    BackgroundWorker(const BackgroundWorker&) = delete;
    BackgroundWorker& operator=(const BackgroundWorker&) = delete;

    /// Queues `job`, or runs it now on an inline worker.
    void Post(std::function<void()> job);
    /// Returns once every job posted before the call has run. Not from inside a job.
    void Wait();
    /// Whether the jobs run on a thread of their own.
    bool Threaded() const { return _thread.joinable(); }
    /// Whether this build has threads at all.
    static bool HasThreads();

private:
    void Serve();

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<std::function<void()>> _jobs;  // guarded by _mutex, as are the two below
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace rt
