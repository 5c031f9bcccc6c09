/*
 * Builds one machine from a layer of the map, where a marker's class name decides whether it
 * becomes a wall, a ball or a picture. Each ball pairs a physics body with a sprite owned by
 * ballsContainer, and update() steps the world before copying positions from body to sprite.
 * dropBall() does not delete a ball but moves it far off to the left, where the negative x marks
 * it as taken. The bodies belong to world_, which is declared before them and so is destroyed
 * after them.
 */
#include "interfaces/panels/gachapon/GachaponMachine.h"

#include "Utils.h"
#include "interfaces/HudPictures.h"

namespace {

constexpr std::string_view kPictureClass = "GachaponScript";
constexpr int kPictureKinds = 16;
constexpr int kCrank = 8;
constexpr int kColors = 4;
constexpr double kBallScale = 0.5;
constexpr platform::Point kGravity{0, 15};
constexpr double kFarAway = 100 * Utils::m_scale;

/// The number of the picture that a marker stands for, or 0.
int pictureNumber(const platform::Marker& marker) {
    for (int number = 1; number <= kPictureKinds; ++number) {
        // The whole name is compared, so a name ending in 12 is not mistaken for number 1.
        if (marker.className == std::string(kPictureClass) + std::to_string(number)) return number;
    }
    return 0;
}

}  // namespace

GachaponMachine::GachaponMachine(int layout) : world_(kGravity, Utils::m_scale) {
    // The balls are added first, so that the machine's pictures cover them.
    addChild(ballsContainer);
    addChild(gachaContainer);
    const platform::MapFile map = platform::MapFile::loadAsset("GachaponMap");
    if (layout >= std::ssize(map.layers)) throw platform::MapError(map.source, "a machine's layer is missing");
    for (const platform::Marker& marker : map.markersOf(map.layers[layout])) {
        if (marker.className == "CollisionAreaScript") {
            addSolidArea(marker);
        } else if (marker.className == "BallCollisionScript") {
            addBall(marker);
        } else {
            addPicture(marker);
        }
    }
    // Later code relies on this check: dropBall() falls back on the first ball, and GachaponPanel
    // turns the crank without testing the pointer.
    if (turn == nullptr || balls_.empty()) throw platform::MapError(map.source, "a machine needs a crank and balls");
    // Published last, because the destructor that clears the pointer does not run when the
    // constructor throws.
    Utils::m_world = &world_;
}

GachaponMachine::~GachaponMachine() {
    Utils::m_world = nullptr;
}

void GachaponMachine::addPicture(const platform::Marker& marker) {
    const int number = pictureNumber(marker);
    if (number == 0) return;
    auto& image = gachaContainer.emplaceChild<platform::Image>(hudPicture("gachapon_part_" + std::to_string(number)));
    if (number == kCrank) {
        // The pivot is put in the middle so that the crank turns about its own centre.
        image.pivotX = image.pivotY = toInt(image.texture.width / 2);
        turn = &image;
    }
    stretchOver(image, {marker.x, marker.y, marker.width, marker.height});
    if (marker.flipX) image.scaleX = -1;
    if (marker.flipY) image.scaleY = -1;
}

void GachaponMachine::addSolidArea(const platform::Marker& marker) {
    groundBody.emplace_back(world_,
                            platform::BodyDefinition{.shape = platform::BodyShape::box(marker.width, marker.height),
                                                     .position = {marker.x, marker.y},
                                                     .angle = marker.rotation * kPi / 180,
                                                     .friction = 1,
                                                     .density = 0});
}

void GachaponMachine::addBall(const platform::Marker& marker) {
    const double angle = platform::chance() * 2 * kPi;
    platform::Body body{world_,
                        {.shape = platform::BodyShape::circle(marker.width / 2),
                         .position = {marker.x, marker.y},
                         .angle = angle,
                         .dynamic = true,
                         .density = 0}};
    auto& sprite = ballsContainer.emplaceChild<GachaBallHudSprite>(Utils::RandomIndex(kColors));
    sprite.setScale(kBallScale);
    sprite.setPosition(marker.x, marker.y);
    sprite.gfxHandleClip().gotoAndStop(getFrame(angle));  // Without friction, nothing ever turns a ball.
    // The sprite pointer stays valid when balls_ grows, since the vector moves the Ball records
    // and not the sprites.
    balls_.push_back({std::move(body), &sprite});
}

int GachaponMachine::getFrame(double angle) {
    // Angles from 0 up to a full turn give frames from 1; half a turn gives half of
    // kFramesPerTurn, plus 1.
    return toInt(angle / (2 * kPi) * GachaBallHudSprite::kFramesPerTurn) + 1;
}

void GachaponMachine::update() {
    world_.step();
    for (auto& [body, sprite] : balls_) {
        const platform::Point position = body.position();
        sprite->setPosition(position.x, position.y);
        // Nothing stops a ball outside the machine, such as one that was taken out, so its fall is
        // held at this depth.
        if (position.y >= kFarAway) body.moveTo({position.x, kFarAway});
    }
}

int GachaponMachine::dropBall() {
    Ball* lowest = nullptr;
    for (Ball& ball : balls_) {
        const platform::Point position = ball.body.position();
        // y grows downwards, so the lowest ball has the largest y; on a tie the later one wins.
        // Balls taken out have a negative x and are passed over.
        if (position.x >= 0 && (lowest == nullptr || position.y >= lowest->body.position().y)) lowest = &ball;
    }
    // When no ball is left at x >= 0, the first one is used again, so a draw still gets a colour.
    Ball& leaving = lowest != nullptr ? *lowest : balls_.front();
    leaving.body.moveTo({-kFarAway, -kFarAway});
    return leaving.sprite->COLOR_INDEX;
}
