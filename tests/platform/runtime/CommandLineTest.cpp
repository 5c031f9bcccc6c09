#include "platform/runtime/CommandLine.h"

#include <gmock/gmock.h>

namespace {

/// The exit code, and the service address that the program was started with, if it was.
std::pair<int, std::string> runWithServiceUrl(const std::string& url) {
    const std::vector<const char*> argv{"tumblewick", "--service-url", url.c_str()};
    std::string started = "(not started)";
    const int code = platform::runProgram(static_cast<int>(argv.size()), argv.data(), "", {},
                                          [&](const platform::Options& options) { started = options.serviceUrl; });
    return {code, started};
}

TEST(CommandLine, TakesAServiceAddressWithAnyPortOfTheRange) {
    for (const std::string url : {"http://example.test", "https://example.test:1/feed", "http://example.test:65535",
                                  "http://[::1]:8080/x", "http://example.test/a@b", ""}) {
        EXPECT_EQ(runWithServiceUrl(url), std::pair(0, url));
    }
}

// Sent with every request, a password would travel in the clear; a port out of range reaches some other one.
TEST(CommandLine, RefusesAServiceAddressWithAPasswordOrAPortOutOfRange) {
    const std::vector<std::pair<std::string, std::string>> refused{
        {"http://player:secret@example.test", "user name or password"},
        {"https://player@example.test:443/", "user name or password"},
        {"http://example.test:0", "port from 1 to 65535"},
        {"http://example.test:65536/feed", "port from 1 to 65535"},
        {"http://example.test:99999999999", "port from 1 to 65535"},
        {"http://example.test:-1", "port from 1 to 65535"},
        {"http://example.test:", "port from 1 to 65535"},
        {"http://[::1]:70000", "port from 1 to 65535"},
        {"http://[::1:80", "bracket"},
    };
    for (const auto& [url, why] : refused) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(runWithServiceUrl(url), std::pair(2, std::string("(not started)"))) << url;
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_THAT(said, testing::HasSubstr(why)) << url;
        EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
    }
}

}  // namespace
