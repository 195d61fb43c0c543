/*
 * Builds the world reply as a JSON object from the config, filling an empty month or year from the
 * local date.
 */
#include "world_record.h"

#include <string>

namespace brimvale::server {

namespace {

const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};

} // namespace

nlohmann::json worldRecord(const ServerConfig& config, std::time_t now) {
    std::tm date{};
    localtime_r(&now, &date);
    // tm_mon counts from 0, so 0 picks "January" from the table, and tm_year counts from 1900, so
    // 125 becomes "2025".
    return {
        {"greetingMessage", config.greetingMessage},
        {"preferredVersion", config.preferredVersion},
        {"minimumVersion", config.minimumVersion},
        {"month", config.month.empty() ? std::string(kMonths[date.tm_mon]) : config.month},
        {"year", config.year.empty() ? std::to_string(date.tm_year + 1900) : config.year},
    };
}

} // namespace brimvale::server
