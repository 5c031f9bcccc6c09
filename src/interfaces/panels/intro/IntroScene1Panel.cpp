/*
 * Plays a short scene in which the view pans down over layered pictures and the hero is then
 * swapped for a second picture in front of a burst of rays. The constructor stacks the pictures,
 * back to front, and `readLayers` notes which of them follow the view. Each `update` runs the
 * light and the clouds, lets `tellStory` advance the phase and perhaps `yPos`, and last places the
 * layers from that `yPos`. `IS_DONE` goes up once the rays have been shown for a while.
 */
#include "interfaces/panels/intro/IntroScene1Panel.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "Game.h"
#include "SoundSystem.h"
#include "Utils.h"
#include "game_utils/Easings.h"
#include "interfaces/HudPictures.h"
#include "platform/display/Stage.h"
#include "sprites/RecipeSprite.h"

namespace {

constexpr platform::Color kSkyColor = 0x67DDFF;
constexpr platform::Color kZenithColor = 0x0DB7FF;
constexpr int kRainbowX = 32;
constexpr platform::Point kRaysCentre{128, 203};
constexpr int kLightOverhang = 20;

constexpr int kFlickerFrames = 6;
constexpr int kBrightFrames = 2;
constexpr double kBrightAlpha = 0.6;
constexpr double kDimAlpha = 0.5;
constexpr double kLightFade = 0.005;

constexpr double kAirStartShare = 0.4;
constexpr double kAirSpeed = 0.2;
constexpr double kCloudSpeed = 0.4;
constexpr int kCloudsWidth = 240;

constexpr int kFramesBeforePan = 120;
constexpr double kPanSeconds = 6;
// The view goes from -128 to -128 + 368 = 240.
constexpr double kPanStart = -128;
constexpr double kPanLength = 368;
constexpr int kBeamingFrames = 120;

const platform::Texture& introPicture(std::string_view name) {
    return TextureManager::introTextureAtlas.getTexture(name);
}

}  // namespace

IntroScene1Panel::IntroScene1Panel(const platform::MapFile& map)
    : rainbowImage(introPicture("rainbow_sprite")),
      introAir(introPicture("intro_air")),
      skyscrapers(introPicture("intro_skyscrapers")),
      bushes(introPicture("intro_bushes_1")),
      hill(introPicture("intro_hill_1")),
      hero(introPicture("intro_snorvel_0")),
      hero1(introPicture("intro_snorvel_1")),
      light(introPicture("light_reflex_intro")),
      skyImage(introPicture("intro_ice_color_1")),
      fireQuad(kZenithColor),
      yPos(kPanStart) {
    // The order of the next calls is the drawing order, and `addRays` also needs `hero` to be a
    // child already.
    touchable = false;
    Utils::rootStage->color = kSkyColor;
    addSky();
    addLandscape();
    addRays();

    // With the pivot on its right edge, the light hangs 20 pixels over the top right corner.
    light.pivotX = light.width();
    light.setPosition(Utils::WIDTH + kLightOverhang, -kLightOverhang);
    light.setAlpha(kBrightAlpha);
    addChild(light);

    readLayers(map);
    // Without this the layers would stand at their unplaced heights until the first update.
    placeLayers();
}

void IntroScene1Panel::addSky() {
    stretchOver(skyImage, {0, 0, Utils::WIDTH + 1.0, Utils::HEIGHT + 1.0});
    rainbowImage.x = kRainbowX;
    for (const int left : {0, kCloudsWidth - 1}) {  // The overlap hides the seam.
        cloudsLayer.emplaceChild<platform::Image>(introPicture("intro_clouds")).x = left;
    }
    introAir.x = toInt(Utils::WIDTH * kAirStartShare);
    addChild(skyImage);
    addChild(fireQuad);
    addChild(rainbowImage);
    addChild(cloudsLayer);
    addChild(introAir);
}

void IntroScene1Panel::addLandscape() {
    for (platform::Image* image : {&skyscrapers, &bushes, &hill, &hero, &hero1}) {
        // A whole pivot keeps the picture on whole pixels.
        image->pivotX = toInt(image->width() * 0.5);
        image->x = halfOf(Utils::WIDTH);
        addChild(*image);
    }
    hero1.visible = false;
}

/// One clip holds the upper half of the burst; a second one, turned over, makes the lower half.
void IntroScene1Panel::addRays() {
    raysContainer.adoptChild(makeSprite(SpriteKind::RaysIntroSprite));
    auto& lower = raysContainer.adoptChild(makeSprite(SpriteKind::RaysIntroSprite));
    // A scale of -1 mirrors both axes, which is a half turn about the clip's own origin. Moving
    // the clip by twice the centre brings the centre back onto itself: 2 * 128 - 128 = 128 across
    // and 2 * 203 - 203 = 203 down.
    lower.setScale(-1);
    lower.setPosition(2 * kRaysCentre.x, 2 * kRaysCentre.y);
    raysContainer.setPivot(kRaysCentre.x, kRaysCentre.y);
    raysContainer.setPosition(halfOf(Utils::WIDTH), halfOf(Utils::HEIGHT));
    raysContainer.visible = false;
    // Inserted at the hero's index, the rays lie over the hill but behind both heroes.
    addChildAt(raysContainer, getChildIndex(hero));
}

void IntroScene1Panel::readLayers(const platform::MapFile& map) {
    struct Row {
        platform::DisplayObject& picture;
        std::string_view marker;
        double rate;
        std::optional<double> base;  ///< For a map without the marker. A layer without either stays at the top.
    };
    // Both heroes share a marker, a rate and a base, so the swap in `changeHero` happens on the
    // spot.
    Row rows[] = {
        {rainbowImage, "RainbowScript", 0.2, {}},
        {cloudsLayer, "IntroClouds", 0.4, 104},
        {introAir, "IntroAir", 0.5, {}},
        {skyscrapers, "IntroSkyscrapers", 0.6, 64},
        {bushes, "IntroBushes", 1, 146},
        {hill, "IntroHill", 1.2, 186},
        {hero, "IntroHero", 1.6, 269},
        {hero1, "IntroHero", 1.6, 269},
    };
    for (Row& row : rows) {
        for (const platform::Marker& marker : map.markers) {
            // A marker overrides the built-in base, and the last one of several wins.
            if (marker.className == row.marker) row.base = marker.y;
        }
        // The layer keeps a pointer to a member of this panel, so the entries are good only for as
        // long as the panel stays where it is.
        if (row.base) layers.push_back({&row.picture, *row.base, row.rate});
    }
}

void IntroScene1Panel::update() {
    flicker();
    drift();
    tellStory();
    placeLayers();
}

void IntroScene1Panel::flicker() {
    counter_2 = (counter_2 + 1) % kFlickerFrames;
    // Of every six frames two are bright. `light_mult` dims both levels alike, so the flicker
    // fades out with the light.
    light.setAlpha((counter_2 < kBrightFrames ? kBrightAlpha : kDimAlpha) * light_mult);
}

void IntroScene1Panel::drift() {
    introAir.x -= kAirSpeed;
    cloudsLayer.x -= kCloudSpeed;
    // Stepping back by 240 keeps the offset between -240 and 0, so the two copies are enough.
    // `introAir` has no such step and just drifts on.
    if (cloudsLayer.x < -kCloudsWidth) cloudsLayer.x += kCloudsWidth;
}

void IntroScene1Panel::tellStory() {
    if (phase == Phase::Panning) {
        // The count is compared before it grows, so 121 updates pass and the 122nd is the first to
        // pan.
        if (counter_3++ > kFramesBeforePan) pan();
    } else if (phase == Phase::Changing) {
        changeHero();
    } else if (phase == Phase::Beaming && ++counter_3 >= kBeamingFrames) {
        IS_DONE = true;
        phase = Phase::Done;
    }
}

void IntroScene1Panel::pan() {
    t_tick += Game::TIME_PER_FRAME;
    // The clamp ends the pan exactly at 240, however the frame times add up. The count starts
    // again here because the beaming phase uses it too.
    if (t_tick >= kPanSeconds) {
        t_tick = kPanSeconds;
        phase = Phase::Changing;
        counter_3 = 0;
    }
    // At 0.005 a frame, the light is gone after about 200 frames of panning.
    light_mult = std::max(light_mult - kLightFade, 0.0);
    yPos = Easings::easeInOutSine(t_tick, kPanStart, kPanLength, kPanSeconds);
}

void IntroScene1Panel::changeHero() {
    SoundSystem::PlaySound("quellan");
    hero.visible = false;
    hero1.visible = raysContainer.visible = true;
    // Leaving the phase at once makes the sound and the swap happen a single time.
    phase = Phase::Beaming;
}

void IntroScene1Panel::placeLayers() {
    // A higher rate means a longer way. From -128 to 240 the clouds, with base 104 and rate 0.4,
    // rise from about 155 to 8, while a hero with rate 1.6 moves four times as far.
    for (const Layer& layer : layers) layer.picture->y = toInt(layer.base - yPos * layer.rate);
}
