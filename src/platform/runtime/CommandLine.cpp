/*
 * Declares the options, parses the arguments into one `Options` object and hands it to the
 * program, turning whatever is thrown into an exit code. Values are checked during the parse, so
 * the program does not start when one is refused.
 */
#include "platform/runtime/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>

#include "platform/runtime/Files.h"
#include "platform/runtime/Links.h"

namespace platform {
namespace {

constexpr int kMinWidth = 168;
constexpr int kMinHeight = 300;
constexpr int kMaxSide = 8192;
constexpr int kUsageError = 2;
constexpr int kMaxPort = 65535;

// `from_chars` stops at the first character that does not fit, so the end is compared too: "540px"
// fails, as do an empty text and a number too large for an int.
bool readWhole(std::string_view text, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

void readSize(std::string_view text, Options& options) {
    // Splits at the first x; in "540x960x2" the second part is then "960x2", which `readWhole`
    // refuses.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos || !readWhole(text.substr(0, cross), options.width) ||
        !readWhole(text.substr(cross + 1), options.height)) {
        throw CLI::ValidationError("--size", "expected a width and a height, such as 540x960");
    }
    if (options.width < kMinWidth || options.height < kMinHeight ||
        std::max(options.width, options.height) > kMaxSide) {
        throw CLI::ValidationError("--size", "must be at least 168x300 and at most 8192x8192");
    }
}

// Follows the convention of CLI11's checks: an empty answer accepts the value, and any other text
// is the complaint. An empty address is accepted.
std::string checkServiceUrl(const std::string& url) {
    if (url.empty()) return "";
    if (!isWebAddress(url)) return "must be an http:// or https:// address";
    const std::string_view rest = std::string_view(url).substr(url.find("//") + 2);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Sent with every request, a password would travel in the clear and show in every log.
    if (authority.find('@') != std::string_view::npos) return "must not hold a user name or password";
    // Skips the colons inside a bracketed address: in "[::1]:8080" the host ends at 5, where the
    // port's colon is found. If the bracket is never closed, `npos` + 1 wraps to 0, which the next
    // line catches.
    const std::size_t hostEnd = authority.starts_with('[') ? authority.find(']') + 1 : 0;
    if (hostEnd == 0 && authority.starts_with('[')) return "must close the bracket around its address";
    const std::size_t colon = authority.find(':', hostEnd);
    if (colon == std::string_view::npos) return "";
    int port = 0;
    // A colon with nothing after it is refused too, as `readWhole` fails on empty text.
    if (!readWhole(authority.substr(colon + 1), port) || port < 1 || port > kMaxPort) {
        return "must have a port from 1 to 65535";
    }
    return "";
}

}  // namespace

int runProgram(int argc, const char* const* argv, const std::string& description, Options defaults,
               const std::function<void(Options)>& program) {
    Options options = std::move(defaults);
    // Replaces whatever address `defaults` carried.
    options.serviceUrl = DEFAULT_SERVICE_URL;

    CLI::App app(description);
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(text, options); }, "The window, at least 168x300")
        ->type_name("WxH");
    app.add_option("--data", options.dataFolder, "Where progress is kept")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "must name a folder" : ""; });
    app.add_option("--service-url", options.serviceUrl, "Scheme and host of the maker's web service")
        ->type_name("URL")
        ->check(checkServiceUrl);
    // Elsewhere `--seed` is not declared, so giving it is a usage error.
    if (options.headless) app.add_option("--seed", options.seed, "The seed of all chance")->type_name("N");

    try {
        app.parse(argc, argv);
        // Runs inside the `try`, so that an exception from the program itself also ends as one
        // logged line and a failure code.
        program(std::move(options));
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception as well. `Success` derives from `ParseError`,
        // so it has to be caught first, or help would count as a usage error.
        return app.exit(help);
    } catch (const CLI::ParseError& error) {
        logLine(std::string(error.what()) + " (see --help)");
        return kUsageError;
    } catch (const std::exception& error) {
        logLine(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace platform
