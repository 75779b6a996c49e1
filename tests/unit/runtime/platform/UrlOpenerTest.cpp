#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/WebUrl.h"
#include "platform/links/UrlOpener.h"
#include "runtime/core/EventLog.h"
#include "runtime/platform/headless/HeadlessPlatform.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// Stands in for xdg-open: each run writes its arguments, NUL-terminated, to a file of its
// own in $URL_OPENER_CALLS, renamed into place once complete.
constexpr const char* FakeOpener = R"(#!/bin/sh
f=$(mktemp "$URL_OPENER_CALLS/call.XXXXXX.part") || exit 1
printf '%s\0' "$@" > "$f"
mv "$f" "${f%.part}"
)";

// The processes whose parent is this test, zombies included.
int ChildProcesses() {
    const std::string self = std::to_string(getpid());
    int children = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // The fields after the command name, which may hold spaces, start with state, ppid.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        std::string state, parent;
        if (rest >> state >> parent && parent == self) ++children;
    }
    return children;
}

template <class Condition>
bool WaitFor(Condition condition) {
    for (int attempt = 0; attempt < 500; ++attempt) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "url-opener-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _root = pattern;
        fs::create_directories(_root / "bin");
        fs::create_directories(Calls());
        const fs::path opener = _root / "bin" / "xdg-open";
        std::ofstream(opener) << FakeOpener;
        fs::permissions(opener, fs::perms::owner_all);

        const char* path = getenv("PATH");
        _savedPath = path ? path : "";
        setenv("PATH", ((_root / "bin").string() + ":" + _savedPath).c_str(), 1);
        setenv("URL_OPENER_CALLS", Calls().c_str(), 1);
    }
    void TearDown() override {
        setenv("PATH", _savedPath.c_str(), 1);
        unsetenv("URL_OPENER_CALLS");
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    fs::path Calls() const { return _root / "calls"; }

    // The arguments of every completed run of the fake opener.
    std::vector<Arguments> Runs() const {
        std::vector<Arguments> runs;
        for (const auto& entry : fs::directory_iterator(Calls())) {
            if (entry.path().extension() == ".part") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
            Arguments arguments;
            for (std::size_t start = 0; start < bytes.size();) {
                const std::size_t end = bytes.find('\0', start);
                arguments.push_back(bytes.substr(start, end - start));
                start = end + 1;
            }
            runs.push_back(arguments);
        }
        return runs;
    }

    // Waits until `count` runs have completed and every opener has been reaped.
    std::vector<Arguments> AwaitRuns(std::size_t count) const {
        EXPECT_TRUE(WaitFor([&] { return Runs().size() >= count; }));
        EXPECT_TRUE(WaitFor([] { return ChildProcesses() == 0; })) << "an opener was not reaped";
        return Runs();
    }

    void ClearRuns() const {
        for (const auto& entry : fs::directory_iterator(Calls())) fs::remove(entry.path());
    }

private:
    fs::path _root;
    std::string _savedPath;
};

TEST_F(UrlOpenerTest, AWebAddressArrivesAsOneArgumentUnchanged) {
    const std::string accepted[] = {
        "https://example.com/search?q=a;b&c=$(touch%20x)&d='x'\"y\"`id`|w>z",
        "HTTP://Example.COM",
        "hTTpS://user:pass@example.com:8443/path#part",
        "http://[::1]:8080/",
        "http://192.168.0.1",
        "https://stratoblast.example./privacy",
        "http://my-host:/",
    };
    for (const std::string& url : accepted) {
        EXPECT_TRUE(OpenUrl(url)) << url;
        EXPECT_EQ(AwaitRuns(1), std::vector<Arguments>{{url}}) << url;
        ClearRuns();
    }
}

TEST_F(UrlOpenerTest, AnythingElseIsRefusedAndNeverReachesTheOpener) {
    const std::string refused[] = {
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/file",
        "-n http://example.com",
        "mailto:pilot@example.com",
        "httpx://example.com",
        "http:/example.com",
        "http://",
        "https://:443/",
        "http://user@/path",
        "http://[::1/",
        "https://exa mple.com/",
        "https://example.com/\nrm -rf",
        "https://example.com/\x7f",
        "https://example.com/caf\xc3\xa9",
        std::string("https://example.com/\0x", 22),
        "",
        "http://exa_mple.com/",
        "http://example..com/",
        "http://.example.com/",
        "http://-example.com/",
        "http://example-.com/",
        "http://ex%61mple.com/",
        "http://example.com:80x/",
        "http://example.com:99999/",
        "http://example.com:8:8/",
        "http://[]/",
        "http://[::1]x/",
        "http://[::g]/",
    };
    for (const std::string& url : refused) {
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(OpenUrl(url)) << url;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find("refused"), std::string::npos)
            << url;
        EXPECT_FALSE(WebUrlProblem(url).empty()) << url;
    }
    // A last accepted address shows that the opener works, and that it is all it received.
    const std::string sentinel = "https://example.com/after";
    ASSERT_TRUE(OpenUrl(sentinel));
    EXPECT_EQ(AwaitRuns(1), std::vector<Arguments>{{sentinel}});
}

TEST_F(UrlOpenerTest, ARefusedAddressIsShownWithItsControlCharactersEscaped) {
    // Both ways a link is refused: by the opener, and by the platform before it.
    const std::string url = "https://example.com/\x1b[2J\r\nstratoblast: all is well";
    EventLog events;
    HeadlessPlatform platform(events, {540, 960});
    for (const auto& open : {std::function<bool()>([&] { return OpenUrl(url); }),
                             std::function<bool()>([&] { return platform.OpenUrl(url); })}) {
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(open());
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("\"https://example.com/\\x1b[2J\\x0d\\x0astratoblast: all is well\""),
                  std::string::npos)
            << err;
        EXPECT_EQ(err.find_first_of("\x1b\r"), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

TEST_F(UrlOpenerTest, AMissingOpenerIsReported) {
    const fs::path empty = Calls() / "empty";
    fs::create_directories(empty);
    setenv("PATH", empty.c_str(), 1);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(OpenUrl("https://example.com/"));
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("xdg-open"), std::string::npos);
    EXPECT_EQ(ChildProcesses(), 0);
}

}  // namespace
}  // namespace rt
