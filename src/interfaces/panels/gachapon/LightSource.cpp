/*
 * Draws a light as six rays of random angle and length, driven together through off, growing,
 * spinning and vanishing. start() and end() only request a change, while update() moves the rays
 * and completes the growing or vanishing once they all report that they are done. start() has a
 * rule only in the off state and end() only in the spinning state.
 */
#include "interfaces/panels/gachapon/LightSource.h"

#include <algorithm>

#include "game_utils/Numbers.h"
#include "levels/cameras/ScreenCamera.h"
#include "platform/runtime/Chance.h"

namespace {

constexpr Action ON_ACTION{"ON_ACTION"};
constexpr Action OFF_ACTION{"OFF_ACTION"};
constexpr Action END_ACTION{"END_ACTION"};

constexpr int kRays = 6;
constexpr double kAgeAtFullSize = 100;

}  // namespace

LightSource::LightSource(double levelX, double levelY, double radius) : xPos(levelX), yPos(levelY) {
    addRays(radius);
    stateMachine.setRule(IS_OFF_STATE, ON_ACTION, IS_GROWING_STATE);
    stateMachine.setRule(IS_GROWING_STATE, END_ACTION, IS_SPINNING_STATE);
    stateMachine.setRule(IS_SPINNING_STATE, OFF_ACTION, IS_VANISHING_STATE);
    stateMachine.setRule(IS_VANISHING_STATE, END_ACTION, IS_OFF_STATE);
    stateMachine.setFunctionToState(IS_OFF_STATE, [this] { visible = false; });
    stateMachine.setFunctionToState(IS_GROWING_STATE, [this] {
        visible = true;
        tellRays(&Raylight::grow);
    });
    stateMachine.setFunctionToState(IS_SPINNING_STATE, [this] {
        visible = true;
        tellRays(&Raylight::spin);
    });
    stateMachine.setFunctionToState(IS_VANISHING_STATE, [this] { tellRays(&Raylight::vanish); });
    // Set after the functions are registered, so that entering the off state hides the light.
    stateMachine.setState(IS_OFF_STATE);
}

void LightSource::addRays(double radius) {
    std::vector<double> ages;
    for (int i = 0; i < kRays; ++i) {
        const double angle = platform::chance() * 2 * kPi;
        // Sizes run from half the radius to all of it, and ages in proportion from 50 to 100. With
        // a radius of 80, a size of 60 gives an age of 75.
        const double size = platform::chance() * radius * 0.5 + radius * 0.5;
        ages.push_back(size * kAgeAtFullSize / radius);
        raylights.push_back(&emplaceChild<Raylight>(ages.back(), size, angle));
    }
    const auto [minAge, maxAge] = std::ranges::minmax(ages);
    // Needs a second loop, because the extremes are known only when every ray has its age.
    for (Raylight* ray : raylights) ray->setMinMaxAge(minAge, maxAge);
}

void LightSource::tellRays(void (Raylight::*order)()) {
    for (Raylight* ray : raylights) (ray->*order)();
}

void LightSource::start() {
    stateMachine.performAction(ON_ACTION);
}

void LightSource::end() {
    stateMachine.performAction(OFF_ACTION);
}

void LightSource::update() {
    tellRays(&Raylight::update);
    // Growing and vanishing are the only states with a rule for this action.
    if (std::ranges::all_of(raylights, &Raylight::IS_DONE)) stateMachine.performAction(END_ACTION);
}

void LightSource::updateScreenPosition(const ScreenCamera& camera) {
    // Rounding down keeps steps even across zero: 69.6 becomes 69 and -20.4 becomes -21.
    setPosition(floorToInt(xPos - camera.xPos()), floorToInt(yPos - camera.yPos()));
}
