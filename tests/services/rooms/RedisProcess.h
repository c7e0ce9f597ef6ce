/*
 * Starts a private redis-server child for a test and stops it with the object's lifetime. The
 * constructor picks a port, spawns the server with its output discarded, and polls the port until
 * a connection succeeds. Callers check Ready() and then hand Url() to the processes that need the
 * store.
 */
#pragma once

#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace qv::rooms::test {

// A throwaway redis-server on a free loopback port, keeping nothing on disk.
class RedisProcess {
public:
    RedisProcess() : port_(FreePort()) {
        std::vector<std::string> arguments{"redis-server", "--port", std::to_string(port_), "--bind", "127.0.0.1",
                                           "--save",       "",       "--appendonly",        "no",     "--loglevel",
                                           "warning"};
        std::vector<char*> argv;
        // The pointers refer into the strings of `arguments`, so that vector must be complete
        // before this loop and outlive the spawn call.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // A pid of 0 marks a failed spawn: WaitListening then gives up at once and the destructor
        // has nothing to signal.
        if (posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
        posix_spawn_file_actions_destroy(&actions);
        ready_ = WaitListening();
    }
    ~RedisProcess() {
        if (pid_ == 0) return;
        kill(pid_, SIGTERM);
        // Reaps the child, so no zombie remains and the server has exited when the destructor
        // returns.
        waitpid(pid_, nullptr, 0);
    }
    RedisProcess(const RedisProcess&) = delete;
    RedisProcess& operator=(const RedisProcess&) = delete;

    bool Ready() const { return ready_; }
    std::string Url() const { return "redis://127.0.0.1:" + std::to_string(port_); }

private:
    // Binds to port 0, which makes the kernel choose a free port, and reads the choice back with
    // getsockname. The probe is closed so that the server can bind the same port. The result is in
    // host byte order.
    static int FreePort() {
        const int probe = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) std::abort();
        socklen_t length = sizeof address;
        getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
        close(probe);
        return ntohs(address.sin_port);
    }
    // Up to 200 tries with 25 ms between them give the server about 5 s to start listening.
    bool WaitListening() const {
        for (int tries = 0; pid_ != 0 && tries < 200; ++tries) {
            const int probe = socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<std::uint16_t>(port_));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            const bool up = connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            close(probe);
            if (up) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }

    int port_;
    pid_t pid_ = 0;
    bool ready_ = false;
};

}  // namespace qv::rooms::test
