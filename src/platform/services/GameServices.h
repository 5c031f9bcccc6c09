#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Signal.h"

namespace platform {

class ListView;
class Stage;
class Storage;

/// Achievements and leaderboards. There is no online service behind them: they are kept in the data folder.
class GameServices {
public:
    /// An achievement or a leaderboard, as the game registers it.
    struct Entry {
        std::string id;
        std::string title;
    };

    GameServices(Storage& storage, Stage& stage);
    ~GameServices();

    bool isSupported() const { return true; }
    /// Names what the two views list, and reads what was recorded before.
    void initialise(std::vector<Entry> achievements, std::vector<Entry> leaderboards);

    /// The answer comes before the next frame, as `signInFinished` with true for success.
    void signIn() { signInPending_ = true; }
    void signOut() { signedIn_ = signInPending_ = false; }
    bool isSignedIn() const { return signedIn_; }
    Signal<bool> signInFinished;

    void unlockAchievement(const std::string& id);
    bool isUnlocked(const std::string& id) const { return unlocked_.contains(id); }
    /// The lowest score is the best.
    void submitScore(const std::string& id, int score);
    std::optional<int> bestScore(const std::string& id) const;

    /// The views lie over the game, which stands still until a tap or the back key closes them.
    void showAchievements();
    void showLeaderboards();
    bool isViewOpen() const { return view_ != nullptr; }
    void closeView();

    /// Sends the notices that are due. Called between frames.
    void poll();

private:
    void store();

    Storage& storage_;
    Stage& stage_;
    std::vector<Entry> achievements_;
    std::vector<Entry> leaderboards_;
    std::set<std::string> unlocked_;
    std::map<std::string, int> bestScores_;
    std::unique_ptr<ListView> view_;
    bool signedIn_ = false;
    bool signInPending_ = false;
};

}  // namespace platform
