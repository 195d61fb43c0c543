/*
 * Writes a line with the local time to stderr; the time is taken before the mutex, so lines from
 * two threads may appear slightly out of order.
 */
#include "server_log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace brimvale::server {

void logLine(std::string_view text) {
    static std::mutex mutex;
    const std::time_t now = std::time(nullptr);
    std::tm date{};
    localtime_r(&now, &date);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &date);
    std::lock_guard lock(mutex);
    std::fprintf(stderr, "%s brimvale-server: %.*s\n", stamp, static_cast<int>(text.size()),
                 text.data());
}

} // namespace brimvale::server
