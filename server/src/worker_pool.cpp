/*
 * Runs queued jobs on a fixed set of threads, in the order they were queued. Posting adds a job
 * under the mutex and wakes one thread, which takes it out under the same mutex. Stopping wakes
 * them all, and each ends once the queue is empty.
 */
#include "worker_pool.h"

#include <sys/resource.h>
#include <unistd.h>

namespace brimvale::server {

WorkerPool::WorkerPool(size_t threads, size_t maxQueued, int niceness) : maxQueued_(maxQueued) {
    threads_.reserve(threads);
    for (size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this, niceness] { loop(niceness); });
}

WorkerPool::~WorkerPool() {
    join();
}

void WorkerPool::join() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (auto& thread : threads_)
        thread.join();
    // With the list empty, a second call, such as the destructor's after an explicit join(), has
    // nothing left to join.
    threads_.clear();
}

void WorkerPool::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

bool WorkerPool::tryPost(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || jobs_.size() >= maxQueued_) return false;
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return true;
}

void WorkerPool::loop(int niceness) {
    // On Linux a thread's own nice value is set through its thread id. Failing leaves the
    // thread as it was, which only costs the others some CPU.
    if (niceness > 0) setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), niceness);
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs without the lock, so other threads can take jobs meanwhile. A job must not throw,
        // since an exception leaving a thread ends the process.
        job();
    }
}

} // namespace brimvale::server
