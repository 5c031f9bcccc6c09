#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "Main.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Window.h"
#include "states/Screen.h"

// The game in its real window, for bench/window. It writes one line to standard output for every frame that it runs:
// the frame's number, its start in microseconds of the steady clock, and the screen. With --floor first, the game runs
// as ever but its first picture is all that it draws, presented again in every frame: the least that its window can
// cost.
int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    const bool floor = argc > 1 && std::string_view(argv[1]) == "--floor";
    if (floor) arguments.erase(arguments.begin() + 1);
    const platform::Options defaults{.width = 0, .height = 0, .headless = false};
    return platform::runProgram(
        static_cast<int>(arguments.size()), arguments.data(), "Tumblewick, timed.", defaults,
        [floor](platform::Options options) {
            platform::Window window("Tumblewick", options);
            platform::Runtime runtime(options);
            Main application(runtime);
            const auto listener = runtime.enterFrame.connect([&runtime, &application] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                const std::string line =
                    std::to_string(runtime.frameCount()) + " " +
                    std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) + " " +
                    std::string(nameOf(application.game().screen().kind)) + "\n";
                if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) runtime.quit();
            });
            window.run(runtime,
                       floor ? platform::Window::Showing::FirstPictureAgain : platform::Window::Showing::Changes);
        });
}
