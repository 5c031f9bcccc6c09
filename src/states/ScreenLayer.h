#pragma once

#include "Utils.h"
#include "platform/display/Container.h"

/// A layer in logical pixels. It puts itself on the root display, in front of whatever was built before it.
class ScreenLayer : public platform::Container {
public:
    ScreenLayer() {
        setScale(Utils::GFX_SCALE);
        Utils::rootMovie->addChild(*this);
    }
};
