/*
 * Tracks every connection from opened() to closed() and shuts the sockets of those that are over a
 * limit or too slow. A connection waits in its network's queue until arrived() takes it out, and
 * answered() puts it back for the next request. room_ ranks the networks that have a queue, so
 * opened() finds the one to cut at its head, while the watcher thread cuts whatever has waited too
 * long. A cut connection leaves the counts and queues at once, but its object lives on until
 * closed() or the destructor deletes it. One mutex guards all of this, and the private helpers
 * other than watch() expect it to be held.
 */
#include "open_connections.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstring>
#include <optional>
#include <vector>

namespace brimvale::server {

OpenConnections::OpenConnections(Limits limits) : limits_(limits), watcher_([this] { watch(); }) {}

OpenConnections::~OpenConnections() {
    {
        // Set under the mutex, so the watcher cannot test stopping_, miss the notification and
        // then sleep through the join.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    watcher_.join();
    for (Connection* connection : all_)
        delete connection;
}

OpenConnections::Network OpenConnections::networkOf(const sockaddr* address) {
    // IPv4 addresses as IPv4-mapped IPv6 ones, so that a dual-stack socket counts them alike.
    Network network{};
    // A null address or another family keeps just this prefix, so all such connections share one
    // network's allowance.
    network[10] = network[11] = 0xff;
    if (!address) return network;
    if (address->sa_family == AF_INET) {
        std::memcpy(&network[12], &reinterpret_cast<const sockaddr_in*>(address)->sin_addr, 4);
    } else if (address->sa_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&v6)) {
            std::memcpy(network.data(), &v6, 16);
        } else {
            // Clears the mapped prefix too, leaving the last 8 bytes zero for every /64.
            network.fill(0);
            std::memcpy(network.data(), &v6, 8);
        }
    }
    return network;
}

size_t OpenConnections::NetworkHash::operator()(const Network& network) const {
    uint64_t high, low;
    std::memcpy(&high, network.data(), 8);
    std::memcpy(&low, network.data() + 8, 8);
    // IPv4 keys have a zero high half and differ in the low one; /64 keys are the other way round.
    // Both halves are therefore needed.
    return std::hash<uint64_t>()(high * 0x9e3779b97f4a7c15ull ^ low);
}

bool OpenConnections::MostWaitingFirst::operator()(const RoomKey& a, const RoomKey& b) const {
    // A network with 3 waiting sorts before one with 1. On a tie the older head goes first, and
    // the network itself keeps two otherwise equal keys distinct in the set.
    if (std::get<0>(a) != std::get<0>(b)) return std::get<0>(a) > std::get<0>(b);
    return std::tie(std::get<1>(a), std::get<2>(a)) < std::tie(std::get<1>(b), std::get<2>(b));
}

bool OpenConnections::mayOpen(const sockaddr* address) const {
    std::lock_guard lock(mutex_);
    const auto share = networks_.find(networkOf(address));
    return share == networks_.end() || share->second.open < limits_.perNetwork;
}

OpenConnections::Connection* OpenConnections::opened(int fd, const sockaddr* address) {
    auto* connection = new Connection{fd, networkOf(address), Clock::now(), true, false, false, {}};
    {
        std::lock_guard lock(mutex_);
        all_.insert(connection);
        const auto share = networks_.find(connection->network);
        bool admitted = share == networks_.end() || share->second.open < limits_.perNetwork;
        if (admitted && counted_ >= limits_.total) {
            // No network has a waiting connection, so every counted one is busy with a request and
            // the newcomer is refused.
            if (room_.empty()) {
                admitted = false;
            } else {
                auto& fullest = networks_.at(std::get<2>(*room_.begin()));
                cutLocked(*fullest.waiting.front());
            }
        }
        if (!admitted) {
            // Still returned, since it stays in all_ until closed(). It was never counted, and the
            // cut flag tells closed() not to subtract it.
            connection->cut = true;
            ::shutdown(fd, SHUT_RDWR);
            return connection;
        }
        // Looked up afresh: the cut above may have erased this very network's share and left the
        // iterator invalid.
        ++networks_[connection->network].open;
        ++counted_;
        startWaiting(*connection, connection->since);
    }
    wake_.notify_one();
    return connection;
}

void OpenConnections::closed(Connection* connection) {
    if (!connection) return;
    {
        std::lock_guard lock(mutex_);
        if (!connection->cut) {
            // Must come before the share can be erased, because it looks the share up with at().
            stopWaiting(*connection);
            --counted_;
            const auto share = networks_.find(connection->network);
            if (--share->second.open == 0) networks_.erase(share);
        }
        all_.erase(connection);
    }
    delete connection;
}

void OpenConnections::startWaiting(Connection& connection, Clock::time_point now) {
    auto& share = networks_.at(connection.network);
    connection.since = now;
    connection.waiting = true;
    // The stored iterator lets stopWaiting() unlink the connection without searching the queue.
    connection.place = share.waiting.insert(share.waiting.end(), &connection);
    rerank(connection.network, share);
}

void OpenConnections::stopWaiting(Connection& connection) {
    if (!connection.waiting) return;
    auto& share = networks_.at(connection.network);
    share.waiting.erase(connection.place);
    connection.waiting = false;
    rerank(connection.network, share);
}

void OpenConnections::rerank(const Network& network, NetworkShare& share) {
    // A set's keys cannot be changed in place, so the old key, remembered in share.rank, is
    // removed and a new one inserted. Every change to a queue has to end here, or room_ would name
    // a stale count or head.
    if (share.ranked) room_.erase(share.rank);
    share.ranked = !share.waiting.empty();
    if (!share.ranked) return;
    share.rank = {share.waiting.size(), share.waiting.front()->since, network};
    room_.insert(share.rank);
}

void OpenConnections::cutLocked(Connection& connection) {
    // This and the erase below may remove the network's share, so callers must not use references
    // or iterators to it afterwards.
    stopWaiting(connection);
    connection.cut = true;
    --counted_;
    const auto share = networks_.find(connection.network);
    if (--share->second.open == 0) networks_.erase(share);
    ::shutdown(connection.fd, SHUT_RDWR);
}

bool OpenConnections::lateLocked(const Connection& connection, Clock::time_point now) const {
    // The time limit counts only while a request is being received; a running one is late only if
    // it was cut.
    return connection.cut || (connection.receiving && now - connection.since > limits_.requestTime);
}

bool OpenConnections::arrived(Connection* connection) {
    // A connection that is not tracked is never late.
    if (!connection) return true;
    std::lock_guard lock(mutex_);
    if (lateLocked(*connection, Clock::now())) return false;
    connection->receiving = false;
    stopWaiting(*connection);
    return true;
}

bool OpenConnections::late(const Connection* connection) const {
    if (!connection) return false;
    std::lock_guard lock(mutex_);
    return lateLocked(*connection, Clock::now());
}

void OpenConnections::answered(Connection* connection) {
    if (!connection) return;
    {
        std::lock_guard lock(mutex_);
        connection->receiving = true;
        // A cut connection's network may have no share left, and at() in startWaiting() would then
        // throw.
        if (connection->cut) return;
        // Keeps a connection that is still queued, because arrived() was not called, from standing
        // in the queue twice.
        stopWaiting(*connection);
        startWaiting(*connection, Clock::now());
    }
    wake_.notify_one();
}

void OpenConnections::watch() {
    // Sleeps until the earliest deadline, or until a connection starts waiting for a request:
    // an idle server's watcher does not wake at all. Each network's queue is oldest first, so
    // only the heads of the queues are looked at.
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const auto now = Clock::now();
        std::optional<Clock::time_point> next;
        // Collected first and cut after the loop, since cutting erases from the very queues and
        // map being walked.
        std::vector<Connection*> late;
        for (const auto& [network, share] : networks_)
            for (Connection* connection : share.waiting) {
                if (!lateLocked(*connection, now)) {
                    const auto due = connection->since + limits_.requestTime;
                    if (!next || due < *next) next = due;
                    break;
                }
                late.push_back(connection);
            }
        for (Connection* connection : late)
            cutLocked(*connection);
        // Late means strictly more than requestTime, so waking exactly at the deadline would find
        // nothing to cut and loop again at once; the extra millisecond steps past it.
        if (next)
            wake_.wait_until(lock, *next + std::chrono::milliseconds(1));
        else
            wake_.wait(lock);
    }
}

} // namespace brimvale::server
