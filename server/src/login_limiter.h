#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace brimvale::server {

// Slows down password guessing where it comes from: after a few failed logins for one
// name from one address, or many from one address, that address waits, the wait doubling
// with each further failure. Nothing here is counted per name alone, so someone else's
// wrong guesses never hold off the owner signing in from elsewhere. An "address" is the
// client's network (see clientNetwork()).
class LoginLimiter {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // `registrationsPerWindow` 0 lets every registration through.
    explicit LoginLimiter(
        size_t registrationsPerWindow = 5,
        Clock clock = [] { return std::chrono::steady_clock::now(); });

    struct Wait {
        std::chrono::seconds seconds{0};
        bool forAddress = false;
    };
    // Zero seconds when an attempt is allowed now.
    Wait waitFor(const std::string& nameKey, const std::string& address);
    void recordFailure(const std::string& nameKey, const std::string& address);
    // Clears the failures of this name from this address; the address's own count stays.
    void recordSuccess(const std::string& nameKey, const std::string& address);

    // New accounts from one address: a few per window. Zero when one may be made now;
    // a registration that is let through is counted at once.
    std::chrono::seconds registrationWait(const std::string& address);

private:
    using TimePoint = std::chrono::steady_clock::time_point;
    struct Entry {
        int failures = 0;
        TimePoint lastFailure;
        TimePoint lockedUntil;
    };
    struct Counter {
        int freeFailures;
        std::unordered_map<std::string, Entry> entries;
    };

    std::chrono::seconds remaining(Counter& counter, const std::string& key, TimePoint now);
    void fail(Counter& counter, const std::string& key, TimePoint now);

    size_t registrationsPerWindow_;
    Clock clock_;
    std::mutex mutex_;
    Counter byNameAndAddress_{5, {}};
    Counter byAddress_{20, {}};
    std::unordered_map<std::string, std::deque<TimePoint>> registrations_;
};

// What the limits count as one client: an IPv4 address, or the /64 of an IPv6 one, since
// one household or host is given a whole /64 and may send from any address in it.
std::string clientNetwork(const std::string& address);

// "<reason> Please wait 30 seconds and try again."
std::string waitMessage(const std::string& reason, std::chrono::seconds wait);

} // namespace brimvale::server
