#pragma once

#include "game_utils/StateMachine.h"
#include "levels/cameras/ScreenCamera.h"

class Level;

/// The level's camera. It rests on the playing area while the hero is inside it and follows the hero outside it;
/// in big levels it always follows.
class GameCamera : public ScreenCamera {
public:
    static constexpr State IS_CENTERED_ON_MAP_STATE{"IS_CENTERED_ON_MAP_STATE"};
    static constexpr State IS_MOVING_TO_HERO_STATE{"IS_MOVING_TO_HERO_STATE"};
    static constexpr State IS_CENTERED_ON_HERO_STATE{"IS_CENTERED_ON_HERO_STATE"};
    static constexpr State IS_MOVING_TO_MAP_STATE{"IS_MOVING_TO_MAP_STATE"};
    /// A move to the hero that its return to the playing area does not cut short.
    static constexpr State IS_CENTERING_ON_HERO_STATE{"IS_CENTERING_ON_HERO_STATE"};

    explicit GameCamera(Level& level);

    void init();
    void update();
    void setCenteredOnHero();
    bool isCenteredOnMap() const;

    /// Shakes the view by `power` pixels, which start to die away once `time` frames have passed.
    void shake(double power = 6, int time = -1);
    /// Shakes along one axis only, towards the given side first.
    void horShake(double power = 6, bool leftSide = true);
    void verShake(double power = 6, bool topSide = true);

    StateMachine stateMachine;
    /// The range in which the view stays.
    double LEFT_MARGIN = 0;
    double RIGHT_MARGIN = 0;
    double TOP_MARGIN = 0;
    double BOTTOM_MARGIN = 0;

private:
    enum class Shake { kNone, kRandom, kHorizontal, kVertical };

    platform::Point heroPoint() const;
    platform::Point mapPoint() const;
    void placeAt(platform::Point corner);
    void startMove();
    void easeTo(platform::Point target);
    void follow();
    void startShake(Shake kind, double power, int time);
    void updateShake();

    Level& level_;
    platform::Point moveStart_{};
    double moveSeconds_ = 0;
    Shake shake_ = Shake::kNone;
    double shakePower = 0;
    int quakeTime = 0;
};
