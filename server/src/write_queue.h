#pragma once

#include "database.h"

#include <condition_variable>
#include <cstdint>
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
//
// The log stays within the size given: once a commit leaves it past half of that, the
// writer copies the rest of it into the database and starts it over, and a batch carries
// at most a quarter of it. A reader that keeps one snapshot open for seconds holds the log
// until it lets go.
class WriteQueue {
public:
    // Returns true to keep its changes, false to undo them.
    using Job = std::function<bool(Database&)>;

    static constexpr std::int64_t kDefaultMaxLogBytes = 64 * 1024 * 1024;

    explicit WriteQueue(const std::string& path, std::int64_t maxLogBytes = kDefaultMaxLogBytes);
    ~WriteQueue();
    WriteQueue(const WriteQueue&) = delete;
    WriteQueue& operator=(const WriteQueue&) = delete;

    // Returns once the job's changes are committed (or undone); rethrows what it threw, or
    // the commit's DatabaseError. `bytes` is about how much the job stores.
    void run(const Job& job, std::size_t bytes = 0);

private:
    static constexpr size_t kMaxBatch = 64;

    struct Pending {
        const Job* job = nullptr;
        std::int64_t logBytes = 0; // what it is expected to add to the log
        bool done = false;
        std::exception_ptr error;
    };

    void loop();
    void checkpointLoop();
    void runBatch(const std::vector<Pending*>& batch);
    void restartLogIfLong();

    const std::int64_t restartAt_;  // log bytes
    const std::int64_t batchBytes_; // log bytes one batch may add

    Database db_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<Pending*> queue_;
    bool stopping_ = false;
    // Copies the log into the database file beside the writer, so that no commit waits
    // for a checkpoint's writes and fsync.
    Database checkpointDb_;
    std::condition_variable checkpointWake_;
    bool checkpointWanted_ = false; // by the writer, before the next round is due
    // SQLite runs one checkpoint at a time and would refuse the writer's restart outright
    // while a passive one copies.
    std::mutex checkpointing_;
    // Last, so that everything the two threads touch is built before they start.
    std::thread thread_;
    std::thread checkpointer_;
};

} // namespace brimvale::server
