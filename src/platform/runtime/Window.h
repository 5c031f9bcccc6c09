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

    enum class Showing {
        Changes,  ///< A picture is drawn and presented in each frame that changes it.
        /// For measurements: the first picture is presented again in every frame, and nothing more is drawn. The
        /// least that the game's window can cost.
        FirstPictureAgain,
    };

    /// Shows the runtime's stage and drives it at 60 frames a second, until it quits or the window is closed.
    void run(Runtime& runtime, Showing showing = Showing::Changes);

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
