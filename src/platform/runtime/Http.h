#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/Bitmap.h"

namespace platform {

/// Fetches from the web without ever waiting for it. Only http and https are spoken, also after redirects (at most 5);
/// certificates are verified, and a request gets 10 s.
///
/// Answers come from `poll`, never from the call that asks. An empty answer stands for every kind of failure.
class Http {
public:
    Http();
    ~Http();

    void get(const std::string& address, std::size_t maxBytes, std::function<void(std::optional<std::string>)> answer);
    /// A PNG or JPEG of at most 4 MiB and 2048 pixels a side.
    void getPicture(const std::string& address, std::function<void(std::optional<Bitmap>)> answer);

    /// Moves the requests on and delivers the answers that are ready. Called between frames.
    void poll();
    bool isBusy() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;  ///< Made by the first request.
};

/// What `getPicture` makes of the bytes that came: nothing for a picture that is broken, empty or too large.
std::optional<Bitmap> decodeIfModest(const std::optional<std::string>& bytes);

}  // namespace platform
