#pragma once

#include "database.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace brimvale::server {

// Every write runs on one thread, and the writes waiting together share one transaction:
// each inside its own savepoint, all made durable by a single COMMIT. Concurrent saves
// then share one fsync instead of queueing for one each. Checkpoints run on a thread of
// their own.
class WriteQueue {
public:
    // Returns true to keep its changes, false to undo them.
    using Job = std::function<bool(Database&)>;

    explicit WriteQueue(const std::string& path);
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // Returns once the job's changes are committed (or undone); rethrows what it threw, or
    // the commit's DatabaseError.
    void run(const Job& job);

private:
    static constexpr size_t kMaxBatch = 64;

    struct Pending {
        const Job* job = nullptr;
        bool done = false;
        std::exception_ptr error;
    };

    void loop();
    void checkpointLoop();
    void runBatch(const std::vector<Pending*>& batch);

    Database db_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Pending*> queue_;
    bool stopping_ = false;
    std::thread thread_;
    // Copies the log into the database file beside the writer, so that no commit waits
    // for a checkpoint's writes and fsync.
    Database checkpointDb_;
    std::condition_variable checkpointWake_;
    std::thread checkpointer_;
};

} // namespace brimvale::server
