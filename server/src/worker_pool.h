#pragma once

#include <condition_variable>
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
    explicit WorkerPool(size_t threads);
    ~WorkerPool();
    // Runs what is queued, then ends the threads; safe to call twice.
    void join();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void post(std::function<void()> job);

private:
    void loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace brimvale::server
