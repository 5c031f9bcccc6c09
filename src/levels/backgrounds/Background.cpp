/*
 * Builds the backdrop from the map's markers, then hands each update and camera position on to its
 * pieces and particles. The constructor hangs the floor layer under the level, and the glow and
 * particle layer in front of it. `init` turns each marker that `findBackgroundPiece` knows into an
 * element, whose kind decides its class and its layer.
 */
#include "levels/backgrounds/Background.h"

#include "Utils.h"
#include "levels/Level.h"
#include "levels/backgrounds/BackgroundPieces.h"
#include "levels/backgrounds/elements/SwayingElement.h"
#include "levels/backgrounds/elements/WorldBackgroundElement.h"

namespace {

constexpr double kGlowScreenShare = 0.33;
constexpr double kGlowAlpha = 0.25;
constexpr platform::Color kFirstWorldGlow = 0xFF00FF;
constexpr platform::Color kLaterWorldGlow = 0x00FFFF;

std::unique_ptr<BackgroundElement> makeElement(const platform::Marker& marker, const BackgroundPiece& piece,
                                               platform::Container& floor) {
    switch (piece.kind) {
        case BackgroundPiece::Kind::kSway:
            return std::make_unique<SwayingElement>(marker, piece.textureName, floor, SwayingElement::KomorebiElement);
        case BackgroundPiece::Kind::kWave:
            return std::make_unique<SwayingElement>(marker, piece.textureName, floor, SwayingElement::WaveElement);
        // A world piece ignores `floor` and joins the layer of the blocks and characters, so it
        // can be sorted among them.
        case BackgroundPiece::Kind::kWorld:
            return std::make_unique<WorldBackgroundElement>(marker, piece.textureName, *Utils::world);
        case BackgroundPiece::Kind::kPlain:
            break;
    }
    return std::make_unique<BackgroundElement>(marker, piece.textureName, floor);
}

}  // namespace

// `particleLayer` is declared before `particlesManager`, so it already exists when the manager
// receives it. Keep that order in the class.
Background::Background(Level& owner)
    : level(owner),
      particlesManager(owner, particleLayer),
      fireQuad(Utils::WIDTH + 1, toInt(Utils::HEIGHT * kGlowScreenShare),
               owner.worldIndex == 0 ? kFirstWorldGlow : kLaterWorldGlow) {
    fireQuad.fadeDownward(kGlowAlpha);
    Utils::backgroundWorld->addChild(floorLayer);
    Utils::foregroundWorld->addChild(fireQuad);
    Utils::foregroundWorld->addChild(particleLayer);
}

void Background::init() {
    for (const platform::Marker& marker : level.levelMap.markers) {
        if (const auto piece = findBackgroundPiece(marker.className, level.worldIndex)) {
            elements.push_back(makeElement(marker, *piece, floorLayer));
        }
    }
}

void Background::update() {
    for (const auto& element : elements) element->update();
    particlesManager.update();
}

void Background::updateScreenPosition(const ScreenCamera& camera) {
    // The floor layer is put at the level's origin, so its pieces can keep plain level
    // coordinates.
    camera.place(floorLayer, 0, 0);
    for (const auto& element : elements) element->updateScreenPosition(camera);
    particlesManager.updateScreenPositions(camera);
}
