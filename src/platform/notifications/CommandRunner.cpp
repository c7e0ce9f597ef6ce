/*
 * Starts a child process with posix_spawnp, gathers its stdout and stderr through one pipe, then
 * waits for its exit status. The call blocks until the pipe's write ends are closed and the child
 * has ended.
 */
#include "platform/notifications/CommandRunner.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// Declared outside the namespace so that it names the C library's variable.
extern char** environ;

namespace qv {

namespace {

std::string ReadAll(int descriptor) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(descriptor, buffer, sizeof buffer);
        if (count > 0) {
            text.append(buffer, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            return text;
        }
    }
}

int WaitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    // An exit code of 3 gives 3; a child ended by a signal has no exit code and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

CommandResult RunProgram(const std::vector<std::string>& arguments) {
    CommandResult result;
    if (arguments.empty()) return result;
    int pipeEnds[2];
    // Close-on-exec keeps the pipe's own descriptors out of the program; the copies dup2 makes
    // below lack the flag and stay open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        result.output = std::string("no pipe: ") + std::strerror(errno);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent held this end open, ReadAll would never see the end of the output.
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        // posix_spawnp returns its error number instead of setting errno.
        result.output = arguments[0] + ": " + std::strerror(spawned);
        return result;
    }
    // Reading comes before waiting, as a child that fills the pipe would otherwise block and never
    // exit.
    result.output = ReadAll(pipeEnds[0]);
    close(pipeEnds[0]);
    result.status = WaitFor(child);
    return result;
}

}  // namespace qv
