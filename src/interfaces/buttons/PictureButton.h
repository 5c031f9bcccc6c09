#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "interfaces/HudPictures.h"
#include "platform/display/Button.h"

/// A button whose HUD pictures are named by a prefix and 1 (raised) or 2 (pressed).
class PictureButton : public platform::Button {
public:
    PictureButton(std::string_view prefix, std::string_view buttonName, std::function<void()> onPress)
        : Button(hudPicture(std::string(prefix) + "1"), hudPicture(std::string(prefix) + "2")) {
        name = buttonName;
        onTriggered = [press = std::move(onPress)](Button&) { press(); };
    }
};
