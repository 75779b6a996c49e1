/*
 * Starts a program, waits for it to end and hands back its exit code and output. Output goes to
 * files in a TempFolder rather than through pipes, so a child that writes a lot cannot block on a
 * full pipe while the parent sits in waitpid. The files are read back before the folder is removed
 * on return.
 */
#include "GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

// POSIX leaves declaring this to the program.
extern char** environ;

namespace scenario {

ProcessResult RunProcess(const std::string& binary, const std::vector<std::string>& args,
                         const std::vector<std::string>& environment) {
    TempFolder outputs;
    const std::string outFile = (outputs.Path() / "out").string();
    const std::string errFile = (outputs.Path() / "err").string();

    std::vector<std::string> argvStrings = {binary};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    // These pointers refer into argvStrings, which must not change until the spawn; the array has
    // to end with a null.
    std::vector<char*> argv;
    for (std::string& a : argvStrings) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The given entries replace inherited ones of the same name.
    const auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    // Given entries are copied first, then the inherited ones whose name, the part before '=', was
    // not given.
    std::vector<std::string> envStrings = environment;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string inherited = *e;
        const bool replaced = std::any_of(
            environment.begin(), environment.end(),
            [&](const std::string& given) { return nameOf(given) == nameOf(inherited); });
        if (!replaced) envStrings.push_back(inherited);
    }
    std::vector<char*> envp;
    for (std::string& e : envStrings) envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    ProcessResult result;
    // If the spawn fails, exitCode keeps its initial -1.
    if (posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // Death by a signal is reported as shells do: signal 11 gives 139.
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.out = ReadFile(outFile);
    result.err = ReadFile(errFile);
    return result;
}

TempFolder::TempFolder() {
    std::random_device seed;
    // The process id helps keep test programs running in parallel apart.
    _path = std::filesystem::temp_directory_path() /
            ("stratoblast-test-" + std::to_string(seed()) + std::to_string(getpid()));
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = _path / name;
    // Lets `name` contain folders, as in "data/templates/Drop.json".
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is written out before
    // a process is given the path.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

std::string ReadFile(const std::filesystem::path& file) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

}  // namespace scenario
