/*
 * Fills a ServerConfig from a JSON file and from command-line flags, and builds the help text. Two
 * tables, one for texts and one for whole numbers, tie each setting's key and flag to its field,
 * and both readers and the help text work from them. The command line is split into flag and value
 * pairs first, then config files are applied, then the other flags. The first problem found ends
 * the reading and comes back as text.
 */
#include "server_settings.h"

#include "backup_commands.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <sstream>

namespace brimvale::server {

namespace {

// The member pointer lets one loop store any text setting, so a new one needs only a field in
// ServerConfig and a row in the table.
struct TextSetting {
    const char* key;  // in the config file
    const char* flag; // on the command line
    std::string ServerConfig::*field;
    const char* help;
};

const TextSetting kTextSettings[] = {
    {"bindAddress", "--bind", &ServerConfig::bindAddress,
     "address to listen on (default 127.0.0.1; others need TLS)"},
    {"databasePath", "--database", &ServerConfig::databasePath, "SQLite database file"},
    {"developerToken", "--developer-token", &ServerConfig::developerToken,
     "the token the game sends with every request (required)"},
    {"preferredVersion", "--preferred-version", &ServerConfig::preferredVersion,
     "version text of the current release (default \"Release 1.61\")"},
    {"minimumVersion", "--minimum-version", &ServerConfig::minimumVersion,
     "log-out order: \"Emergency\" or a player's name in lower case (default empty)"},
    {"greetingMessage", "--greeting", &ServerConfig::greetingMessage,
     "message of the day; {LB} is a line break"},
    {"month", "--month", &ServerConfig::month, "month name to report (default: today's)"},
    {"year", "--year", &ServerConfig::year, "four-digit year to report (default: today's)"},
    {"tlsCertificate", "--tls-cert", &ServerConfig::tlsCertificate,
     "PEM certificate chain; with --tls-key serves HTTPS"},
    {"tlsPrivateKey", "--tls-key", &ServerConfig::tlsPrivateKey, "PEM private key"},
};

// Both bounds are inclusive and hold for the config file and the command line alike. The defaults
// named in the help texts are not taken from here, so the two have to be kept in step by hand.
struct WholeSetting {
    const char* key;
    const char* flag;
    int ServerConfig::*field;
    int least;
    int most;
    const char* help;
};

const WholeSetting kWholeSettings[] = {
    {"port", "--port", &ServerConfig::port, 0, 65535,
     "port to listen on, 0 for any free one (default 0)"},
    {"maxConnections", "--max-connections", &ServerConfig::maxConnections, 1, 1000000,
     "open connections in all, fewer if the open-files limit allows fewer (default 4000)"},
    {"maxConnectionsPerAddress", "--max-connections-per-address",
     &ServerConfig::maxConnectionsPerAddress, 1, 100000,
     "open connections one client address (or IPv6 /64) may hold (default 64)"},
    {"idleTimeoutSeconds", "--idle-timeout-seconds", &ServerConfig::idleTimeoutSeconds, 1, 3600,
     "seconds a connection may send nothing before it is closed (default 5)"},
    {"requestTimeoutSeconds", "--request-timeout-seconds", &ServerConfig::requestTimeoutSeconds, 1,
     3600, "seconds a whole request (head and body) may take to arrive (default 15)"},
    {"registrationsPerAddress", "--registrations-per-address",
     &ServerConfig::registrationsPerAddress, 0, 100000,
     "new accounts one client address may make in ten minutes, 0 for any (default 5)"},
    {"maxLogMegabytes", "--max-log-megabytes", &ServerConfig::maxLogMegabytes, 2, 65536,
     "size the database's log file stays within under any load (default 64)"},
};

// The whole text must be a number: "80x" stops at the x, an empty text, "+80" or " 80" does not
// parse, and a number too large for int reports an error. For the port, "65536" parses but is over
// the upper bound.
std::optional<int> parseWhole(const std::string& text, const WholeSetting& setting) {
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < setting.least ||
        value > setting.most)
        return std::nullopt;
    return value;
}

std::string rangeText(const WholeSetting& setting) {
    return "a whole number from " + std::to_string(setting.least) + " to " +
           std::to_string(setting.most);
}

// Matches either spelling, so that the file reader can look up "port" and the command line
// "--port" through one function.
const WholeSetting* wholeSettingFor(const std::string& keyOrFlag) {
    for (const auto& setting : kWholeSettings)
        if (keyOrFlag == setting.key || keyOrFlag == setting.flag) return &setting;
    return nullptr;
}

const TextSetting* settingForFlag(const std::string& flag) {
    for (const auto& setting : kTextSettings)
        if (flag == setting.flag) return &setting;
    return nullptr;
}

} // namespace

// Applies the keys in turn, so on an error the config may already hold some of the file's values.
// Settings the file does not name keep what they had, and an empty optional means success.
std::optional<std::string> readConfigFile(const std::string& path, ServerConfig& config) {
    std::ifstream file(path);
    if (!file) return "cannot read the config file " + path;
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions turned off, broken JSON gives a discarded value, which the next check turns
    // into an error text.
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return "the config file " + path + " is not a JSON object";
    for (const auto& [key, value] : json.items()) {
        if (const auto* whole = wholeSettingFor(key)) {
            // A float such as 80.0 is refused even though it is whole. The range is checked as
            // long long before the value is narrowed to int, otherwise 4294967376 (2^32 + 80)
            // could pass as port 80.
            if (!value.is_number_integer() || value.get<long long>() < whole->least ||
                value.get<long long>() > whole->most)
                return "\"" + key + "\" in " + path + " must be " + rangeText(*whole);
            config.*(whole->field) = value.get<int>();
            continue;
        }
        const TextSetting* setting = nullptr;
        for (const auto& candidate : kTextSettings)
            if (key == candidate.key) setting = &candidate;
        // A misspelt key stops the reading instead of being ignored, so the mistake does not leave
        // a default silently in force.
        if (!setting) return "unknown setting \"" + key + "\" in " + path;
        if (!value.is_string()) return "\"" + key + "\" in " + path + " must be a string";
        config.*(setting->field) = value.get<std::string>();
    }
    return std::nullopt;
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine result;
    // Split "--flag=value" and "--flag value" alike into pairs first.
    std::vector<std::pair<std::string, std::string>> flags;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Help ends the parsing before any config file is opened or any value checked, so it works
        // beside a bad option. It is not seen where it stands as the value of the flag before it.
        if (argument == "--help" || argument == "-h") {
            result.showHelp = true;
            return result;
        }
        const auto equals = argument.find('=');
        // Only the first equals sign splits, so "--greeting=a=b" sets the greeting to "a=b", and
        // "--month=" gives an empty value.
        if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            flags.emplace_back(argument.substr(0, equals), argument.substr(equals + 1));
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken as the value whatever it looks like, even another flag,
            // and the increment keeps it from being read again as a flag.
            flags.emplace_back(argument, arguments[++i]);
        } else {
            result.error = "missing value after " + argument;
            return result;
        }
    }
    // A pass of its own, so that every file is read before any other flag is applied. With several
    // files, a later one overrides the keys it shares with an earlier one.
    for (const auto& [flag, value] : flags)
        if (flag == "--config")
            if (auto problem = readConfigFile(value, result.config)) {
                result.error = *problem;
                return result;
            }
    for (const auto& [flag, value] : flags) {
        if (flag == "--config") continue;
        // The lookup also matches config keys, so the dashes are checked here: "port 80" falls
        // through both lookups and is reported as an unknown option.
        if (const auto* whole = wholeSettingFor(flag); whole && flag.rfind("--", 0) == 0) {
            const auto parsed = parseWhole(value, *whole);
            if (!parsed) {
                result.error = flag + " must be " + rangeText(*whole);
                return result;
            }
            result.config.*(whole->field) = *parsed;
        } else if (const auto* setting = settingForFlag(flag)) {
            // A flag given twice keeps its last value, since the pairs are applied in order.
            result.config.*(setting->field) = value;
        } else {
            result.error = "unknown option " + flag;
            return result;
        }
    }
    return result;
}

std::string usageText() {
    std::string text = "Usage: brimvale-server [--config FILE] [options]\n" + backupUsageText() +
                       "\n"
                       "Options override the JSON config file, whose keys are given in [].\n"
                       "  --config FILE  read settings from a JSON object\n";
    for (const auto& setting : kWholeSettings)
        text +=
            std::string("  ") + setting.flag + " N  [" + setting.key + "]  " + setting.help + "\n";
    for (const auto& setting : kTextSettings)
        text += std::string("  ") + setting.flag + " TEXT  [" + setting.key + "]  " + setting.help +
                "\n";
    return text;
}

} // namespace brimvale::server
