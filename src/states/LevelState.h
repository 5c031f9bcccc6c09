#pragma once

#include <memory>
#include <optional>
#include <string>

#include "game_utils/GameSlot.h"
#include "game_utils/StateMachine.h"
#include "platform/Signal.h"
#include "platform/runtime/MapFile.h"
#include "states/Screen.h"

class Level;
class PausePanel;

/// The screen of one attempt at the current level: runs the level, pauses it, stores a win and chooses what follows.
class LevelState : public Screen {
public:
    enum Choice { kNextLevel = 0, kLevelSelection = 1, kGameComplete = 2, kSameLevel = 3 };

    static constexpr State IS_INIT_STATE{"IS_INIT_STATE"};
    static constexpr State IS_UPDATING_STATE{"IS_UPDATING_STATE"};
    static constexpr State IS_PAUSED_STATE{"IS_PAUSED_STATE"};
    static constexpr State IS_LEVEL_WON_STATE{"IS_LEVEL_WON_STATE"};
    static constexpr State IS_EXITING_STATE{"IS_EXITING_STATE"};
    static constexpr State IS_CHANGING_WORLD_STATE{"IS_CHANGING_WORLD_STATE"};
    static constexpr State IS_GAME_COMPLETE_STATE{"IS_GAME_COMPLETE_STATE"};

    LevelState();
    ~LevelState() override;

    /// The game's own map of a level, or of the very first level when there is no such level. Throws `MapError`.
    static platform::MapFile getLevelMap(int worldIndex, int levelNumber);

    void enterState(Game& game) override;
    void updateState(Game& game) override;
    void exitState(Game& game) override;

    /// The player has chosen to play on, and the next frame ends the pause.
    bool isResuming() const;
    /// Stores a win that the hero is still cheering, as the end of the cheer would, when the game is closing or going
    /// to the background and may never get there. The cheer and what follows it go on unchanged.
    void storePendingWin();

    /// Ways out of a running level besides playing it: to the same level of the next world, to level selection with the
    /// attempt's coins banked, or to level selection as it is.
    void changeWorld();
    void completeGame();
    void levelExitState();

    /// Store in mid-attempt: the whole slot, or what the market has on offer.
    static void saveRoomsAndData();
    static void saveMarketItems();

    StateMachine stateMachine;
    /// Null when the map could not be used: `mapError` says why, and the screen leaves for level selection.
    std::unique_ptr<Level> level;
    std::string mapError;

private:
    void defineStates();
    void startAttempt(platform::MapFile map);
    void updateRunning();
    void updatePaused();
    void finishWonLevel();
    void storeWin();
    void keepWin();
    void forgetKeptWin();
    void submitScore() const;
    void addWinTo(GameSlot& slot) const;
    void pressBack();

    std::unique_ptr<PausePanel> pausePanel;
    bool winStored_ = false;
    /// While a win is cheering: what the file held before the win was written into it.
    std::optional<GameSlot> keptWin_;
    platform::Connection keys_;
};
