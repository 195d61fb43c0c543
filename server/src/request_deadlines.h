#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace brimvale::server {

// Cuts connections whose request has not all arrived in time. The daemon's idle limit
// restarts with every byte, and the daemon hands a request over only once its head is
// whole, so a client that drips its head a byte at a time would otherwise hold its
// connection until the head outgrew its memory. The time counts from the moment a
// connection is ready for a request: when it opens, and when its last answer has gone.
class RequestDeadlines {
public:
    using Clock = std::chrono::steady_clock;
    struct Connection {
        int fd;
        Clock::time_point since;
        bool receiving = true; // false while the request runs and is answered
        bool cut = false;
    };

    explicit RequestDeadlines(Clock::duration limit);
    ~RequestDeadlines();
    RequestDeadlines(const RequestDeadlines&) = delete;
    RequestDeadlines& operator=(const RequestDeadlines&) = delete;

    // From the daemon's threads. closed() comes before the daemon closes the socket.
    Connection* opened(int fd);
    void closed(Connection* connection);
    // The request has all arrived: false when it came too late (it must then be dropped),
    // otherwise the clock stops until answered().
    bool arrived(Connection* connection);
    bool late(const Connection* connection) const;
    // The connection is ready for its next request.
    void answered(Connection* connection);

private:
    bool lateLocked(const Connection& connection, Clock::time_point now) const;
    void watch();

    const Clock::duration limit_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::unordered_set<Connection*> open_;
    std::thread watcher_; // last: started once the rest stands
};

} // namespace brimvale::server
