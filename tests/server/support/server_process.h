#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace brimvale::server::testing {

// The real brimvale-server executable as a child process.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> arguments);
    ~ServerProcess(); // kills the child if it still runs
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // The port from the child's "listening on ..." line, or 0 when it exited first.
    int waitForPort();
    void kill(int signal);
    int wait(); // exit status, or 128 + signal
    // All the child wrote to stderr, once it has exited.
    const std::string& errors() const { return errors_; }
    // What it wrote to stdout after the port line (all of it, for a command), once exited.
    const std::string& output() const { return output_; }

private:
    pid_t pid_ = -1;
    int stdout_ = -1;
    int stderr_ = -1;
    std::string errors_;
    std::string output_;
};

} // namespace brimvale::server::testing
