/*
 * Runs a level's physics world and keeps its address in `Utils::m_world` from constructor to
 * destructor. The world starts without gravity until `setGravity` gives it some. Each update steps
 * first and draws afterwards, so the debug picture shows the new positions.
 */
#include "levels/LevelBox2DPhysics.h"

#include <cmath>

#include "Main.h"
#include "Utils.h"
#include "levels/cameras/ScreenCamera.h"

namespace {

constexpr double kTiltedGravity = 15;
constexpr platform::Color kStaticBodyColor = 0x80E680;
constexpr platform::Color kDynamicBodyColor = 0xE6B3B3;
constexpr double kDebugFillAlpha = 0.5;

}  // namespace

LevelBox2DPhysics::LevelBox2DPhysics() : world_({0, 0}, Utils::m_scale) {
    Utils::m_world = &world_;
}

LevelBox2DPhysics::~LevelBox2DPhysics() {
    Utils::m_world = nullptr;
    if (Main::debugSprite != nullptr) Main::debugSprite->visible = false;
}

void LevelBox2DPhysics::update(const ScreenCamera& camera) {
    world_.step();
    Main::debugSprite->visible = DebugInputPanel::getInstance().c1() > 0;
    if (Main::debugSprite->visible) drawDebugPicture(camera);
}

// The pull changes direction but keeps its strength of 15: angle 0 gives (0, 15), straight down,
// and a quarter turn, pi / 2, gives (15, 0).
void LevelBox2DPhysics::setGravity(double angle) {
    world_.setGravity({std::sin(angle) * kTiltedGravity, std::cos(angle) * kTiltedGravity});
}

void LevelBox2DPhysics::drawDebugPicture(const ScreenCamera& camera) const {
    platform::Shape& picture = *Main::debugSprite;
    picture.clear();
    picture.setScale(Utils::GFX_SCALE);
    picture.setPivot(camera.xPos(), camera.yPos());
    for (const platform::Outline& outline : world_.outlines()) {
        const platform::Color color = outline.dynamic ? kDynamicBodyColor : kStaticBodyColor;
        picture.addConvexPolygon(outline.corners, color, kDebugFillAlpha);
    }
}
