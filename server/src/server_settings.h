#pragma once

#include <brimvale/server/server_config.h>

#include <optional>
#include <string>
#include <vector>

namespace brimvale::server {

// Settings come from a JSON config file (--config FILE) and then command-line flags,
// which win over the file whatever their order.
struct CommandLine {
    ServerConfig config;
    bool showHelp = false;
    std::string error; // empty when the settings were read
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
std::optional<std::string> readConfigFile(const std::string& path, ServerConfig& config);
std::string usageText();

} // namespace brimvale::server
