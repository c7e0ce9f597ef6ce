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

// quorvex-service as its own process on a free loopback port, on the given storage; stopped by SIGTERM.
class ServiceProcess {
public:
    ServiceProcess(const std::filesystem::path& folder, const std::string& database,
                   const std::vector<std::string>& moreArguments = {})
        : portFile_(folder / "port") {
        std::filesystem::remove(portFile_);
        std::vector<std::string> arguments{QV_SERVICE_BINARY, "--address", "127.0.0.1", "--port", "0",
                                           "--port-file", portFile_.string(), "--database", database,
                                           "--tasks", std::string(QV_SOURCE_DIR) + "/assets/service/missions.json"};
        arguments.insert(arguments.end(), moreArguments.begin(), moreArguments.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, (folder / "service.log").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int failed = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failed != 0) pid_ = 0;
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
        for (int tries = 0; pid_ != 0 && tries < 600; ++tries) {
            std::string port;
            std::ifstream{portFile_} >> port;
            if (!port.empty()) return "http://127.0.0.1:" + port + "/";
            if (waitpid(pid_, nullptr, WNOHANG) != 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return {};
    }

private:
    std::filesystem::path portFile_;
    pid_t pid_ = 0;
};

}  // namespace qv::testing
