#pragma once

#include <memory>
#include <string>

#include "platform/runtime/Options.h"

namespace platform {

class Runtime;

/// The desktop's stand-in for a phone: the window is its screen, the mouse a finger, Escape the back key, and a
/// minimised or unfocused window is in the background.
class Window {
public:
    /// Where the options hold no size, gives them the largest whole multiple of 180x320 that fits the desktop.
    /// Throws std::runtime_error when there is no display.
    Window(const std::string& title, Options& options);
    ~Window();

    /// Shows the picture in the desktop's task bar and window list. A picture that cannot be read leaves none.
    void setIcon(const std::string& picturePath);

    /// Shows the runtime's stage and drives it at 60 frames a second, until it quits or the window is closed.
    void run(Runtime& runtime);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
