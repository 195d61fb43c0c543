#include "backup_commands.h"
#include "game_server.h"
#include "server_settings.h"

#include <csignal>
#include <cstdio>
#include <iostream>
#include <pthread.h>

using namespace brimvale::server;

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (isBackupCommand(arguments)) return runBackupCommand(arguments, std::cout, std::cerr);
    const CommandLine commandLine = parseCommandLine(arguments);
    if (commandLine.showHelp) {
        std::cout << usageText();
        return 0;
    }
    if (!commandLine.error.empty()) {
        std::cerr << "brimvale-server: " << commandLine.error << "\n\n" << usageText();
        return 2;
    }

    // Signals are taken by sigwait below, not by whichever worker thread they hit.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    raiseOpenFileLimit();
    GameServer server(commandLine.config);
    if (!server.start()) {
        std::cerr << "brimvale-server: " << server.error() << "\n";
        return 1;
    }
    // The port line is what scripts (and tests) read to find a server started on port 0.
    std::cout << "listening on " << commandLine.config.bindAddress << " port " << server.port()
              << (server.tls() ? " (https)" : " (http)") << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
