#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Signal.h"
#include "platform/display/Container.h"

namespace platform {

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

    /// What one of the service's lists shows.
    struct List {
        enum Kind { Achievements, Leaderboards };
        struct Row {
            std::string label;
            std::string value;
            bool earned = false;
        };

        Kind kind;
        std::string title;
        std::vector<Row> rows;
        std::string closing;  ///< How to leave the list.
    };

    /// How the service's screens look: the game draws them, in device pixels, so that they wear its style. The
    /// service lays a list over the whole screen and takes its own touches; it shows a notice for a moment, sliding
    /// it in from the top, and a notice takes no touches. Without a look, both are blank.
    struct Look {
        std::function<std::unique_ptr<DisplayObject>(const List&)> list;
        std::function<std::unique_ptr<DisplayObject>(const std::string&)> notice;
    };

    /// What the service keeps between starts.
    struct Records {
        std::set<std::string> unlocked;
        std::map<std::string, int> bestScores;

        /// Throws a std::exception for a text that is no such record, for one that names a key twice and for a score
        /// that is no whole number that `submitScore` could have kept. What a later layout adds is described in
        /// `unknown` when given, and is not kept.
        static Records fromJson(std::string_view text, std::string* unknown = nullptr);
        std::string toJson() const;

        bool operator==(const Records&) const = default;
    };

    GameServices(Storage& storage, Stage& stage);
    ~GameServices();

    bool isSupported() const { return true; }
    /// Closes what the last look drew.
    void setLook(Look look);
    /// Names what the two views list, and reads what was recorded before.
    void initialise(std::vector<Entry> achievements, std::vector<Entry> leaderboards);

    /// The answer comes before the next frame, as `signInFinished` with true for success, and a phone's service
    /// shows it in a notice.
    void signIn() { signInPending_ = true; }
    void signOut();
    bool isSignedIn() const { return signedIn_; }
    Signal<bool> signInFinished;

    void unlockAchievement(const std::string& id);
    bool isUnlocked(const std::string& id) const { return records_.unlocked.contains(id); }
    /// The lowest score is the best.
    void submitScore(const std::string& id, int score);
    std::optional<int> bestScore(const std::string& id) const;

    /// The views lie over the game, which stands still until a tap or the back key closes them.
    void showAchievements();
    void showLeaderboards();
    bool isViewOpen() const { return view_ != nullptr; }
    void closeView();

    /// The notice on show, if one is.
    const DisplayObject* notice() const;

    /// Sends the answers that are due and moves the notice on. Called between frames.
    void poll();

private:
    void openView(const List& list);
    void showNotice(const std::string& text);
    void slideNotice();
    void store();

    Storage& storage_;
    Stage& stage_;
    std::vector<Entry> achievements_;
    std::vector<Entry> leaderboards_;
    Records records_;
    Look look_;
    std::unique_ptr<DisplayObject> view_;
    std::unique_ptr<Container> notice_;
    int noticeFrames_ = 0;
    bool signedIn_ = false;
    bool signInPending_ = false;
};

}  // namespace platform
