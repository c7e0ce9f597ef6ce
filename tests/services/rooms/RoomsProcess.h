#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/TempDirectory.h"

extern char** environ;

namespace qv::rooms::test {

// A quorvex-rooms node as its own process on a free loopback port, with the flags a test adds; its log is
// kept for the test to read. Stopped by SIGTERM.
class RoomsProcess {
public:
    explicit RoomsProcess(std::vector<std::string> flags = {}) {
        std::vector<std::string> arguments{QV_ROOMS_BINARY, "--address",        "127.0.0.1", "--port", "0",
                                           "--port-file",   PortFile().string()};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, LogFile().c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        address_ = WaitAddress();
    }
    ~RoomsProcess() { Stop(); }
    RoomsProcess(const RoomsProcess&) = delete;
    RoomsProcess& operator=(const RoomsProcess&) = delete;

    // Resident memory in KiB, from /proc; 0 when it is not running.
    long ResidentKiB() const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; pid_ != 0 && std::getline(status, line);) {
            if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
        }
        return 0;
    }
    // "127.0.0.1:PORT", or empty when the node did not start.
    const std::string& Address() const { return address_; }
    std::string Log() const {
        std::ostringstream text;
        text << std::ifstream(LogFile()).rdbuf();
        return text.str();
    }
    // SIGTERM, then the exit status (-1 when it was not running).
    int Stop() {
        if (pid_ == 0) return -1;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    // A node that dies: no goodbye to anyone.
    void Kill() {
        if (pid_ == 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

private:
    std::filesystem::path PortFile() const { return folder_.Path() / "port"; }
    std::filesystem::path LogFile() const { return folder_.Path() / "rooms.log"; }
    std::string WaitAddress() const {
        for (int tries = 0; pid_ != 0 && tries < 600; ++tries) {
            std::string port;
            std::ifstream{PortFile()} >> port;
            if (!port.empty()) return "127.0.0.1:" + port;
            if (waitpid(pid_, nullptr, WNOHANG) != 0) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return {};
    }

    const qv::test::TempDirectory folder_;
    pid_t pid_ = 0;
    std::string address_;
};

}  // namespace qv::rooms::test
