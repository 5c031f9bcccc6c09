#include "states/fading/FadeState.h"

#include "Game.h"
#include "TextureManager.h"
#include "Utils.h"

namespace {

// Five steps down from 1 leave a rounding crumb, so a fade lasts six. The screens' timing counts on that.
constexpr double kAlphaStep = 0.2;

}  // namespace

FadeState::FadeState(const FadeStyle& style)
    : style_(style), fader(TextureManager::hudTextureAtlas.getTexture(style.picture)) {
    container.addChild(fader);
    fit();
}

void FadeState::fit() {
    container.setScale(Utils::GFX_SCALE);
    fader.setWidth(Utils::WIDTH);
    fader.setHeight(Utils::HEIGHT);
}

void FadeState::enterState(Game& game) {
    delayCounter = 0;
    fader.setAlpha(game.fadingOut ? 0 : 1);
    game.addChild(container);
}

void FadeState::updateState(Game& game) {
    game.addChild(container);  // Back in front of whatever the screen has added since.
    if (game.fadingOut) {
        if (!stepIsDue(style_.riseStepFrames)) return;
        fader.setAlpha(fader.alpha() + kAlphaStep);
        if (fader.alpha() >= 1) game.FADE_OUT_FLAG = true;
    } else if (delayCounter++ >= style_.holdFrames && stepIsDue(style_.fadeStepFrames)) {
        fader.setAlpha(fader.alpha() - kAlphaStep);
        fadedAway_ = fader.alpha() <= 0;
    }
}

bool FadeState::stepIsDue(int stepFrames) {
    if (++alphaCounter < stepFrames) return false;
    alphaCounter = 0;
    return true;
}
