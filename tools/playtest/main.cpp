/*
 * Feeds standard input, line by line, to the interpreter and prints its answers. One session lives
 * through the whole run, so each command finds the game as the last one left it, and the run ends
 * with the input.
 */
#include <iostream>
#include <optional>

#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Files.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"

namespace {

constexpr const char* kDescription =
    R"(Runs Tumblewick without a window. Reads one command a line; answers each with a line of JSON.

  wait N                        run N frames
  down X Y, move X Y, up        the finger, in window pixels
  back, background, foreground  the back key and the application's notices
  level W L [FILE]              enter level L of world W, on the map FILE if given
  moves TEXT                    play by finger: l u r d go one tile, . rests
  shot FILE                     draw the current frame into a PNG
)";

}  // namespace

int main(int argc, char** argv) {
    return platform::runProgram(argc, argv, kDescription, {}, [](platform::Options options) {
        // A run is often ended by a kill, which would leave the folder behind.
        std::optional<platform::TemporaryFolder> data;
        if (options.dataFolder.empty()) {
            options.dataFolder = data.emplace(platform::TemporaryFolder::Removal::EvenIfKilled).path();
        }
        // Declared after the folder, so it is destroyed first, while its data is still there.
        Session session(std::move(options));
        // Flushing each answer lets a program at the other end of a pipe wait for it before
        // sending more.
        for (std::string line; std::getline(std::cin, line);) std::cout << interpret(session, line) << std::endl;
    });
}
