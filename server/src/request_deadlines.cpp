/*
 * Tracks when each open connection became ready for a request and shuts down the socket of one
 * still receiving after the limit. The daemon's calls and the watcher thread share the set of
 * connections under one mutex. A connection passes through opened(), then arrived() and answered()
 * once per request, and closed() takes it out and frees it.
 */
#include "request_deadlines.h"

#include <sys/socket.h>

#include <optional>

namespace brimvale::server {

RequestDeadlines::RequestDeadlines(Clock::duration limit)
    : limit_(limit), watcher_([this] { watch(); }) {}

RequestDeadlines::~RequestDeadlines() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    watcher_.join();
    // The watcher uses these pointers, so it has to be joined before the connections that closed()
    // never got are freed.
    for (Connection* connection : open_)
        delete connection;
}

RequestDeadlines::Connection* RequestDeadlines::opened(int fd) {
    auto* connection = new Connection{fd, Clock::now()};
    {
        std::lock_guard lock(mutex_);
        open_.insert(connection);
    }
    wake_.notify_one();
    return connection;
}

void RequestDeadlines::closed(Connection* connection) {
    if (!connection) return;
    {
        std::lock_guard lock(mutex_);
        open_.erase(connection);
    }
    delete connection;
}

bool RequestDeadlines::lateLocked(const Connection& connection, Clock::time_point now) const {
    // A cut connection stays late for good, whatever arrives afterwards. With a limit of 15 s, a
    // request at exactly 15 s is still in time.
    return connection.cut || (connection.receiving && now - connection.since > limit_);
}

bool RequestDeadlines::arrived(Connection* connection) {
    if (!connection) return true;
    std::lock_guard lock(mutex_);
    if (lateLocked(*connection, Clock::now())) return false;
    // Set under the same lock as the check above, so the watcher cannot cut the connection in
    // between.
    connection->receiving = false;
    return true;
}

bool RequestDeadlines::late(const Connection* connection) const {
    if (!connection) return false;
    std::lock_guard lock(mutex_);
    return lateLocked(*connection, Clock::now());
}

void RequestDeadlines::answered(Connection* connection) {
    if (!connection) return;
    {
        std::lock_guard lock(mutex_);
        connection->receiving = true;
        connection->since = Clock::now();
    }
    wake_.notify_one();
}

void RequestDeadlines::watch() {
    // Sleeps until the earliest deadline, or until a connection starts a request: an idle
    // server's watcher does not wake at all.
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto now = Clock::now();
        std::optional<Clock::time_point> next;
        for (Connection* connection : open_) {
            if (connection->cut || !connection->receiving) continue;
            if (lateLocked(*connection, now)) {
                // The daemon sees the end of the stream and closes the connection itself;
                // the socket stays open (and its number taken) until closed() has run.
                connection->cut = true;
                ::shutdown(connection->fd, SHUT_RDWR);
                continue;
            }
            const auto due = connection->since + limit_;
            if (!next || due < *next) next = due;
        }
        // At the deadline itself lateLocked() still says no, since it compares with >, so the
        // extra millisecond makes the wake-up find the connection late.
        if (next)
            wake_.wait_until(lock, *next + std::chrono::milliseconds(1));
        else
            wake_.wait(lock);
    }
}

} // namespace brimvale::server
