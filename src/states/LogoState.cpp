/*
 * Shows the logo in two phases, picked each frame by the shadow's alpha: the shadow fades in
 * first, then the logo fades in over it and rises to the middle. Both phases are paced by the same
 * frame counter. A tap only changes the sound and raises the exit flag.
 */
#include "states/LogoState.h"

#include <algorithm>

#include "Game.h"
#include "SoundSystem.h"
#include "TextureManager.h"
#include "Utils.h"
#include "states/ScreenInput.h"

namespace {

constexpr platform::Color kGround = 0x20337B;
constexpr int kRoomWidth = 320;  // What the logo needs at scale 1.
constexpr int kRoomHeight = 282;
constexpr int kLift = 8;

constexpr double kFadeStep = 0.3;
constexpr int kShadowStepFrames = 8;
constexpr int kLogoStepFrames = 6;
constexpr int kLogoHeadStart = 3;
constexpr int kLiftStepFrames = 4;
constexpr int kFirstTapFrame = 30;

double logoScale() {
    // Integer division keeps the scale whole: 1280 by 720 gives min(4, 2) = 2. A screen too small
    // for scale 1 gives 0 and falls back to 0.5.
    const int whole = std::min(Utils::SCREEN_WIDTH / kRoomWidth, Utils::SCREEN_HEIGHT / kRoomHeight);
    return whole < 1 ? 0.5 : whole;
}

}  // namespace

LogoState::LogoState()
    : Screen(ScreenKind::LogoState),
      logoShadow(TextureManager::introTextureAtlas.getTexture("velloranLogoShadow")),
      logoImage(TextureManager::introTextureAtlas.getTexture("velloranLogo")),
      scale(logoScale()),
      whiteBackground(Utils::SCREEN_WIDTH, Utils::SCREEN_HEIGHT, kGround) {
    Utils::rootMovie->addChild(container);
    container.addChild(whiteBackground);
    for (platform::Image* image : {&logoShadow, &logoImage}) {
        image->setPivot(image->width() * 0.5, image->height() * 0.5);
        image->setScale(scale);
        image->setPosition(Utils::SCREEN_WIDTH * 0.5, Utils::SCREEN_HEIGHT * 0.5 + kLift * scale);
        image->setAlpha(0);
        container.addChild(*image);
    }
}

void LogoState::enterState(Game& game) {
    taps_ = onScreenTap([this, &game] { onClick(game); });
}

void LogoState::updateState(Game&) {
    if (++touch_counter == 1) SoundSystem::PlaySound("logo");
    ++counter;
    if (logoShadow.alpha() < 1) {
        fadeInShadow();
    } else {
        raiseLogo();
    }
}

void LogoState::fadeInShadow() {
    // The counter starts at -5, so the first step comes on the 13th frame and the others 8 frames
    // apart. The fourth step of 0.3 takes the alpha past 1, which hands over to raiseLogo().
    if (counter < kShadowStepFrames) return;
    logoShadow.setAlpha(logoShadow.alpha() + kFadeStep);
    counter = logoShadow.alpha() < 1 ? 0 : kLogoHeadStart;
}

void LogoState::raiseLogo() {
    if (counter >= kLogoStepFrames) {
        counter = 0;
        logoImage.setAlpha(logoImage.alpha() + kFadeStep);
    }
    if (++counter2 >= kLiftStepFrames) {
        counter2 = 0;
        // The logo starts 8 * scale too low and rises by scale, so it arrives after 8 steps, or 32
        // frames. The max holds it there.
        logoImage.y = std::max(logoImage.y - scale, Utils::SCREEN_HEIGHT * 0.5);
    }
}

void LogoState::onClick(const Game& game) {
    // ALREADY_OUT is never cleared, so a second tap cannot replay the sound.
    if (touch_counter < kFirstTapFrame || ALREADY_OUT || game.fadingOut) return;
    ALREADY_OUT = GET_OUT_FLAG = true;
    SoundSystem::StopSound();
    SoundSystem::PlaySound("select");
}
