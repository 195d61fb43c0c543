#pragma once

#include <string>

namespace brimvale::server {

// Everything the server needs to run. Secrets (the developer token, the TLS key) come
// from the config file or the command line, never from the sources.
struct ServerConfig {
    std::string bindAddress = "127.0.0.1";
    int port = 0; // 0 picks a free port
    std::string databasePath = "brimvale-server.sqlite";
    std::string developerToken;

    // The world record; an empty month or year is taken from the server's date.
    std::string preferredVersion = "Release 1.61";
    std::string minimumVersion;
    std::string greetingMessage;
    std::string month;
    std::string year;

    // Both set: serve HTTPS. Neither: plain HTTP, allowed on loopback only.
    std::string tlsCertificate;
    std::string tlsPrivateKey;
};

} // namespace brimvale::server
