#include "write_queue.h"

#include <chrono>

namespace brimvale::server {

namespace {

constexpr auto kCheckpointInterval = std::chrono::milliseconds(250);

} // namespace

WriteQueue::WriteQueue(const std::string& path)
    : db_(path), thread_([this] { loop(); }), checkpointDb_(path),
      checkpointer_([this] { checkpointLoop(); }) {}

WriteQueue::~WriteQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    checkpointWake_.notify_one();
    thread_.join();
    checkpointer_.join();
    // Everything committed moves from the log into the database file, so a stopped
    // server leaves one whole file behind.
    try {
        db_.execute("PRAGMA wal_checkpoint(TRUNCATE)");
    } catch (const DatabaseError&) {
        // A reader still open keeps the log; SQLite checkpoints when the last one closes.
    }
}

void WriteQueue::checkpointLoop() {
    std::unique_lock lock(mutex_);
    while (!checkpointWake_.wait_for(lock, kCheckpointInterval, [&] { return stopping_; })) {
        lock.unlock();
        try {
            // PASSIVE never blocks the writer or a reader; what it cannot copy now it
            // copies next time.
            checkpointDb_.execute("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const DatabaseError&) {
            // Busy or full: the log keeps the data, the next round tries again.
        }
        lock.lock();
    }
}

void WriteQueue::run(const Job& job) {
    Pending pending;
    pending.job = &job;
    std::unique_lock lock(mutex_);
    queue_.push_back(&pending);
    wake_.notify_one();
    finished_.wait(lock, [&] { return pending.done; });
    if (pending.error) std::rethrow_exception(pending.error);
}

void WriteQueue::loop() {
    // Commits leave the checkpoints to checkpointLoop().
    db_.execute("PRAGMA wal_autocheckpoint=0");
    for (;;) {
        std::vector<Pending*> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return; // stopping, nothing left to write
            while (!queue_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(queue_.front());
                queue_.pop_front();
            }
        }
        runBatch(batch);
        {
            std::lock_guard lock(mutex_);
            for (Pending* pending : batch)
                pending->done = true;
        }
        finished_.notify_all();
    }
}

void WriteQueue::runBatch(const std::vector<Pending*>& batch) {
    try {
        Transaction tx(db_, Transaction::Kind::Write);
        for (Pending* pending : batch) {
            db_.execute("SAVEPOINT job");
            bool keep = false;
            try {
                keep = (*pending->job)(db_);
            } catch (...) {
                pending->error = std::current_exception();
            }
            if (!keep) db_.execute("ROLLBACK TO job");
            db_.execute("RELEASE job");
        }
        tx.commit();
    } catch (...) {
        // Nothing of this batch was committed.
        for (Pending* pending : batch)
            if (!pending->error) pending->error = std::current_exception();
    }
}

} // namespace brimvale::server
