#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Options.h"

namespace platform {

/// Reads the command line into a copy of `defaults` and runs the program with it. Answers the exit code: a bad option
/// or an exception is one line on stderr and a code other than 0. Programs without a window also take `--seed`.
int runProgram(int argc, const char* const* argv, const std::string& description, Options defaults,
               const std::function<void(Options)>& program);

}  // namespace platform
