/*
 * Turns names into sounds by way of two constant tables, one of effects and one of tracks.
 * `InitSounds` loads every asset they list and must run before anything is played, as the play
 * calls look up its handles. The play and stop calls change the shared `mixing` state; `Update`,
 * which the game runs at the end of a frame, then moves the fades on and counts the cool-downs
 * down. Music volume goes through one helper, which applies the mute.
 */
#include "SoundSystem.h"

#include <algorithm>
#include <array>
#include <map>

#include "Utils.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr double kEffectVolume = 0.4;
constexpr double MUSIC_VOLUME = 0.1;
// Taken off at each update: 0.1 / 0.005 makes a fade of about 20 updates.
constexpr double kFadeOutStep = 0.005;
// 0.1 / 0.00075 is 133.3, so a fade-in reaches full volume at its 134th update, a little over two
// seconds.
constexpr double kFadeInStep = 0.00075;

// Places left over in `assets` stay empty and must come last, because `pickAsset` counts up to the
// first empty one.
struct Effect {
    std::array<std::string_view, 3> names;   ///< Synonyms.
    std::array<std::string_view, 3> assets;  ///< One is picked at random.
    // For example, `block_push` closes slot 5 for 6 frames, and a `block_impact` asked for
    // meanwhile is dropped.
    int slot;                                ///< Effects that share a slot block each other.
    int coolDownFrames;
};

constexpr Effect kEffects[] = {
    {{"logo"}, {"SoundLogo"}, 0, 2},
    {{"confirmLong"}, {"SoundConfirmLong"}, 1, 2},
    {{"confirmShort"}, {"SoundConfirmShort"}, 2, 2},
    {{"select", "selectGo", "selectBack"}, {"SoundSelect"}, 3, 2},
    {{"error"}, {"SoundError"}, 4, 2},
    {{"splash_appear", "stars"}, {"SoundTitleAppear"}, 4, 2},
    {{"block_push"}, {"SoundBlockPush"}, 5, 6},
    {{"block_impact"}, {"SoundBlockImpact"}, 5, 2},
    {{"block_destroy", "block_destroyed"}, {"SoundBlockDestroyed"}, 6, 2},
    {{"block_enemy_hit"}, {"SoundBlockEnemyHit"}, 7, 2},
    {{"coin"}, {"SoundCoin"}, 8, 4},
    {{"block_appear"}, {"SoundBlockAppear"}, 9, 2},
    {{"door_exit"}, {"SoundDoorExit"}, 10, 5},
    {{"hero_hurt"}, {"SoundHeroHurt"}, 11, 5},
    {{"cheer"}, {"SoundCrowdCheer"}, 12, 60},
    {{"explosion"}, {"SoundExplosion"}, 13, 10},
    {{"dig"}, {"SoundDig"}, 14, 10},
    {{"hud_font"}, {"SoundFont1", "SoundFont2", "SoundFont3"}, 15, 5},
    {{"chest", "door_open"}, {"SoundDoorOpen"}, 16, 10},
    {{"chest_shake"}, {"SoundShake"}, 17, 5},
    {{"chicken"}, {"SoundChicken1", "SoundChicken2"}, 18, 5},
    {{"stomp"}, {"SoundGroundStomp"}, 19, 5},
    {{"impact_big"}, {"SoundImpactBig"}, 20, 5},
    {{"woosh"}, {"SoundWoosh"}, 21, 5},
    {{"boss_hit"}, {"SoundBossHit"}, 22, 5},
    {{"quellan"}, {"SoundQuellan"}, 23, 5},
    {{"fire"}, {"SoundFire1", "SoundFire2"}, 24, 5},
    {{"fire_bullet"}, {"SoundFire2"}, 24, 5},
    {{"wind_strong"}, {"SoundWindStrong"}, 25, 20},
    {{"gacha"}, {"SoundGacha"}, 23, 5},
    {{"impact"}, {"SoundImpact"}, 23, 5},
    {{"gacha_tap"}, {"SoundGachaTap"}, 23, 5},
    {{"pop"}, {"SoundPop"}, 23, 5},
    {{"iteam_appear"}, {"SoundItemAppear"}, 23, 5},
    {{"teleport"}, {"SoundTeleport"}, 26, 5},
    {{"water"}, {"SoundWater"}, 27, 5},
    {{"water_bullet"}, {"SoundWaterBullet"}, 28, 5},
    {{"fall"}, {"SoundFall"}, 29, 5},
    {{"hero_spotted"}, {"SoundHeroSpotted"}, 30, 5},
    {{"door_closed"}, {"SoundDoorClosed"}, 31, 5},
    {{"ice"}, {"SoundIceSlide"}, 33, 5},
    {{"hourglass"}, {"SoundHourglass"}, 34, 5},
    {{"hurry"}, {"SoundHurry"}, 35, 5},
    {{"unlock"}, {"SoundUnlock"}, 36, 5},
    {{"cat_scroll"}, {"SoundCharSelect"}, 37, 2},
    {{"splash"}, {"SoundSplash"}, 38, 5},
};
// Slots index `coolDowns` directly, so the array is one longer than the highest slot: 39 entries
// for slot 38. A row with a higher slot makes it grow by itself.
constexpr int kSlots = std::ranges::max(kEffects, {}, &Effect::slot).slot + 1;

struct Track {
    std::string_view name;
    std::string_view asset;
    bool loops;
};

constexpr Track kTracks[] = {
    {"intro", "MusicIntro", false},   {"splash", "MusicSplash", true},  {"menu", "MusicMenu", true},
    {"world_1", "MusicWorld1", true}, {"world_2", "MusicWorld2", true}, {"world_3", "MusicWorld3", true},
    {"world_4", "MusicWorld4", true},
};

struct Mixing {
    // The keys are views of literals in the tables above, so they stay valid as long as the map.
    std::map<std::string_view, int> loaded;  ///< By asset.
    std::array<int, kSlots> coolDowns{};
    // The volume before the multiplier, so that a fade keeps its place while the music is muted.
    double musicVolume = MUSIC_VOLUME;
    double musicVolumeMultiplier = 1;
    bool stopMusicFlag = false;
    bool fadeInMusicFlag = false;
} mixing;

platform::Audio& audio() {
    return Utils::runtime->audio;
}

void setMusicVolume(double volume) {
    mixing.musicVolume = volume;
    audio().setMusicVolume(volume * mixing.musicVolumeMultiplier);
}

const Effect* findEffect(std::string_view name) {
    if (name.empty()) return nullptr;
    const Effect* row = std::ranges::find_if(
        kEffects, [&](const Effect& effect) { return std::ranges::count(effect.names, name) > 0; });
    return row == std::end(kEffects) ? nullptr : row;
}

std::string_view pickAsset(const Effect& effect) {
    // With no empty place `find` gives the end, so `hud_font` counts 3 assets, while `fire` counts
    // 2. A single asset is taken without a random draw.
    const auto count = std::ranges::find(effect.assets, std::string_view()) - effect.assets.begin();
    return effect.assets[count > 1 ? Utils::RandomIndex(count) : 0];
}

std::string pathOf(std::string_view asset, const char* extension) {
    return platform::assetPath("audio/" + std::string(asset) + extension);
}

}  // namespace

void SoundSystem::InitSounds() {
    // Handles left from an earlier run would make the loop below skip their assets.
    mixing = {};
    LastMusicName.clear();
    for (const Effect& effect : kEffects) {
        for (const std::string_view asset : effect.assets) {
            // `SoundFire2` stands in two rows but is loaded once.
            if (asset.empty() || mixing.loaded.contains(asset)) continue;
            mixing.loaded[asset] = audio().loadEffect(pathOf(asset, ".wav"));
        }
    }
    for (const Track& track : kTracks) mixing.loaded[track.asset] = audio().loadMusic(pathOf(track.asset, ".ogg"));
}

void SoundSystem::Update() {
    if (mixing.stopMusicFlag) {
        setMusicVolume(mixing.musicVolume - kFadeOutStep);
        if (mixing.musicVolume <= 0) {
            mixing.stopMusicFlag = false;
            audio().stopMusic();
        }
    }
    if (mixing.fadeInMusicFlag) {
        setMusicVolume(std::min(mixing.musicVolume + kFadeInStep, MUSIC_VOLUME));
        mixing.fadeInMusicFlag = mixing.musicVolume < MUSIC_VOLUME;
    }
    // Fades run on through a freeze, while cool-downs stand still.
    if (Utils::FreezeOn) return;
    for (int& frames : mixing.coolDowns) frames = std::max(frames - 1, 0);
}

void SoundSystem::PlaySound(std::string_view soundName) {
    const Effect* effect = findEffect(soundName);
    if (!Utils::SoundOn || !effect || mixing.coolDowns[effect->slot] > 0) return;
    audio().playEffect(mixing.loaded[pickAsset(*effect)], kEffectVolume);
    // A cool-down of 2 set during a frame drops to 1 at the end of that frame, so the slot is
    // still closed in the next frame and open in the one after.
    mixing.coolDowns[effect->slot] = effect->coolDownFrames;
    effectStarted.emit(soundName);
}

void SoundSystem::StopSound() {
    audio().stopLastEffect();
}

void SoundSystem::StopAll() {
    audio().stopEffects();
    audio().stopMusic();
}

void SoundSystem::PlayMusic(std::string_view musicName, int time, bool forced, bool fadeIn) {
    // With music off the request is not even noted: `LastMusicName` keeps its earlier value.
    if (!Utils::MusicOn || (musicName == LastMusicName && !forced)) return;
    // Else `Update` would carry on the old fade-out and stop the new track.
    mixing.stopMusicFlag = false;
    audio().stopMusic();
    mixing.fadeInMusicFlag = fadeIn;
    setMusicVolume(fadeIn ? 0 : MUSIC_VOLUME);
    // `musicName` may be a view of `LastMusicName` itself, as it is from `PlayLastMusic`. The copy
    // is made before the assignment, and after it only the member is read, since the view may
    // dangle. A name without a track is noted too and leaves silence.
    LastMusicName = std::string(musicName);
    const Track* track = std::ranges::find(kTracks, LastMusicName, &Track::name);
    if (track != std::end(kTracks))
        audio().playMusic(mixing.loaded[track->asset], track->loops, std::max(time, 0) / 1000.0);
}

void SoundSystem::PlayLastMusic(bool force) {
    // The name equals the last one by definition, so without `force` this does nothing.
    PlayMusic(LastMusicName, -1, force);
}

void SoundSystem::StopMusic(bool instant, bool keepName) {
    // Once the name is cleared, the same track can be started again without `forced`.
    if (!keepName) LastMusicName.clear();
    mixing.stopMusicFlag = true;
    if (!instant) return;
    setMusicVolume(0);
    audio().stopMusic();
}

void SoundSystem::TurnOffMusicVolume() {
    mixing.musicVolumeMultiplier = 0;
    // Sends the unchanged volume again, so that the new multiplier is heard at once.
    setMusicVolume(mixing.musicVolume);
}

void SoundSystem::TurnOnMusicVolume() {
    mixing.musicVolumeMultiplier = 1;
    setMusicVolume(mixing.musicVolume);
}
