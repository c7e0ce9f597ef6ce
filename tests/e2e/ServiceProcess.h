#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

extern char** environ;

namespace qv::testing {

// Starts the program with its standard error in the log; the process id, or 0 when it could not start.
inline pid_t SpawnLogged(std::vector<std::string> arguments, const std::filesystem::path& log) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed != 0 ? 0 : pid;
}

// Waits for the port the program writes once it listens; empty when it did not within a minute or ended.
inline std::string WaitPort(pid_t pid, const std::filesystem::path& portFile) {
    for (int tries = 0; pid != 0 && tries < 600; ++tries) {
        std::string port;
        std::ifstream{portFile} >> port;
        if (!port.empty()) return port;
        if (waitpid(pid, nullptr, WNOHANG) != 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return {};
}

// quorvex-service as its own process on a free loopback port, on the given storage; stopped by SIGTERM.
class ServiceProcess {
public:
    ServiceProcess(const std::filesystem::path& folder, const std::string& database,
                   const std::vector<std::string>& moreArguments = {})
        : portFile_(folder / "port") {
        std::filesystem::remove(portFile_);
        std::vector<std::string> arguments{QV_SERVICE_BINARY,
                                           "--address",
                                           "127.0.0.1",
                                           "--port",
                                           "0",
                                           "--port-file",
                                           portFile_.string(),
                                           "--database",
                                           database,
                                           "--tasks",
                                           std::string(QV_SOURCE_DIR) + "/assets/service/missions.json"};
        arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
        pid_ = SpawnLogged(std::move(arguments), folder / "service.log");
    }
    ~ServiceProcess() {
        if (pid_ == 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    ServiceProcess(const ServiceProcess&) = delete;
    ServiceProcess& operator=(const ServiceProcess&) = delete;

    // The base address once it listens, or empty when it did not start within a minute.
    std::string WaitUrl() const {
        const std::string port = WaitPort(pid_, portFile_);
        return port.empty() ? std::string() : "http://127.0.0.1:" + port + "/";
    }

private:
    std::filesystem::path portFile_;
    pid_t pid_ = 0;
};

// A quorvex-rooms node of its own on a free loopback port; stopped by SIGTERM.
class RoomsProcess {
public:
    explicit RoomsProcess(const std::filesystem::path& folder) : portFile_(folder / "rooms-port") {
        std::filesystem::remove(portFile_);
        pid_ =
            SpawnLogged({QV_ROOMS_BINARY, "--address", "127.0.0.1", "--port", "0", "--port-file", portFile_.string()},
                        folder / "rooms.log");
    }
    ~RoomsProcess() {
        if (pid_ == 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    RoomsProcess(const RoomsProcess&) = delete;
    RoomsProcess& operator=(const RoomsProcess&) = delete;

    // host:port once it listens, or empty.
    std::string WaitAddress() const {
        const std::string port = WaitPort(pid_, portFile_);
        return port.empty() ? std::string() : "127.0.0.1:" + port;
    }

private:
    std::filesystem::path portFile_;
    pid_t pid_ = 0;
};

}  // namespace qv::testing
