#include "platform/links/UrlOpener.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <system_error>
#include <thread>

#include "platform/WebUrl.h"
#include "runtime/core/Log.h"

extern char** environ;

namespace rt {
namespace {

// Starts `xdg-open url` with the game's stdin and stdout kept from it: the state dump may
// be writing to stdout. Returns the child, or -1 with `error` set.
pid_t SpawnOpener(const std::string& url, int& error) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    // The browser starts with no signals blocked and the default SIGPIPE, whatever the game
    // has set for its own threads.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = -1;
    error = posix_spawnp(&child, program.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0 ? child : -1;
}

}  // namespace

bool OpenUrl(std::string_view url) {
    if (const std::string problem = WebUrlProblem(url); !problem.empty()) {
        LogWarning("refused to open the link " + Quoted(url) + ": " + problem);
        return false;
    }
    int error = 0;
    const pid_t child = SpawnOpener(std::string(url), error);
    if (child < 0) {
        LogWarning("cannot open the link " + Quoted(url) + ": xdg-open did not start (" +
                   std::strerror(error) + ")");
        return false;
    }
    // xdg-open may stay as long as the browser it starts, so it is waited for on a thread
    // of its own rather than by the frame loop.
    try {
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    } catch (const std::system_error& failure) {
        LogWarning(std::string("cannot wait for xdg-open in the background: ") + failure.what());
    }
    return true;
}

}  // namespace rt
