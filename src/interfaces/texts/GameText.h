#pragma once

#include <string_view>

#include "interfaces/texts/BitmapText.h"

/// One line of text, with its top left corner at the origin. `HEIGHT` is the font's, whatever the text.
class GameText : public BitmapText {
public:
    /// `icon` names a HUD picture to show before the text and, with `endIcon`, after it too.
    /// `shorter` sets the small dark font one pixel closer.
    explicit GameText(std::string_view text, Type font = TYPE_BIG, std::string_view icon = {}, bool endIcon = false,
                      bool shorter = false);

    void updateText(std::string_view text);
    /// Call once a frame for as long as the letters are to ripple.
    void updateWave();

    platform::Image* coinIcon = nullptr;
    platform::Image* coinEndIcon = nullptr;

private:
    static Metrics metricsOf(Type font, bool shorter);

    platform::Image& addIcon(std::string_view icon);

    double sin_counter = 0;
};
