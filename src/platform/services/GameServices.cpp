#include "platform/services/GameServices.h"

#include <nlohmann/json.hpp>

#include "platform/display/Stage.h"
#include "platform/runtime/Storage.h"
#include "platform/services/ListView.h"

namespace platform {
namespace {

constexpr const char* kFileName = "game_services.json";

std::unique_ptr<ListView> openView(Stage& stage, const std::string& title, const std::vector<ListView::Row>& rows,
                                   GameServices& services) {
    const Point size{static_cast<double>(stage.stageWidth), static_cast<double>(stage.stageHeight)};
    auto view = std::make_unique<ListView>(size, title, rows, [&services] { services.closeView(); });
    stage.overlay.addChild(*view);
    return view;
}

}  // namespace

GameServices::GameServices(Storage& storage, Stage& stage) : storage_(storage), stage_(stage) {}

GameServices::~GameServices() = default;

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

void GameServices::showAchievements() {
    std::vector<ListView::Row> rows;
    for (const auto& [id, title] : achievements_)
        rows.push_back({title, isUnlocked(id) ? "won" : "not yet", isUnlocked(id)});
    view_ = openView(stage_, "Achievements", rows, *this);
}

void GameServices::showLeaderboards() {
    std::vector<ListView::Row> rows;
    for (const auto& [id, title] : leaderboards_) {
        const auto best = bestScore(id);
        rows.push_back({title, best ? std::to_string(*best) : "---", best.has_value()});
    }
    view_ = openView(stage_, "Best scores", rows, *this);
}

void GameServices::closeView() {
    view_.reset();
}

void GameServices::poll() {
    if (!std::exchange(signInPending_, false)) return;
    signedIn_ = true;
    signInFinished.emit(true);
}

void GameServices::store() {
    storage_.store(kFileName, nlohmann::json{{"achievements", unlocked_}, {"leaderboards", bestScores_}}.dump());
}

}  // namespace platform
