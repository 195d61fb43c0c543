#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brimvale::server {

// A fixed set of threads that run the requests once they have arrived whole. Connections
// that are still sending (or idle between requests) never hold one of them.
class WorkerPool {
public:
    // `maxQueued` bounds what tryPost() lets wait for a thread; `niceness` above 0 runs the
    // threads below the rest of the process, so that their work takes what CPU is left.
    explicit WorkerPool(size_t threads, size_t maxQueued = SIZE_MAX, int niceness = 0);
    ~WorkerPool();
    // Runs what is queued, then ends the threads; safe to call twice.
    void join();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(std::function<void()> job);
    // False, and the job dropped, when `maxQueued` jobs wait already or the pool is stopping.
    bool tryPost(std::function<void()> job);

private:
    void loop(int niceness);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    size_t maxQueued_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace brimvale::server
