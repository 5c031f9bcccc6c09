#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

/// One run of the real game without a window, with a finger to play it. Tools and tests build on it.
class Session {
public:
    struct Sound {
        std::int64_t frame;
        std::string name;
    };

    /// Without a seed it takes 1, and without a data folder a new temporary one.
    explicit Session(platform::Options options = {});

    platform::Runtime& runtime() { return *runtime_; }
    Game& game() { return main_->game(); }
    ScreenKind screen() { return game().screen().kind; }
    std::int64_t frame() const { return runtime_->frameCount(); }

    void wait(int frames);
    /// Runs frames until the condition holds. False when it still does not after `limit` of them.
    bool waitUntil(const std::function<bool()>& condition, int limit = 2000);

    /// The finger, in window pixels.
    void down(double x, double y);
    void move(double x, double y);
    void up();
    /// Down and up again, with no frame between.
    void tap(double x, double y);
    /// Presses and releases a key.
    void press(platform::Key key);
    void back() { press(platform::Key::Back); }
    void background() { runtime_->setActive(false); }
    void foreground() { runtime_->setActive(true); }

    /// Ends the application and starts it again on the same data folder.
    void relaunch();

    platform::Bitmap shot() const;
    const std::vector<Sound>& sounds() const { return sounds_; }
    /// The effects that started since the last call.
    std::vector<Sound> takeSounds() { return std::exchange(sounds_, {}); }

private:
    std::optional<platform::TemporaryFolder> temporaryData_;
    platform::Options options_;
    std::vector<Sound> sounds_;
    platform::Connection soundListener_;
    std::unique_ptr<platform::Runtime> runtime_;
    std::unique_ptr<Main> main_;
    platform::Point finger_;
};
