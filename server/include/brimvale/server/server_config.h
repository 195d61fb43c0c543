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
    // Open connections in all, fewer when the process may not open as many files. When they
    // are all open a new connection still gets in: the one that has waited longest for its
    // request, from the client network with the most waiting, is closed to make room.
    int maxConnections = 4000;
    // Open connections one client network (an IPv4 address, an IPv6 /64) may hold at once;
    // the rest are refused at connect. Players behind one shared address each hold a few.
    int maxConnectionsPerAddress = 64;
    // A connection that sends nothing for this long, between requests too, is closed.
    int idleTimeoutSeconds = 5;
    // A request whose head and body have not all arrived this long after the connection was
    // ready for it is closed unanswered, however steadily its bytes come.
    int requestTimeoutSeconds = 15;
    // New accounts one address may make in ten minutes (each costs an argon2id hash);
    // 0 for no limit.
    int registrationsPerAddress = 5;
    // The database's log is started over well before it reaches this size, however many
    // saves keep coming.
    int maxLogMegabytes = 64;
    // Threads that run the actions; 0 picks a number from the cores.
    int workerThreads = 0;
    // Threads that run the requests needing a password hash, and how many such requests may
    // wait for one before the next is told the server is busy; 0 picks the defaults.
    int hashingThreads = 0;
    int maxWaitingForHash = 0;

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
