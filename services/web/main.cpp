/*
 * Starts the service from its command line and environment and runs it until a signal arrives or
 * the server ends. Serve blocks the stop signals, loads the data files, opens both stores, binds
 * the port and then serves on the main thread while a second thread waits for a signal. Exceptions
 * thrown during start-up reach main, which prints them and returns 1.
 */
#include <pthread.h>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "web/CountryBorders.h"
#include "web/DailyTasks.h"
#include "web/ScoreStore.h"
#include "web/ServiceSettings.h"
#include "web/WebService.h"
#include "web/social/SocialProvider.h"
#include "web/social/SocialStore.h"

namespace {

using qv::web::ServiceSettings;

// SIGTERM and SIGINT are taken by one thread that asks the server to stop, so requests under way finish.
class ShutdownSignals {
public:
    ShutdownSignals() {
        sigemptyset(&signals_);
        sigaddset(&signals_, SIGTERM);
        sigaddset(&signals_, SIGINT);
        // The mask is inherited by threads created later, and sigwait needs its signals blocked;
        // in a thread that left them open, SIGTERM would end the process at once.
        pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
    }

    std::thread StopOnSignal(qv::web::WebService& service) {
        // The thread refers to both this object and the service, so it must be joined before
        // either goes.
        return std::thread([this, &service] {
            int signal = 0;
            sigwait(&signals_, &signal);
            std::fprintf(stderr, "quorvex-service: signal %d, stopping\n", signal);
            service.Stop();
        });
    }

    // Wakes the waiting thread when the server ended on its own.
    static void Release() { kill(getpid(), SIGTERM); }

private:
    sigset_t signals_{};
};

int Serve(const ServiceSettings& settings) {
    // Before any thread starts, so that every thread inherits the blocked signals.
    ShutdownSignals signals;
    const qv::web::DailyTasks tasks = qv::web::DailyTasks::Load(settings.tasksFile);
    const qv::web::CountryBorders borders = qv::web::CountryBorders::Load(settings.bordersFile);
    const bool postgres = qv::web::IsPostgresConnectionString(settings.database);
    const std::unique_ptr<qv::web::ScoreStore> store = qv::web::OpenScoreStore(settings.database, settings.threads);
    const std::unique_ptr<qv::web::SocialStore> social = qv::web::OpenSocialStore(settings.database, settings.threads);
    qv::web::WebService service(settings, *store, tasks, borders, stderr);
    qv::web::SocialProvider provider(*social, settings);
    // Routes have to be in the router before Bind.
    provider.AddRoutes(service);
    const int port = service.Bind();
    provider.Listening(settings.address, port);
    // Written after Bind, so it holds the port really in use even when the settings ask for port
    // 0, and its appearance means the socket is bound.
    if (!settings.portFile.empty()) std::ofstream(settings.portFile) << port << '\n';
    std::fprintf(stderr, "quorvex-service: listening on %s:%d, %s storage, %zu countries\n", settings.address.c_str(),
                 port, postgres ? "PostgreSQL" : "SQLite", borders.CountryCount());
    std::thread stopper = signals.StopOnSignal(service);
    service.Run();
    // If a signal already ended the wait, this second SIGTERM just stays pending, because it is
    // still blocked in every thread that inherited the mask.
    ShutdownSignals::Release();
    stopper.join();
    std::fprintf(stderr, "quorvex-service: stopped\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    bool help = false;
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const std::optional<ServiceSettings> settings =
        ServiceSettings::Parse(arguments, ServiceSettings::ProcessEnvironment(), error, help);
    // Checked before the settings, so asking for help succeeds even when parsing gave none.
    if (help) {
        std::cout << ServiceSettings::Usage();
        return 0;
    }
    if (!settings) {
        std::cerr << "quorvex-service: " << error << "\n" << ServiceSettings::Usage();
        // Status 2 marks a bad command line or environment, 1 a failure while starting or running.
        return 2;
    }
    try {
        return Serve(*settings);
    } catch (const std::exception& failure) {
        std::cerr << "quorvex-service: " << failure.what() << "\n";
        return 1;
    }
}
