#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

struct sockaddr;

namespace brimvale::server {

// The connections the daemon holds, with three rules over them:
// - Each client network (an IPv4 address, or the /64 of an IPv6 one, which one household or
//   one machine's changing addresses share) holds at most `perNetwork` connections.
// - When `total` are open, a new connection still gets in: the connection that has waited
//   longest for its request, from the network with the most connections waiting, is closed
//   to make room. One that is working on a request is never closed for room.
// - A connection whose request has not all arrived `requestTime` after it was ready for one
//   is cut. The daemon's idle limit restarts with every byte, and the daemon hands a request
//   over only once its head is whole, so a client that drips its head a byte at a time would
//   otherwise hold its connection until the head outgrew its memory.
// A connection is closed by shutting its socket: the daemon sees the end of the stream and
// closes it itself.
class OpenConnections {
public:
    using Clock = std::chrono::steady_clock;
    using Network = std::array<unsigned char, 16>;
    struct Connection {
        int fd;
        Network network;
        Clock::time_point since; // when it was last ready for a request
        bool receiving = true;   // false while the request runs and is answered
        bool cut = false;        // shut; no longer counted
        bool waiting = false;    // in its network's queue of connections waiting for a request
        std::list<Connection*>::iterator place;
    };
    struct Limits {
        size_t total;
        size_t perNetwork;
        Clock::duration requestTime;
    };

    explicit OpenConnections(Limits limits);
    ~OpenConnections();
    OpenConnections(const OpenConnections&) = delete;
    OpenConnections& operator=(const OpenConnections&) = delete;

    static Network networkOf(const sockaddr* address);

    // From the daemon's threads. mayOpen() is asked before the daemon takes a connection on:
    // false when its network already holds its share. opened() may still cut the connection
    // it is given (its network got there first on another thread, or nothing can make room).
    // closed() comes before the daemon closes the socket.
    bool mayOpen(const sockaddr* address) const;
    Connection* opened(int fd, const sockaddr* address);
    void closed(Connection* connection);
    // The request has all arrived: false when it came too late (it must then be dropped),
    // otherwise the clock stops until answered().
    bool arrived(Connection* connection);
    bool late(const Connection* connection) const;
    // The connection is ready for its next request.
    void answered(Connection* connection);

private:
    struct NetworkHash {
        size_t operator()(const Network& network) const;
    };
    // The next connection to close for room is in the network that sorts first.
    using RoomKey = std::tuple<size_t, Clock::time_point, Network>; // waiting, oldest, network
    struct NetworkShare {
        size_t open = 0;
        std::list<Connection*> waiting; // oldest first
        bool ranked = false;
        RoomKey rank;
    };
    struct MostWaitingFirst {
        bool operator()(const RoomKey& a, const RoomKey& b) const;
    };

    bool lateLocked(const Connection& connection, Clock::time_point now) const;
    void startWaiting(Connection& connection, Clock::time_point now);
    void stopWaiting(Connection& connection);
    void rerank(const Network& network, NetworkShare& share);
    void cutLocked(Connection& connection);
    void watch();

    const Limits limits_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::unordered_set<Connection*> all_; // cut ones too, until closed()
    std::unordered_map<Network, NetworkShare, NetworkHash> networks_;
    std::set<RoomKey, MostWaitingFirst> room_;
    size_t counted_ = 0;  // open and not cut
    std::thread watcher_; // last: started once the rest stands
};

} // namespace brimvale::server
