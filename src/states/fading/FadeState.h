#pragma once

#include <string_view>

#include "platform/display/Container.h"
#include "platform/display/Image.h"
#include "states/IState.h"

/// What sets one fade apart from another. Times are in frames.
struct FadeStyle {
    std::string_view picture;
    int riseStepFrames;
    int holdFrames;
    int fadeStepFrames;
};

inline constexpr FadeStyle WhiteFadeState{"whiteQuad", 4, 2, 3};
inline constexpr FadeStyle LogoFadeState{"logoQuad", 4, 2, 3};
inline constexpr FadeStyle BlackFadeState{"blackQuad", 4, 2, 3};
inline constexpr FadeStyle SlowWhiteFadeState{"whiteQuad", 7, 30, 7};

/// The overlay of one screen change: it rises to full cover over the old screen and fades away over the new one.
/// For as long as it lives it keeps touches from the buttons beneath it.
class FadeState final : public IState {
public:
    explicit FadeState(const FadeStyle& style);

    /// Called once for the rise and again for the fade.
    void enterState(Game& game) override;
    void updateState(Game& game) override;
    /// Covers the logical screen as it is now.
    void fit();

    double alpha() const { return fader.alpha(); }
    bool hasFadedAway() const { return fadedAway_; }

private:
    bool stepIsDue(int stepFrames);

    FadeStyle style_;
    platform::Container container;
    platform::Image fader;
    int delayCounter = 0;
    int alphaCounter = 0;
    bool fadedAway_ = false;
};
