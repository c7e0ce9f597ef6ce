/*
 * Starts one room service process: it parses the settings, binds a node, announces the port and
 * serves until SIGTERM or SIGINT. The exit status is 0 after a normal stop or a help request, 2
 * for bad settings and 1 when an exception ends the service.
 */
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "rooms/RoomsNode.h"
#include "rooms/RoomsSettings.h"

namespace {

// A signal handler takes no context argument, so it reaches the node through this pointer.
qv::rooms::RoomsNode* runningNode = nullptr;

// Stop only sets an atomic flag, which is safe in a signal handler; the loop then closes the connections.
void StopOnSignal(int) {
    if (runningNode) runningNode->Stop();
}

int Serve(const qv::rooms::RoomsSettings& settings) {
    qv::rooms::RoomsNode node(settings, stderr);
    const int port = node.Bind();
    // The file is written after Bind, so the port in it is already listening. The temporary stream
    // closes at the end of the statement, which flushes the number before serving starts.
    if (!settings.portFile.empty()) std::ofstream(settings.portFile) << port << '\n';
    std::fprintf(stderr, "quorvex-rooms: listening on %s:%d (UDP), game version %s, %s\n", settings.address.c_str(),
                 port, settings.gameVersion.c_str(), settings.redis.empty() ? "one node" : "nodes sharing Redis");
    // Set before the handlers are installed, and cleared after Run while the node still exists, so
    // a late signal finds null and does nothing.
    runningNode = &node;
    std::signal(SIGTERM, StopOnSignal);
    std::signal(SIGINT, StopOnSignal);
    node.Run();
    runningNode = nullptr;
    std::fprintf(stderr, "quorvex-rooms: stopped\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    bool help = false;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<qv::rooms::RoomsSettings> settings =
        qv::rooms::RoomsSettings::Parse(arguments, qv::ProcessEnvironment(), error, help);
    if (help) {
        std::cout << qv::rooms::RoomsSettings::Usage();
        return 0;
    }
    if (!settings) {
        std::cerr << "quorvex-rooms: " << error << "\n" << qv::rooms::RoomsSettings::Usage();
        return 2;
    }
    try {
        return Serve(*settings);
    } catch (const std::exception& failure) {
        std::cerr << "quorvex-rooms: " << failure.what() << "\n";
        return 1;
    }
}
