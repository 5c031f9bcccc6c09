#pragma once

/// What the moving words of one dialog share, so that they move together.
class EffectClocks {
public:
    void advance();

    int anim_x = 0;  ///< The shake: -1, 0 or 1.
    int anim_y = 0;
    double wave_sin_counter = 0;
    int tick_since_complete = 0;  ///< Frames for which the dialog has waited with its paragraph complete.

private:
    void shakeAnew();

    int anim_counter1 = 0;
    double last_random_angle = 0;
};
