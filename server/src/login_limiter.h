#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>

namespace brimvale::server {

// Slows down password guessing: after a few failed logins for one name, or more from one
// address, further attempts are refused for a while, the wait doubling with each failure.
class LoginLimiter {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    explicit LoginLimiter(Clock clock = [] { return std::chrono::steady_clock::now(); });

    struct Wait {
        std::chrono::seconds seconds{0};
        bool forAddress = false;
    };
    // Zero seconds when an attempt is allowed now.
    Wait waitFor(const std::string& nameKey, const std::string& address);
    void recordFailure(const std::string& nameKey, const std::string& address);
    void recordSuccess(const std::string& nameKey);

private:
    struct Entry {
        int failures = 0;
        std::chrono::steady_clock::time_point lastFailure;
        std::chrono::steady_clock::time_point lockedUntil;
    };
    struct Counter {
        int freeFailures;
        std::unordered_map<std::string, Entry> entries;
    };

    std::chrono::seconds remaining(Counter& counter, const std::string& key,
                                   std::chrono::steady_clock::time_point now);
    void fail(Counter& counter, const std::string& key, std::chrono::steady_clock::time_point now);

    Clock clock_;
    std::mutex mutex_;
    Counter byName_{5, {}};
    Counter byAddress_{20, {}};
};

} // namespace brimvale::server
