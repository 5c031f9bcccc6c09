#include "playtest/Steering.h"

#include <algorithm>
#include <cmath>

#include "Utils.h"
#include "entities/Hero.h"
#include "levels/Level.h"
#include "levels/LevelData.h"

namespace {

constexpr double kTile = Utils::TILE_WIDTH;

// What a player learns about the hero. Speeds here are pixels a frame.
constexpr double kPixelsPerFrame = Utils::m_scale / 60;  // At one metre a second.
constexpr double kGroundDamping = 0.9;
constexpr double kIceDamping = 0.98;
constexpr double kIceGrip = 0.025;
constexpr double kLeastPower = 0.5;
constexpr double kMostPartialPower = 0.79;  // The stick takes anything stronger for full power.

constexpr double kLandingDistance = 6;
constexpr double kCloseEnoughOnIce = 0.2;
constexpr double kSlantPerPixel = 0.3;
constexpr double kMostSlant = 0.9;       // Any more would turn the hero.
constexpr double kMostSlantOnIce = 0.2;  // A stick this little off the way never turns it.
constexpr double kDriftLookAheadFrames = 12;

/// How far the hero still slides when it brakes with all it has.
double brakingDistance(double speed, double grip) {
    double distance = 0;
    while ((speed = (speed - grip) * kIceDamping) > 0) distance += speed;
    return distance;
}

}  // namespace

Steering::Steering(const Hero& hero, int direction, int tiles) : hero_(hero), direction_(direction) {
    const Entity::Step step = Entity::stepOf(direction);
    target_ = {(hero.getTileMidX() + step.x * tiles) * kTile, (hero.getTileMidY() + step.y * tiles) * kTile};
}

double Steering::distance() const {
    return std::abs(target_.x - hero_.xPos) + std::abs(target_.y - hero_.yPos);
}

double Steering::remaining() const {
    return headingOf({target_.x - hero_.xPos, target_.y - hero_.yPos}).ahead;
}

int Steering::tilesRemaining() const {
    return roundHalfUp(remaining() / kTile);
}

std::optional<platform::Point> Steering::nextStick() const {
    // The hero's position is a frame old: its body has already moved on by one velocity.
    const platform::Point velocity{hero_.xVel * kPixelsPerFrame, hero_.yVel * kPixelsPerFrame};
    const Heading toGo = headingOf({target_.x - hero_.xPos - velocity.x, target_.y - hero_.yPos - velocity.y});
    const std::optional<Heading> stick = hero_.isIn(Hero::IS_PUSHING_STATE) ? whilePushing()
                                         : hero_.IS_HERO_ON_ICE             ? onIce(toGo, headingOf(velocity))
                                                                            : onFirmGround(toGo);
    if (!stick) return std::nullopt;
    const Entity::Step step = Entity::stepOf(direction_);
    return platform::Point{stick->ahead * step.x - stick->aside * step.y,
                           stick->ahead * step.y + stick->aside * step.x};
}

/// A push that is let go halfway into a tile completes that tile by itself.
std::optional<Steering::Heading> Steering::whilePushing() const {
    if (remaining() < kTile / 2) return std::nullopt;
    return Heading{1, 0};
}

std::optional<Steering::Heading> Steering::onFirmGround(Heading toGo) const {
    const double slant = std::clamp(toGo.aside * kSlantPerPixel, -kMostSlant, kMostSlant);
    const double straightness = 1 / std::hypot(1, slant);
    const double fullStride = kGroundDamping * hero_.speed * hero_.getSpeedMultiplier() * straightness;
    if (toGo.ahead < fullStride * kLeastPower / 2) return std::nullopt;

    double power = 1;
    if (isTargetIcy() && toGo.ahead < kTile) {
        power = kLeastPower;  // Half a tile of ice is too short to brake from full speed.
    } else if (toGo.ahead < kLandingDistance) {
        const double strides = std::ceil(toGo.ahead / (fullStride * kMostPartialPower));
        power = std::max(toGo.ahead / strides / fullStride, kLeastPower);
    }
    return Heading{power * straightness, power * straightness * slant};
}

/// Braking ends with the hero turning round, which stops it dead; so does turning to face the way again.
std::optional<Steering::Heading> Steering::onIce(Heading toGo, Heading velocity) const {
    if (toGo.ahead < kCloseEnoughOnIce) {
        if (velocity.ahead == 0 && velocity.aside == 0) {
            return hero_.DIRECTION == direction_ ? std::nullopt : std::optional(Heading{1, 0});
        }
        return Heading{hero_.DIRECTION == direction_ ? -1.0 : 1.0, 0};
    }

    const double drift = toGo.aside - velocity.aside * kDriftLookAheadFrames;
    const double slant = std::clamp(drift * kSlantPerPixel, -kMostSlantOnIce, kMostSlantOnIce);
    const double grip = kIceGrip * hero_.speed * hero_.getSpeedMultiplier();
    for (const double power : {1.0, kLeastPower, 0.0, -kLeastPower}) {
        const double speed = (velocity.ahead + power * grip) * kIceDamping;
        if (speed + brakingDistance(speed, grip) < toGo.ahead) return Heading{power, std::abs(power) * slant};
    }
    return Heading{-1, 0};
}

bool Steering::isTargetIcy() const {
    const LevelData& grid = *hero_.level.levelData;
    return grid.getSpecialTileValueAt(Entity::tileOf(target_.x), Entity::tileOf(target_.y)) == LevelData::SPECIAL_ICE;
}

Steering::Heading Steering::headingOf(platform::Point vector) const {
    const Entity::Step step = Entity::stepOf(direction_);
    return {vector.x * step.x + vector.y * step.y, vector.y * step.x - vector.x * step.y};
}
