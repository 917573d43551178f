/*
 * Runs the development server as a command-line program: parse, start, serve until SIGINT or
 * SIGTERM, then log the count of forms. The exit status is 2 for bad arguments, 1 when the server
 * cannot start and 0 after a stop.
 */
#include "platform/Log.h"
#include "tools/devserver/DevServer.h"

#include <csignal>
#include <iostream>

namespace {

// A signal handler receives only the signal number, so it finds the server through this pointer.
tavik::devserver::DevServer* running = nullptr;

void StopOnSignal(int) {
    if (running != nullptr) {
        running->Stop();
    }
}

} // namespace

int main(int argc, char** argv) {
    using namespace tavik::devserver;
    std::string error;
    const auto options = ParseDevServerArguments({argv + 1, argv + argc}, error);
    if (!options) {
        std::cerr << "tavik-devserver: " << error << "\n" << DEV_SERVER_USAGE << "\n";
        return 2;
    }
    DevServer server(*options);
    if (!server.Start(error)) {
        std::cerr << "tavik-devserver: " << error << "\n";
        return 1;
    }
    // Set before the handlers are installed, so a signal they catch finds the server.
    running = &server;
    std::signal(SIGINT, StopOnSignal);
    std::signal(SIGTERM, StopOnSignal);
    tavik::Log::Info("[devserver] listening on http://127.0.0.1:" + std::to_string(server.Port()) +
                     "/api.php, forms appended to " + options->outFile);
    server.Run();
    tavik::Log::Info("[devserver] stopped after " + std::to_string(server.FormsWritten()) +
                     " forms");
    return 0;
}
