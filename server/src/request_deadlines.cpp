#include "request_deadlines.h"

#include <sys/socket.h>

#include <algorithm>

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
    for (Connection* connection : open_)
        delete connection;
}

RequestDeadlines::Connection* RequestDeadlines::opened(int fd) {
    auto* connection = new Connection{fd, Clock::now()};
    std::lock_guard lock(mutex_);
    open_.insert(connection);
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
    return connection.cut || (connection.receiving && now - connection.since > limit_);
}

bool RequestDeadlines::arrived(Connection* connection) {
    if (!connection) return true;
    std::lock_guard lock(mutex_);
    if (lateLocked(*connection, Clock::now())) return false;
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
    std::lock_guard lock(mutex_);
    connection->receiving = true;
    connection->since = Clock::now();
}

void RequestDeadlines::watch() {
    // Often enough that a cut comes soon after the limit, seldom enough to cost nothing.
    const auto period = std::clamp<Clock::duration>(limit_ / 8, std::chrono::milliseconds(20),
                                                    std::chrono::milliseconds(250));
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, period, [&] { return stopping_; })) {
        const auto now = Clock::now();
        for (Connection* connection : open_)
            if (!connection->cut && lateLocked(*connection, now)) {
                // The daemon sees the end of the stream and closes the connection itself;
                // the socket stays open (and its number taken) until closed() has run.
                connection->cut = true;
                ::shutdown(connection->fd, SHUT_RDWR);
            }
    }
}

} // namespace brimvale::server
