#include "platform/services/GameServices.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/display/Container.h"
#include "platform/display/Stage.h"
#include "platform/runtime/Storage.h"
#include "platform/services/ServiceView.h"

namespace platform {
namespace {

constexpr const char* kFileName = "game_services.json";
constexpr const char* kClosing = "tap to close";
constexpr int kNoticeFrames = 150;  // Long enough to read a few words.
constexpr int kSlideFrames = 12;

/// Without a look.
std::unique_ptr<DisplayObject> blank() {
    return std::make_unique<Container>();
}

}  // namespace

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
    storage_.load(kFileName, [this](std::string_view text) {
        const auto records = nlohmann::json::parse(text);
        auto unlocked = records.at("achievements").get<std::set<std::string>>();
        bestScores_ = records.at("leaderboards").get<std::map<std::string, int>>();
        unlocked_ = std::move(unlocked);
    });
}

void GameServices::unlockAchievement(const std::string& id) {
    if (unlocked_.insert(id).second) store();
}

void GameServices::submitScore(const std::string& id, int score) {
    if (const auto best = bestScore(id); best && *best <= score) return;
    bestScores_[id] = score;
    store();
}

std::optional<int> GameServices::bestScore(const std::string& id) const {
    const auto found = bestScores_.find(id);
    return found == bestScores_.end() ? std::nullopt : std::optional(found->second);
}

void GameServices::signOut() {
    signedIn_ = signInPending_ = false;
    showNotice("Signed out");
}

void GameServices::showAchievements() {
    List list{.kind = List::Achievements, .title = "Achievements", .closing = kClosing};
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
    auto holder = std::make_unique<Container>();
    holder->touchable = false;
    holder->adoptChild(look_.notice ? look_.notice(text) : blank());
    notice_ = std::move(holder);
    noticeFrames_ = 0;
    slideNotice();
    stage_.overlay.addChild(*notice_);
}

// In from above the screen, and back up when its time is over.
void GameServices::slideNotice() {
    const int fromEnd = std::min(noticeFrames_, kNoticeFrames - noticeFrames_);
    const double share = std::min(1.0, static_cast<double>(fromEnd) / kSlideFrames);
    const double shown = share * share * (3 - 2 * share);
    const Rect box = notice_->getChildAt(0).bounds();
    notice_->y = std::round(-(box.y + box.height) * (1 - shown));
}

void GameServices::poll() {
    if (notice_ && ++noticeFrames_ >= kNoticeFrames) notice_.reset();
    if (notice_) slideNotice();
    if (!std::exchange(signInPending_, false)) return;
    signedIn_ = true;
    showNotice("Signed in");
    signInFinished.emit(true);
}

void GameServices::store() {
    storage_.store(kFileName, nlohmann::json{{"achievements", unlocked_}, {"leaderboards", bestScores_}}.dump());
}

}  // namespace platform
