// Starting a program as a process of its own, for the tests that need another process: an editor
// to kill, a run as another user.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace zeb::test {

// Where the program's standard output goes: nowhere, or with its standard error into the file.
enum class StandardOutput { Discarded, WithErrors };

// Starts `arguments[0]` (looked for in PATH when it names no folder) with `extraEnvironment` before
// the test's own variables; its standard error goes to `errorFile`. The process id, or -1.
inline pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& extraEnvironment,
                   const std::filesystem::path& errorFile, StandardOutput output = StandardOutput::Discarded) {
    std::vector<std::string> environment(extraEnvironment);
    for (char** e = environ; *e; ++e) environment.emplace_back(*e);
    std::vector<char*> argv, envp;
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output == StandardOutput::WithErrors) posix_spawn_file_actions_adddup2(&actions, 2, 1);
    else posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

}  // namespace zeb::test
