#include "app/Application.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <string>

#include "app/HeadlessLoop.h"
#include "app/InputScript.h"
#include "app/MemoryReserve.h"
#include "app/Session.h"
#include "runtime/core/Log.h"
#include "runtime/data/DataError.h"

namespace app {

int ReportingFailures(const std::function<int()>& part, const std::string& doing) {
    try {
        return part();
    } catch (const rt::DataError& error) {
        for (const rt::DataProblem& problem : error.problems) rt::LogError(problem.ToString());
        return 1;
    } catch (const std::runtime_error& error) {
        rt::LogError(error.what());
        return 1;
    } catch (const std::bad_alloc&) {
        rt::LogError(std::string("out of memory while ") + doing);
        return 1;
    } catch (const std::exception& error) {
        // A library's refusal (an invalid argument, a length past its limit) is a fault of
        // the run, not a reason to abort.
        rt::LogError(std::string("while ") + doing + ": " + error.what());
        return 1;
    }
}

int Run(const Options& options, const GameEntry& game, const WindowLoop& windowLoop) {
    if (options.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    const char* doing = options.checkData  ? "checking the data"
                        : options.headless ? "running the game headless"
                                           : "running the game in a window";
    return ReportingFailures(
        [&] {
            Session session(options, game);
            if (options.checkData) return session.CheckData();
            return options.headless ? RunHeadless(session, options)
                                    : windowLoop(session, options, game);
        },
        doing);
}

int WithCommandLine(const std::vector<std::string>& args, const GameEntry& game,
                    const std::function<int(const Options&)>& run) {
    rt::SetLogName(game.name);
    // A reader gone from a pipe the game writes to (the dump on stdout, a WAV) is a write
    // that fails, reported and ending the run with 1, not a signal that ends it unheard.
    std::signal(SIGPIPE, SIG_IGN);
    HoldMemoryInReserve();
    try {
        return run(ParseCommandLine(args));
    } catch (const CommandLineError& error) {
        rt::LogError(error.what());
        std::fputs("run with --help for the options\n", stderr);
        return 2;
    }
}

int RunMain(const std::vector<std::string>& args, const GameEntry& game,
            const WindowLoop& windowLoop) {
    return WithCommandLine(args, game,
                           [&](const Options& options) { return Run(options, game, windowLoop); });
}

}  // namespace app
