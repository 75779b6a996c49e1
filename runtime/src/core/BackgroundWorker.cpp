#include "runtime/core/BackgroundWorker.h"

#include <system_error>

namespace rt {
namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool Threads = false;
#else
constexpr bool Threads = true;
#endif

}  // namespace

BackgroundWorker::BackgroundWorker(Mode mode) {
    if (mode != Mode::Thread || !Threads) return;
    try {
        _thread = std::thread(&BackgroundWorker::Serve, this);
    } catch (const std::system_error&) {
        // No thread to be had (out of memory or of threads): the jobs run inline instead.
    }
}

bool BackgroundWorker::HasThreads() {
    return Threads;
}

BackgroundWorker::~BackgroundWorker() {
    if (!Threaded()) return;
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void BackgroundWorker::Post(std::function<void()> job) {
    if (!Threaded()) {
        job();
        return;
    }
    {
        const std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _changed.notify_all();
}

void BackgroundWorker::Wait() {
    if (!Threaded()) return;
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

void BackgroundWorker::Serve() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _changed.wait(lock, [this] { return !_jobs.empty() || _stopping; });
        if (_jobs.empty()) return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        lock.unlock();
        job();
        // The job's captures go before Wait can return, so what they hold is let go by then.
        job = nullptr;
        lock.lock();
        _busy = false;
        _changed.notify_all();
    }
}

}  // namespace rt
