#include "write_queue.h"

#include <chrono>

namespace brimvale::server {

namespace {

constexpr auto kCheckpointInterval = std::chrono::milliseconds(250);
// How long the writer waits for readers to leave the log it wants to start over; a reader
// that takes longer only puts the restart off to a later commit.
constexpr auto kRestartWait = std::chrono::milliseconds(200);
// Besides its own bytes, a job rewrites a few pages: table leaves, index entries, the free
// list.
constexpr std::int64_t kPagesPerJob = 4;
constexpr std::int64_t kFrameBytes = 4096 + 24;

} // namespace

WriteQueue::WriteQueue(const std::string& path, std::int64_t maxLogBytes)
    : restartAt_(maxLogBytes / 2), batchBytes_(maxLogBytes / 4), db_(path), checkpointDb_(path),
      thread_([this] { loop(); }), checkpointer_([this] { checkpointLoop(); }) {}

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
    for (;;) {
        checkpointWake_.wait_for(lock, kCheckpointInterval,
                                 [&] { return stopping_ || checkpointWanted_; });
        if (stopping_) return;
        checkpointWanted_ = false;
        lock.unlock();
        {
            // PASSIVE never blocks a reader, and the writer only when it wants to start
            // the log over meanwhile; what it cannot copy now it copies next time (a busy or
            // full disk leaves the data in the log).
            std::lock_guard checkpointing(checkpointing_);
            checkpointDb_.checkpoint(Database::Checkpoint::Passive);
        }
        lock.lock();
    }
}

void WriteQueue::run(const Job& job, std::size_t bytes) {
    Pending pending;
    pending.job = &job;
    pending.logBytes = static_cast<std::int64_t>(bytes) + kPagesPerJob * kFrameBytes;
    std::unique_lock lock(mutex_);
    queue_.push_back(&pending);
    wake_.notify_one();
    finished_.wait(lock, [&] { return pending.done; });
    if (pending.error) std::rethrow_exception(pending.error);
}

void WriteQueue::loop() {
    // Commits leave the copying to checkpointLoop() and the restarts to restartLogIfLong().
    db_.watchLog();
    // A log that grew long once (a migration, say) is cut back when it starts over.
    const std::string sizeLimit = "PRAGMA journal_size_limit=" + std::to_string(restartAt_);
    db_.execute(sizeLimit.c_str());
    for (;;) {
        std::vector<Pending*> batch;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return; // stopping, nothing left to write
            std::int64_t logBytes = 0;
            while (!queue_.empty() && batch.size() < kMaxBatch &&
                   (batch.empty() || logBytes + queue_.front()->logBytes <= batchBytes_)) {
                logBytes += queue_.front()->logBytes;
                batch.push_back(queue_.front());
                queue_.pop_front();
            }
        }
        runBatch(batch);
        const bool copyNow = db_.logBytes() > restartAt_ / 2;
        {
            std::lock_guard lock(mutex_);
            for (Pending* pending : batch)
                pending->done = true;
            checkpointWanted_ = checkpointWanted_ || copyNow;
        }
        finished_.notify_all();
        // A log filling fast is copied as it fills, so that starting it over has little
        // left to copy.
        if (copyNow) checkpointWake_.notify_one();
        restartLogIfLong();
    }
}

void WriteQueue::restartLogIfLong() {
    if (db_.logBytes() <= restartAt_) return;
    std::lock_guard checkpointing(checkpointing_);
    // What it could not finish is tried again after the next commit.
    db_.checkpoint(Database::Checkpoint::Restart, kRestartWait);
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
