#include "login_limiter.h"

#include <algorithm>

namespace brimvale::server {

namespace {

using namespace std::chrono_literals;

constexpr auto kFirstLock = 30s;
constexpr auto kLongestLock = std::chrono::seconds(15min);
// Failures older than this are forgotten.
constexpr auto kMemory = std::chrono::seconds(15min);
constexpr size_t kMaxEntries = 100000;

} // namespace

LoginLimiter::LoginLimiter(Clock clock) : clock_(std::move(clock)) {}

std::chrono::seconds LoginLimiter::remaining(Counter& counter, const std::string& key,
                                             std::chrono::steady_clock::time_point now) {
    const auto found = counter.entries.find(key);
    if (found == counter.entries.end() || found->second.lockedUntil <= now) return 0s;
    // Rounded up: 0.2 s left is told as 1 second, never as 0.
    return std::chrono::ceil<std::chrono::seconds>(found->second.lockedUntil - now);
}

LoginLimiter::Wait LoginLimiter::waitFor(const std::string& nameKey, const std::string& address) {
    std::lock_guard lock(mutex_);
    const auto now = clock_();
    const auto forName = remaining(byName_, nameKey, now);
    const auto forAddress = remaining(byAddress_, address, now);
    if (forAddress > forName) return {forAddress, true};
    return {forName, false};
}

void LoginLimiter::fail(Counter& counter, const std::string& key,
                        std::chrono::steady_clock::time_point now) {
    auto& entries = counter.entries;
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
    if (entry.failures > 0 && now - entry.lastFailure > kMemory) entry = Entry{};
    ++entry.failures;
    entry.lastFailure = now;
    const int beyond = entry.failures - counter.freeFailures;
    if (beyond > 0) {
        const auto lock = std::min<std::chrono::seconds>(
            kFirstLock * (1 << std::min(beyond - 1, 10)), kLongestLock);
        entry.lockedUntil = now + lock;
    }
}

void LoginLimiter::recordFailure(const std::string& nameKey, const std::string& address) {
    std::lock_guard lock(mutex_);
    const auto now = clock_();
    fail(byName_, nameKey, now);
    fail(byAddress_, address, now);
}

void LoginLimiter::recordSuccess(const std::string& nameKey) {
    std::lock_guard lock(mutex_);
    byName_.entries.erase(nameKey);
}

} // namespace brimvale::server
