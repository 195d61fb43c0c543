/*
 * Holds failure counts and lock times in memory in two tables, one keyed by network and name
 * together and one by network alone, and recent registration times in a third, all under one
 * mutex. waitFor() only reads, so a lock works only if the caller asks before each attempt and
 * reports the outcome through recordFailure() or recordSuccess(). registrationWait() checks and
 * counts in a single call. Each public method reduces the address with clientNetwork() first, so
 * the tables agree on who one client is.
 */
#include "login_limiter.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>

namespace brimvale::server {

namespace {

using namespace std::chrono_literals;

constexpr auto kFirstLock = 30s;
constexpr auto kLongestLock = std::chrono::seconds(15min);
// Failures older than this are forgotten.
constexpr auto kMemory = std::chrono::seconds(15min);
// Bounds each of the three tables separately.
constexpr size_t kMaxEntries = 100000;
constexpr auto kRegistrationWindow = std::chrono::seconds(10min);

std::string pairKey(const std::string& network, const std::string& nameKey) {
    // An address never holds a newline, so the pair cannot be mistaken for another.
    return network + '\n' + nameKey;
}

} // namespace

std::string clientNetwork(const std::string& address) {
    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) != 1) return address;
    char text[INET6_ADDRSTRLEN] = "";
    if (IN6_IS_ADDR_V4MAPPED(&v6)) {
        inet_ntop(AF_INET, &v6.s6_addr[12], text, sizeof text);
        return text;
    }
    // Keeps the first 8 of the 16 bytes, so all addresses of one /64 give the same text.
    std::fill(std::begin(v6.s6_addr) + 8, std::end(v6.s6_addr), 0);
    inet_ntop(AF_INET6, &v6, text, sizeof text);
    return std::string(text) + "/64";
}

std::string waitMessage(const std::string& reason, std::chrono::seconds wait) {
    const auto seconds = wait.count();
    return reason + " Please wait " + std::to_string(seconds) +
           (seconds == 1 ? " second" : " seconds") + " and try again.";
}

LoginLimiter::LoginLimiter(size_t registrationsPerWindow, Clock clock)
    : registrationsPerWindow_(registrationsPerWindow), clock_(std::move(clock)) {}

std::chrono::seconds LoginLimiter::remaining(Counter& counter, const std::string& key,
                                             TimePoint now) {
    const auto found = counter.entries.find(key);
    if (found == counter.entries.end() || found->second.lockedUntil <= now) return 0s;
    // Rounded up: 0.2 s left is told as 1 second, never as 0.
    return std::chrono::ceil<std::chrono::seconds>(found->second.lockedUntil - now);
}

LoginLimiter::Wait LoginLimiter::waitFor(const std::string& nameKey, const std::string& address) {
    std::lock_guard lock(mutex_);
    const auto now = clock_();
    const std::string network = clientNetwork(address);
    const auto forName = remaining(byNameAndAddress_, pairKey(network, nameKey), now);
    const auto forAddress = remaining(byAddress_, network, now);
    // The longer wait is the one reported: 30 s for the name and 60 s for the address gives {60 s,
    // true}. A tie, or no wait at all, reports the name.
    if (forAddress > forName) return {forAddress, true};
    return {forName, false};
}

void LoginLimiter::fail(Counter& counter, const std::string& key, TimePoint now) {
    auto& entries = counter.entries;
    // Only a new key needs room. Entries that are out of memory and unlocked go first; if that
    // frees nothing, the one with the oldest last failure goes.
    if (entries.size() >= kMaxEntries && !entries.count(key)) {
        std::erase_if(entries, [&](const auto& item) {
            return now - item.second.lastFailure > kMemory && item.second.lockedUntil <= now;
        });
        if (entries.size() >= kMaxEntries) {
            auto oldest = std::min_element(entries.begin(), entries.end(), [](auto& a, auto& b) {
                return a.second.lastFailure < b.second.lastFailure;
            });
            entries.erase(oldest);
        }
    }
    Entry& entry = entries[key];
    // No lock outlasts kMemory, so an entry old enough to start afresh has no lock left to lose.
    if (entry.failures > 0 && now - entry.lastFailure > kMemory) entry = Entry{};
    ++entry.failures;
    entry.lastFailure = now;
    const int beyond = entry.failures - counter.freeFailures;
    if (beyond > 0) {
        // With 5 free failures the 6th locks for 30 s, the 7th for 60 s, the 10th for 480 s, and
        // the 11th would give 960 s but is held to 900 s. The inner min keeps the shift within an
        // int however many failures follow.
        const auto lock = std::min<std::chrono::seconds>(
            kFirstLock * (1 << std::min(beyond - 1, 10)), kLongestLock);
        entry.lockedUntil = now + lock;
    }
}

void LoginLimiter::recordFailure(const std::string& nameKey, const std::string& address) {
    std::lock_guard lock(mutex_);
    const auto now = clock_();
    const std::string network = clientNetwork(address);
    fail(byNameAndAddress_, pairKey(network, nameKey), now);
    fail(byAddress_, network, now);
}

void LoginLimiter::recordSuccess(const std::string& nameKey, const std::string& address) {
    std::lock_guard lock(mutex_);
    byNameAndAddress_.entries.erase(pairKey(clientNetwork(address), nameKey));
}

std::chrono::seconds LoginLimiter::registrationWait(const std::string& client) {
    // With 0 the size test below would hold for an empty deque, and front() on it is undefined.
    if (registrationsPerWindow_ == 0) return 0s;
    const std::string address = clientNetwork(client);
    std::lock_guard lock(mutex_);
    const auto now = clock_();
    if (registrations_.size() >= kMaxEntries && !registrations_.count(address))
        std::erase_if(registrations_, [&](const auto& item) {
            return item.second.empty() || now - item.second.back() > kRegistrationWindow;
        });
    if (registrations_.size() >= kMaxEntries && !registrations_.count(address))
        registrations_.erase(registrations_.begin());
    auto& times = registrations_[address];
    // Times are appended in order, so expired ones are at the front. The >= matters: a time
    // exactly one window old is dropped, so the wait returned below is never zero, which would
    // mean "allowed".
    while (!times.empty() && now - times.front() >= kRegistrationWindow)
        times.pop_front();
    // A refused attempt is not added, so asking again does not lengthen the wait.
    if (times.size() >= registrationsPerWindow_)
        return std::chrono::ceil<std::chrono::seconds>(times.front() + kRegistrationWindow - now);
    times.push_back(now);
    return 0s;
}

} // namespace brimvale::server
