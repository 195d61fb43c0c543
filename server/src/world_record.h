#pragma once

#include <brimvale/server/server_config.h>

#include <nlohmann/json.hpp>

#include <ctime>

namespace brimvale::server {

// The "getWorld" reply: the configured texts plus the month and year of the server's local
// date at `now`, unless the config sets them.
nlohmann::json worldRecord(const ServerConfig& config, std::time_t now);

} // namespace brimvale::server
