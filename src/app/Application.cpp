#include "app/Application.h"

#include <cstdio>

#include "app/HeadlessLoop.h"
#include "app/InputScript.h"
#include "app/Session.h"
#include "runtime/core/Log.h"
#include "runtime/data/DataError.h"

namespace app {

int ReportingFailures(const std::function<int()>& part) {
    try {
        return part();
    } catch (const rt::DataError& error) {
        for (const rt::DataProblem& problem : error.problems) rt::LogError(problem.ToString());
        return 1;
    } catch (const std::runtime_error& error) {
        rt::LogError(error.what());
        return 1;
    }
}

int Run(const Options& options, const GameEntry& game, const WindowLoop& windowLoop) {
    if (options.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    return ReportingFailures([&] {
        Session session(options, game);
        if (options.checkData) return session.CheckData();
        return options.headless ? RunHeadless(session, options)
                                : windowLoop(session, options, game);
    });
}

int WithCommandLine(const std::vector<std::string>& args, const GameEntry& game,
                    const std::function<int(const Options&)>& run) {
    rt::SetLogName(game.name);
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
