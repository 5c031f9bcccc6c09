#pragma once

#include "levels/backgrounds/elements/BackgroundElement.h"

/// A backdrop picture that sways gently from side to side.
class SwayingElement : public BackgroundElement {
public:
    /// The kinds differ only in where their sway starts.
    enum Kind {
        KomorebiElement,  ///< Sunlight through leaves: at random.
        WaveElement,      ///< A little after the wave built before it, so that a row of waves ripples.
    };

    SwayingElement(const platform::Marker& marker, std::string_view textureName, platform::Container& layer, Kind kind);

    void update() override;

private:
    double originalXPos;
    double phase;
};
