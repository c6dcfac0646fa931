// Runs the zebmap command line in the test's own process and keeps what it printed; or, for a
// command that could hang or eat memory, in a child process that is stopped when it does.
#pragma once
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "zebmapcommand.h"

namespace zeb::test {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

inline CommandRun zebmap(std::vector<std::string> args) {
    std::ostringstream out, err;
    int status = runZebmap(args, out, err);
    return {status, out.str(), err.str()};
}

namespace detail {
inline std::string readAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, file)) text.append(buffer, n);
    std::fclose(file);
    return text;
}
}  // namespace detail

// The status of a child whose zebmap threw.
inline constexpr int kUncaughtException = 125;

// zebmap in a forked child: killed when it has not ended within `limit`, and given 1 GiB of memory
// at most. A child that did not exit by itself gives status -1 and says why on `err`.
inline CommandRun zebmapInChild(std::vector<std::string> args, std::chrono::seconds limit = std::chrono::seconds(5)) {
    std::FILE* outFile = std::tmpfile();
    std::FILE* errFile = std::tmpfile();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit memory{1ul << 30, 1ul << 30};
        setrlimit(RLIMIT_DATA, &memory);
        // Nothing may leave the child but its exit: an exception would go on to run the parent's tests.
        std::ostringstream out, err;
        int status = kUncaughtException;
        try {
            status = runZebmap(args, out, err);
        } catch (const std::exception& e) {
            err << "[uncaught exception: " << e.what() << "]";
        } catch (...) {
            err << "[uncaught exception]";
        }
        std::fwrite(out.str().data(), 1, out.str().size(), outFile);
        std::fwrite(err.str().data(), 1, err.str().size(), errFile);
        std::fflush(nullptr);
        _exit(status);
    }
    int waited = 0;
    bool ended = false;
    const auto until = std::chrono::steady_clock::now() + limit;
    while (pid > 0 && !(ended = waitpid(pid, &waited, WNOHANG) == pid) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (pid > 0 && !ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &waited, 0);
    }
    CommandRun run{-1, detail::readAll(outFile), detail::readAll(errFile)};
    if (!ended) run.err += "[did not end within " + std::to_string(limit.count()) + " s]";
    else if (WIFEXITED(waited)) run.status = WEXITSTATUS(waited);
    else run.err += "[ended by signal " + std::to_string(WTERMSIG(waited)) + "]";
    return run;
}

}  // namespace zeb::test
