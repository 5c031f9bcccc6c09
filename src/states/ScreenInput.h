#pragma once

#include <functional>

#include "platform/Signal.h"

/// Listens for taps anywhere on the screen: a finger that lifts, and that did not go down on a button.
platform::Connection onScreenTap(std::function<void()> listener);
platform::Connection onBackKey(std::function<void()> listener);
