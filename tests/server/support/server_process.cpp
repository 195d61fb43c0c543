/*
 * Starts the server executable with its stdout and stderr connected to pipes, and collects what it
 * writes and how it ends. waitForPort() takes the first line of stdout and wait() reads the rest,
 * so the port has to be asked for before wait(). pid_ is positive only while there is a child to
 * signal or reap.
 */
#include "server_process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <regex>
#include <stdexcept>

// POSIX leaves it to the program to declare this variable; it hands the test's environment to the
// child.
extern char** environ;

namespace brimvale::server::testing {

namespace {

std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    // Ends when every write end of the pipe is closed, or on a read error.
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    return text;
}

} // namespace

ServerProcess::ServerProcess(std::vector<std::string> arguments) {
    int out[2], err[2];
    if (::pipe(out) != 0 || ::pipe(err) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<std::string> all{BRIMVALE_SERVER_EXECUTABLE};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // The pointers refer into the strings of all, so they are taken only once that vector has
    // stopped growing.
    std::vector<char*> argv;
    for (auto& argument : all)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // The result is an error number, not -1 with errno. The parent then closes its write ends, as
    // otherwise readAll() would never see the end of the output.
    const int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(err[1]);
    stdout_ = out[0];
    stderr_ = err[0];
    if (rc != 0) throw std::runtime_error("cannot start " + all[0]);
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) {
        // Reaping after the kill keeps the child from lingering as a zombie.
        kill(SIGKILL);
        wait();
    }
    ::close(stdout_);
    ::close(stderr_);
}

int ServerProcess::waitForPort() {
    std::string line;
    char c;
    // Reading byte by byte stops exactly after the newline, leaving the later output in the pipe
    // for wait().
    while (::read(stdout_, &c, 1) == 1 && c != '\n')
        line += c;
    std::smatch match;
    if (std::regex_search(line, match, std::regex("port ([0-9]+)"))) return std::stoi(match[1]);
    return 0;
}

void ServerProcess::kill(int signal) {
    if (pid_ > 0) ::kill(pid_, signal);
}

int ServerProcess::wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    // The pipes are read before waitpid, because a child blocked on a full pipe would never exit.
    output_ = readAll(stdout_);
    errors_ = readAll(stderr_);
    ::waitpid(pid_, &status, 0);
    // A further wait() now returns -1 and kill() does nothing, so a process that later gets the
    // same id is not signalled.
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace brimvale::server::testing
