/*
 * Starts the program with its default options and hands `runProgram` the function that does the
 * work. Window, runtime and application are made in that order and destroyed in reverse, so the
 * application, which holds on to the runtime's services, goes first. `run` keeps all three alive
 * until it returns.
 */
#include "Main.h"
#include "platform/runtime/CommandLine.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Window.h"

int main(int argc, char** argv) {
    const platform::Options defaults{
        .width = 0, .height = 0, .dataFolder = platform::Storage::defaultFolder("tumblewick"), .headless = false};
    return platform::runProgram(argc, argv, "Tumblewick: help a snorvel push its food onto the blankets.", defaults,
                                [](platform::Options options) {
                                    platform::Window window("Tumblewick", options);
                                    window.setIcon(platform::assetPath("icons/tumblewick-64.png"));
                                    platform::Runtime runtime(options);
                                    const Main application(runtime);
                                    window.run(runtime);
                                });
}
