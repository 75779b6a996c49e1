#include "app/Application.h"

#include <cstdio>

#include "app/DesktopLoop.h"
#include "app/HeadlessLoop.h"
#include "app/InputScript.h"
#include "app/Session.h"
#include "app/WebLoop.h"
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

int Run(const Options& options, const GameEntry& game) {
    if (options.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
#ifdef __EMSCRIPTEN__
    // The browser calls the frames once main has returned: the web loop keeps the run.
    return ReportingFailures([&] { return RunWeb(options, game); });
#else
    return ReportingFailures([&] {
        Session session(options, game);
        if (options.checkData) return session.CheckData();
        return options.headless ? RunHeadless(session, options) : RunDesktop(session, options);
    });
#endif
}

int RunMain(const std::vector<std::string>& args, const GameEntry& game) {
    try {
        return Run(ParseCommandLine(args), game);
    } catch (const CommandLineError& error) {
        rt::LogError(error.what());
        std::fputs("run with --help for the options\n", stderr);
        return 2;
    }
}

}  // namespace app
