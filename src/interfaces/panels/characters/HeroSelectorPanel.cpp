/*
 * Lays the skins out as a strip of sprites 80 apart, each with a lock, and leaves the strip's
 * movement to SelectorPanel. The overrides supply what is special here: confined() wraps the
 * strip's offset, indexAt() turns a place into a skin, and cameToRest() passes the result on.
 * places_ ties each sprite to its skin and lock, so that update() can refresh them every frame.
 */
#include "interfaces/panels/characters/HeroSelectorPanel.h"

#include "Utils.h"
#include "interfaces/HudPictures.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr int N_CATS = Utils::HERO_AMOUNTS;
constexpr double kSpacing = 80;
constexpr int kFirstPlace = -2;  // Copies of the far end stand beyond each end, so that the wrap cannot be seen.
constexpr int kLastPlace = N_CATS;
constexpr double kRowY = 0.4;
constexpr double kScale = 2;
constexpr double kLift = 12;
constexpr platform::Point kMarkerPivot{10, 4};

}  // namespace

HeroSelectorPanel::HeroSelectorPanel(std::function<void(int)> onRest)
    : SelectorPanel(kSpacing, Utils::Variable(GameSlot::VARIABLE_HERO_SKIN)), onRest_(std::move(onRest)) {
    buildRow();
    buildMarkers();
    // Comes last, because the first rest is reported from here and needs onRest_, which is still
    // empty while the base's constructor runs.
    stateMachine.setState(IS_STILL_STATE);
}

std::unique_ptr<GameSprite> HeroSelectorPanel::GetHeroSprite(int skin) {
    if (skin < 0 || skin >= N_CATS) return nullptr;
    std::unique_ptr<GameSprite> sprite = makeSprite(heroSkinKind(skin));
    sprite->setScale(kScale);
    sprite->updateScreenPosition();
    return sprite;
}

void HeroSelectorPanel::buildRow() {
    addChild(catsContainer);
    for (int place = kFirstPlace; place <= kLastPlace; ++place) {
        const int skin = indexAt(place);
        GameSprite& picture = catsContainer.adoptChild(GetHeroSprite(skin));
        picture.pivotX = Utils::HALF_TILE_WIDTH;
        picture.setPosition(toInt(Utils::WIDTH * 0.5 + kSpacing * place),
                            toInt(Utils::HEIGHT * kRowY - kLift + Utils::TOP_SCREEN_MARGIN));
        platform::Image& lock = addLock();
        lock.x = picture.x;
        places_.push_back({skin, &picture, &lock});
    }
}

void HeroSelectorPanel::buildMarkers() {
    for (int side = -1; platform::Image & marker : trails) {
        marker.texture = hudPicture("trail_element_2");
        marker.setPivot(kMarkerPivot.x, kMarkerPivot.y);
        marker.setPosition(toInt((Utils::WIDTH + side * kSpacing) * 0.5),
                           toInt(Utils::HEIGHT * kRowY + Utils::TOP_SCREEN_MARGIN));
        addChild(marker);
        side = -side;
    }
}

void HeroSelectorPanel::update() {
    advanceSwing();
    if (!stateMachine.is(IS_SNAPPING_STATE)) fadeTrails(stateMachine.is(IS_STILL_STATE) ? kFadeStep : -kFadeStep);
    moveStrip();
    for (const auto& [skin, picture, lock] : places_) {
        const bool isOwned = Utils::Slot.heroUnlocked.at(skin) != 0;
        // Adding kLift back hangs the lock on the row's line rather than on the raised picture.
        swing(*lock, picture->y + kLift);
        lock->visible = !isOwned;
        picture->gfxHandle().gfxHandleClip().color = isOwned ? platform::kWhite : 0;
    }
}

void HeroSelectorPanel::touchedAt(const platform::Touch& touch, double) {
    if (touch.phase == platform::TouchPhase::Began) stateMachine.performAction(MOVE_ACTION);
}

double HeroSelectorPanel::confined(double offset) const {
    // Keeps the offset from -80 * (N_CATS - 1) up to, but not including, 80. With ten skins, -721
    // becomes 79. Place -1 is then near the middle with -2 beside it, so the left end needs two
    // copies and the right end one.
    if (offset < -kSpacing * (N_CATS - 1)) offset += kSpacing * N_CATS;
    if (offset >= kSpacing) offset -= kSpacing * N_CATS;
    return offset;
}

int HeroSelectorPanel::indexAt(int place) const {
    // Adding N_CATS first avoids a negative remainder: with ten skins, place -2 gives 8 and place
    // 10 gives 0.
    return (place + N_CATS) % N_CATS;
}
