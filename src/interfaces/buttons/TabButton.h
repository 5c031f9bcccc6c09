#pragma once

#include <string>
#include <string_view>

#include "platform/display/Button.h"
#include "platform/display/RenderTexture.h"

/// A wide button on the screen's bottom edge. Both its looks are composed to size from six frame pieces and an icon.
class TabButton : public platform::Button {
public:
    /// The colour is "yellow", "green" or "blue".
    TabButton(std::string_view icon, int tabWidth, int tabHeight, std::string_view colorWord = "yellow");

    const int WIDTH;
    const int HEIGHT;

    /// Composes the looks again, a little while after the renderer was reset.
    void update();

private:
    static constexpr int UNIT = 8;  ///< The side of a frame piece.
    static constexpr int DOUBLE_UNIT = 2 * UNIT;

    void composeLooks();
    void compose(platform::RenderTexture& look, const std::string& suffix) const;
    void restore();

    std::string iconString;
    std::string color;
    platform::RenderTexture upTexture;
    platform::RenderTexture downTexture;
    bool REDRAW_FLAG = false;
    int redraw_delay = -1;
};
