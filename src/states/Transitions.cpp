/*
 * Two constant tables drive the change from one screen to the next: one describes the screens, the
 * other lists the ways out of them. transitionFrom matches a screen's kind and choice to a row
 * that names the fade, the next screen and whether the music stops. The kind found there can then
 * go to musicOf and makeScreen, which look it up in the first table. Neither table changes at run
 * time, so the references and names handed out stay valid for the whole run.
 */
#include "states/Transitions.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "states/CrossPromotionState.h"
#include "states/FooState.h"
#include "states/GachaponState.h"
#include "states/IntroState.h"
#include "states/LevelSelectionState.h"
#include "states/LevelState.h"
#include "states/LogoState.h"
#include "states/SettingsState.h"
#include "states/SplashState.h"
#include "states/WizardSelectionState.h"

namespace {

using Kind = ScreenKind;

// Gives the screen classes factories of one signature, so that a plain function pointer in
// ScreenRow can hold any of them.
template <class T>
std::unique_ptr<Screen> make() {
    return std::make_unique<T>();
}

struct ScreenRow {
    Kind kind;
    std::string_view name;
    std::string_view music;
    std::unique_ptr<Screen> (*make)();
};

// A kind that is looked up must have a row here, because rowOf dereferences the search result
// without testing for the end.
constexpr ScreenRow kScreens[] = {
    {Kind::FooState, "FooState", "", make<FooState>},
    {Kind::LogoState, "LogoState", "", make<LogoState>},
    {Kind::CrossPromotionState, "CrossPromotionState", "", make<CrossPromotionState>},
    {Kind::IntroState, "IntroState", "intro", make<IntroState>},
    {Kind::SplashState, "SplashState", "splash", make<SplashState>},
    {Kind::SettingsState, "SettingsState", "splash", make<SettingsState>},
    {Kind::LevelSelectionState, "LevelSelectionState", "menu", make<LevelSelectionState>},
    {Kind::GachaponState, "GachaponState", "menu", make<GachaponState>},
    {Kind::WizardSelectionState, "WizardSelectionState", "menu", make<WizardSelectionState>},
    {Kind::LevelState, "LevelState", "", make<LevelState>},  // The level starts its world's music itself.
};

// Negative, so that it cannot be mistaken for a choice that was made, which is 0 or more.
constexpr int kAnyChoice = -2;
constexpr bool kStop = true;
constexpr bool kKeep = false;

// The first matching row wins, so a kind's kAnyChoice row must come after its numbered ones. From
// WizardSelectionState, choice 1 stops the music, while 0 falls through to the next row, which
// keeps it.
constexpr Transition kTransitions[] = {
    {Kind::LogoState, kAnyChoice, kKeep, &LogoFadeState, Kind::IntroState},  // Or the promotion, when one is due.
    {Kind::CrossPromotionState, kAnyChoice, kStop, &WhiteFadeState, Kind::IntroState},
    {Kind::IntroState, 0, kKeep, &SlowWhiteFadeState, Kind::SplashState},  // The story has ended.
    {Kind::IntroState, 1, kKeep, &WhiteFadeState, Kind::SplashState},      // Skipped.
    {Kind::SplashState, 0, kStop, &WhiteFadeState, Kind::LevelSelectionState},
    {Kind::SplashState, 1, kStop, &WhiteFadeState, Kind::IntroState},  // Left alone for long.
    {Kind::SplashState, 3, kKeep, &WhiteFadeState, Kind::SettingsState},
    {Kind::SplashState, 4, kKeep, &WhiteFadeState, Kind::LevelState},
    {Kind::SplashState, kAnyChoice, kKeep, &WhiteFadeState, Kind::SplashState},
    {Kind::SettingsState, kAnyChoice, kKeep, &WhiteFadeState, Kind::SplashState},
    {Kind::LevelSelectionState, 0, kStop, &WhiteFadeState, Kind::LevelState},
    {Kind::LevelSelectionState, 1, kStop, &WhiteFadeState, Kind::SplashState},
    {Kind::LevelSelectionState, 2, kKeep, &WhiteFadeState, Kind::GachaponState},
    {Kind::LevelSelectionState, 3, kKeep, &WhiteFadeState, Kind::WizardSelectionState},
    {Kind::GachaponState, kAnyChoice, kKeep, &WhiteFadeState, Kind::LevelSelectionState},
    {Kind::WizardSelectionState, 1, kStop, &WhiteFadeState, Kind::LevelSelectionState},  // The back key.
    {Kind::WizardSelectionState, kAnyChoice, kKeep, &WhiteFadeState, Kind::LevelSelectionState},
    {Kind::LevelState, 0, kKeep, &WhiteFadeState, Kind::LevelState},                    // The next level.
    {Kind::LevelState, 3, kKeep, &WhiteFadeState, Kind::LevelState},                    // The same level again.
    {Kind::LevelState, kAnyChoice, kStop, &WhiteFadeState, Kind::LevelSelectionState},  // Quit, or a world won.
};

const ScreenRow& rowOf(Kind kind) {
    return *std::ranges::find(kScreens, kind, &ScreenRow::kind);
}

}  // namespace

std::string_view nameOf(ScreenKind kind) {
    return rowOf(kind).name;
}

std::string_view musicOf(ScreenKind kind) {
    return rowOf(kind).music;
}

std::unique_ptr<Screen> makeScreen(ScreenKind kind) {
    return rowOf(kind).make();
}

const Transition& transitionFrom(const Screen& screen) {
    for (const Transition& row : kTransitions) {
        if (row.from == screen.kind && (row.choice == screen.choice || row.choice == kAnyChoice)) return row;
    }
    // Reached by an unlisted choice where the kind has no kAnyChoice row, such as 2 from
    // IntroState, and by FooState, which has no row at all.
    throw std::logic_error(std::string(nameOf(screen.kind)) + " has no choice " + std::to_string(screen.choice));
}
