/*
 * Keeps achievements and best scores in memory and in one JSON file, and shows them in a view or a
 * notice on the stage's overlay. `initialise` reads the file, and every new unlock or better score
 * writes all the records again at once. Signing in only sets a flag, which the next `poll` turns
 * into the answer. `poll` also counts the frames that drive the notice, so it must be called once
 * a frame. The view and the notice are owned here, and a new one replaces the old.
 */
#include "platform/services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Storage.h"
#include "platform/services/ServiceView.h"

namespace platform {
namespace {

constexpr const char* kFileName = "game_services.json";
constexpr const char* kAchievements = "achievements";
constexpr const char* kLeaderboards = "leaderboards";
constexpr const char* kClosing = "tap to close";
constexpr int kNoticeFrames = 150;  // Long enough to read a few words.
constexpr int kSlideFrames = 12;

/// Without a look.
std::unique_ptr<DisplayObject> blank() {
    return std::make_unique<Container>();
}

int scoreOf(const std::string& id, const nlohmann::json& value) {
    if (value.is_number()) {
        // Read as a double so that 12.0 passes as 12, while 12.5 and 3000000000 go on to the
        // throw.
        const double score = value.get<double>();
        // The range is tested before the cast, because converting a double that does not fit an
        // int is undefined.
        if (score == std::trunc(score) && score >= std::numeric_limits<int>::min() &&
            score <= std::numeric_limits<int>::max()) {
            return static_cast<int>(score);
        }
    }
    throw std::runtime_error("the best score of " + nlohmann::json(id).dump() + " is " + value.dump() +
                             ", which is no score");
}

}  // namespace

GameServices::Records GameServices::Records::fromJson(std::string_view text, std::string* unknown) {
    const nlohmann::json root = parseOnce(text);
    Records records;
    records.unlocked = root.at(kAchievements).get<std::set<std::string>>();
    // `at` throws for a missing key and `get_ref` for a value that is not an object, so a
    // half-formed record is refused whole.
    for (const auto& [id, score] : root.at(kLeaderboards).get_ref<const nlohmann::json::object_t&>())
        records.bestScores[id] = scoreOf(id, score);
    if (unknown) {
        Unknowns unknowns;
        unknowns.noteKeys(root, {kAchievements, kLeaderboards}, "");
        *unknown = unknowns.text;
    }
    return records;
}

std::string GameServices::Records::toJson() const {
    return nlohmann::json{{kAchievements, unlocked}, {kLeaderboards, bestScores}}.dump();
}

GameServices::GameServices(Storage& storage, Stage& stage) : storage_(storage), stage_(stage) {}

GameServices::~GameServices() = default;

void GameServices::setLook(Look look) {
    closeView();
    notice_.reset();
    look_ = std::move(look);
}

void GameServices::initialise(std::vector<Entry> achievements, std::vector<Entry> leaderboards) {
    achievements_ = std::move(achievements);
    leaderboards_ = std::move(leaderboards);
    std::string unknown;
    std::string stored;
    storage_.load(kFileName, [&](std::string_view text) {
        // `fromJson` finishes before anything is assigned, so a text it refuses leaves `records_`
        // and `stored` as they were.
        records_ = Records::fromJson(text, &unknown);
        stored = text;
    });
    // The next unlock or score writes only what this game knows, so a later layout's file is kept first.
    if (!unknown.empty()) storage_.keepCopy(kFileName, stored, unknown);
}

void GameServices::unlockAchievement(const std::string& id) {
    // `insert` tells whether the id is new; unlocking it again writes nothing.
    if (records_.unlocked.insert(id).second) store();
}

void GameServices::submitScore(const std::string& id, int score) {
    // With a best of 40, a score of 40 or 52 ends here and 39 is kept and written.
    if (const auto best = bestScore(id); best && *best <= score) return;
    records_.bestScores[id] = score;
    store();
}

std::optional<int> GameServices::bestScore(const std::string& id) const {
    const auto found = records_.bestScores.find(id);
    return found == records_.bestScores.end() ? std::nullopt : std::optional(found->second);
}

void GameServices::signOut() {
    // A sign-in still waiting for its answer is dropped too, and `signInFinished` is then not sent
    // for it.
    signedIn_ = signInPending_ = false;
    showNotice("Signed out");
}

void GameServices::showAchievements() {
    List list{.kind = List::Achievements, .title = "Achievements", .closing = kClosing};
    // The rows follow the registered entries, so a recorded id that the game did not register
    // stays in the file but is not listed.
    for (const auto& [id, title] : achievements_)
        list.rows.push_back({title, isUnlocked(id) ? "won" : "---", isUnlocked(id)});
    openView(list);
}

void GameServices::showLeaderboards() {
    List list{.kind = List::Leaderboards, .title = "Best scores", .closing = kClosing};
    for (const auto& [id, title] : leaderboards_) {
        const auto best = bestScore(id);
        list.rows.push_back({title, best ? std::to_string(*best) : "---", best.has_value()});
    }
    openView(list);
}

void GameServices::openView(const List& list) {
    const Point size{static_cast<double>(stage_.stageWidth), static_cast<double>(stage_.stageHeight)};
    // The callback frees the view from within the view's own `onTouch`, which is why `ServiceView`
    // calls a copy of it.
    view_ = std::make_unique<ServiceView>(size, look_.list ? look_.list(list) : blank(), [this] { closeView(); });
    stage_.overlay.addChild(*view_);
    if (notice_) stage_.overlay.addChild(*notice_);  // A notice stays in front.
}

void GameServices::closeView() {
    view_.reset();
}

const DisplayObject* GameServices::notice() const {
    return notice_.get();
}

void GameServices::showNotice(const std::string& text) {
    // The slide moves this holder, so the position that the look gave its own drawing is left
    // alone.
    auto holder = std::make_unique<Container>();
    holder->touchable = false;
    holder->adoptChild(look_.notice ? look_.notice(text) : blank());
    notice_ = std::move(holder);
    noticeFrames_ = 0;
    // Placed before it joins the overlay: at frame 0 the notice lies wholly above the screen and
    // cannot flash at its final place.
    slideNotice();
    stage_.overlay.addChild(*notice_);
}

// In from above the screen, and back up when its time is over.
void GameServices::slideNotice() {
    // Frames to the nearer end of the notice's time, so one formula serves both slides: frames 6
    // and 144 both give 6, a share of 0.5.
    const int fromEnd = std::min(noticeFrames_, kNoticeFrames - noticeFrames_);
    const double share = std::min(1.0, static_cast<double>(fromEnd) / kSlideFrames);
    // Eases in and out: a share of 0.25 gives about 0.16, 0.5 gives 0.5, and 0 and 1 stay as they
    // are.
    const double shown = share * share * (3 - 2 * share);
    const Rect box = notice_->getChildAt(0).bounds();
    // If the drawing's lower edge is at 40, y is -40 when nothing is shown, -20 at half and 0 at
    // the full.
    notice_->y = std::round(-(box.y + box.height) * (1 - shown));
}

void GameServices::poll() {
    // The old notice is moved on before a sign-in can show a new one, which therefore keeps frame
    // 0 until the next `poll`.
    if (notice_ && ++noticeFrames_ >= kNoticeFrames) notice_.reset();
    if (notice_) slideNotice();
    // The flag is cleared before the signal goes out, so a handler that calls `signIn` again gets
    // its answer at the next `poll`.
    if (!std::exchange(signInPending_, false)) return;
    signedIn_ = true;
    showNotice("Signed in");
    // Sent last, when `isSignedIn` and the notice already show the new state.
    signInFinished.emit(true);
}

void GameServices::store() {
    storage_.store(kFileName, records_.toJson());
}

}  // namespace platform
