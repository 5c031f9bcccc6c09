/*
 * Describes the enemies as rows of slots and hands them to addCharacter, which builds the one
 * asked for. Slots are put together from small helpers: pose for a still, once for a clip that
 * ends and cycle for one that repeats. Most enemies share the same few slots, so an edit to a
 * shared one reaches all that list it. The place of a slot in its row is the number by which
 * owners ask for it.
 */
#include "sprites/FacingGroups.h"
#include "sprites/SpriteFamilies.h"

// Many of these durations are rules of the game: the lamp, bamboo and rock creatures move only during some frames of
// their walk, and the enemies that emerge, submerge or flop wait for the clip to complete.

namespace {

using enum SpriteKind;

// The words run front, side, back and follow the enemy's stem in the picture name: "oniEnemy" and
// "StandFront" give "oniEnemyStandFront".
constexpr FacingWords kStanding{"StandFront", "StandSide", "StandBack"};
constexpr FacingWords kWalking{"WalkFront", "WalkSide", "WalkBack"};
constexpr FacingWords kShooting{"ShootFront", "ShootSide", "ShootBack"};

constexpr SlotRecipe pose(FacingWords pictures) {
    return {.pictures = pictures, .seconds = {0.1}};
}

// Shows the same pictures in every facing. It leaves looping off because owners wait for clips
// such as emerging to complete.
constexpr SlotRecipe once(std::string_view word, FrameSeconds seconds) {
    return {.pictures = inEveryFacing(word), .seconds = seconds};
}

constexpr SlotRecipe cycle(FacingWords pictures, FrameSeconds seconds) {
    return {.pictures = pictures, .seconds = seconds, .loops = true};
}

// The slot comes in by value, so giving it a stem leaves the shared constant it was made from
// unchanged. The stem set here takes the place of the one in the enemy's row.
constexpr SlotRecipe withStem(std::string_view stem, SlotRecipe slot) {
    slot.stem = std::optional(stem);
    return slot;
}

// One round lasts 2 x 0.25 = 0.5 seconds. The one-eyed guy's own stand slot reads its durations
// from here and follows any change.
constexpr SlotRecipe kStand = cycle(kStanding, framesOf(2, 0.25));
// The lamp and bamboo creatures use this walk too, so a new duration or frame count changes how
// they move, not just how they look.
constexpr SlotRecipe kWalk = cycle(kWalking, framesOf(4, 0.1));
constexpr SlotRecipe kPush = withStem("enemy", pose({"PushFront", "PushSide", "PushBack"}));  // Only holds slot 3.
// There is no back picture among these words; an enemy facing away shows the front one.
constexpr SlotRecipe kSquished = pose({"SquishedFront", "SquishedSide", "SquishedFront"});
// For the mud and rock creatures, which show their hurt picture here from the front and back but a
// squished one from the side.
constexpr SlotRecipe kSquishedAsHurt = pose({"HurtFront", "SquishedSide", "HurtFront"});
constexpr SlotRecipe kDefeat = pose(inEveryFacing("DefeatFront"));
constexpr SlotRecipe kHurt = pose(inEveryFacing("HurtFront"));
constexpr SlotRecipe kShoot = pose(kShooting);
// Takes 4 x 0.1 = 0.4 seconds, which is also how long an enemy that waits for it is held up.
constexpr SlotRecipe kEmerge = once("EmergeFront", framesOf(4, 0.1));
// Three frames, 0.3 seconds, for the bamboo and fire creatures.
constexpr SlotRecipe kQuickEmerge = once("EmergeFront", framesOf(3, 0.1));
constexpr SlotRecipe kSubmerge = once("SubmergeFront", framesOf(4, 0.1));

constexpr SlotRecipe kOniSeesHero = pose({"SeesHeroFront", "SeesHeroSide", "SeesHeroBack"});
constexpr SlotRecipe kRedOniShoot = cycle(kShooting, framesOf(2, 0.075));
constexpr SlotRecipe kHurryUpStand = cycle(kStanding, framesOf(4, 0.25));
// Unlike the other stands, this one plays once, for 4 x 0.25 = 1 second, and then completes.
// Making it a cycle would take away the end that the flop waits for.
constexpr SlotRecipe kKoiStand = once("StandFront", framesOf(4, 0.25));
constexpr SlotRecipe kKoiJump = cycle(inEveryFacing("JumpFront"), framesOf(4, 0.075));
// The side word is FlightSide, not FlySide, and has to match the picture's name.
constexpr SlotRecipe kBirdFly = cycle({"FlyFront", "FlightSide", "FlyBack"}, framesOf(2, 0.2));
constexpr SlotRecipe kBoarWalk = cycle(kWalking, framesOf(3, 0.1));  // Frames 2 and 3 double as its jump.
constexpr SlotRecipe kLadyPeek = pose(inEveryFacing("PeekFront"));
// One round lasts 0.5 + 0.25 + 0.5 + 0.25 = 1.5 seconds. The rock moves only during some of these
// frames, so their lengths also set how far it gets.
constexpr SlotRecipe kRockWalk = cycle(kWalking, {0.5, 0.25, 0.5, 0.25});
constexpr SlotRecipe kDollWalk = cycle(inEveryFacing("WalkFront"), framesOf(8, 0.075));

// Two of the one-eyed guy's picture names stray from his stem, so these slots spell theirs in full.
constexpr SlotRecipe kOneEyedStand = withStem(
    "", cycle({"oneEyedBoyEnemyStandFront", "oneEyedBoyEnemyStandSide", "oneEyedEnemyStandBack"}, kStand.seconds));
constexpr SlotRecipe kOneEyedSquished =
    withStem("", pose({"onEyedBoyEnemySquishedFront", "oneEyedBoyEnemySquishedSide", "onEyedBoyEnemySquishedFront"}));

// The skeleton and the long-neck lady ask for a slot past their last and count on the clamp: add none to either.
constexpr CharacterRow kEnemies[] = {
    {OniEnemySprite, "oniEnemy", {kStand, kWalk, kPush, kSquished, kDefeat, kOniSeesHero}},
    {KappaEnemySprite, "kappaEnemy", {kStand, kWalk, kPush, kSquished, kDefeat, kShoot}},
    {RedOniEnemySprite, "redOniEnemy", {kStand, kWalk, kPush, kSquished, kDefeat, kRedOniShoot}},
    {HurryUpEnemySprite, "hurryUpEnemy", {kHurryUpStand}},
    {GhostEnemySprite, "ghostEnemy", {kStand, kWalk, kPush, kSquished, kDefeat}},
    {PurpleGhostEnemySprite, "purpleGhostEnemy", {kStand, kWalk, kPush, kSquished, kDefeat}},
    {SkeletonEnemySprite, "skeletonEnemy", {kStand, kWalk, kPush, kSquished, kDefeat}},
    {OneEyedGuyEnemySprite, "oneEyedBoyEnemy", {kOneEyedStand, kWalk, kPush, kOneEyedSquished, kDefeat}},
    {KoiCarpEnemySprite, "koiCarpEnemy", {kKoiStand, kWalk, kPush, kSquished, kDefeat, kKoiJump}},
    {BirdEnemySprite, "birdEnemy", {kStand, kWalk, kPush, kSquished, kDefeat, kShoot, kBirdFly}},
    {BoarEnemySprite, "boarEnemy", {kStand, kBoarWalk, kPush, kSquished, kDefeat}},
    {LongNeckLadyEnemySprite, "longNeckLadyEnemy", {kStand, kWalk, kPush, kSquished, kDefeat, kLadyPeek}},
    {MudEnemySprite, "mudEnemy", {kStand, kWalk, kPush, kSquishedAsHurt, kHurt, kEmerge, kSubmerge}},
    {RockEnemySprite, "rockEnemy", {kStand, kRockWalk, kPush, kSquishedAsHurt, kHurt, kEmerge, kSubmerge}},
    {BambooEnemySprite, "bambooEnemy", {kStand, kWalk, kPush, kSquished, kHurt, kQuickEmerge}},
    {DarumaDollEnemySprite, "darumaDollEnemy", {kStand, kDollWalk, kPush, kSquished, kHurt}},
    {SmallDarumaDollEnemySprite, "smallDarumaDollEnemy", {kStand, kDollWalk, kPush, kSquished, kHurt}},
    {LampEnemySprite, "lampEnemy", {kStand, kWalk, kPush, kSquished, kHurt}},
    {FireEnemySprite, "fireEnemy", {kStand, kWalk, kPush, kSquished, kHurt, kQuickEmerge}},
};

}  // namespace

// The variant is ignored, since an enemy has a single look; the kind alone picks the row.
bool buildEnemySprite(GameSprite& sprite, SpriteKind kind, int /*variant*/) {
    return addCharacter(sprite, kind, kEnemies);
}
