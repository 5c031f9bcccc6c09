#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "interfaces/dialogs/Dialog.h"
#include "platform/Signal.h"

class Level;

/// Opens the dialogs of a level, runs them, hands them the taps of a cutscene, and frees them when they end.
///
/// Points are in level pixels. Whoever keeps a new dialog keeps a `platform::Handle` to it. The dialog opened last
/// decides whether all typing clicks.
class DialogsManager {
public:
    /// Dialogs are drawn in `layer`, later ones in front.
    DialogsManager(const Level& owner, platform::Container& layer);

    /// A speech balloon over the speaker. It stays where it opened, unless its `FOLLOW_ENTITY` is set.
    Dialog& createBalloonOn(std::string_view text, const Entity& speaker, Dialog::OnComplete onComplete = {},
                            int delay = 0, Dialog::Sound sound = Dialog::SOUND_NORMAL);
    Dialog& createBalloonAt(std::string_view text, platform::Point anchor = {}, Dialog::OnComplete onComplete = {},
                            int delay = 0);
    /// A balloon with a button under its text.
    Dialog& createQuestionBalloonOn(std::string_view text, const Entity& speaker, Dialog::OnComplete onComplete = {},
                                    int delay = 0, std::function<void()> onQuestionAnswered = {});
    /// A balloon with a borrowed picture under its text.
    Dialog& createTutorialDialog(std::string_view text, platform::Point anchor = {}, GameSprite* sprite = nullptr);
    Dialog& createCaptionAt(std::string_view text, platform::Point anchor = {}, Dialog::OnComplete onComplete = {},
                            int delay = 0);
    Dialog& createCaptionNoCameraAt(std::string_view text, platform::Point onScreen = {},
                                    Dialog::OnComplete onComplete = {}, int delay = 0);
    Dialog& createNarrationAt(std::string_view text, platform::Point anchor = {}, int timeAlive = 60,
                              Dialog::OnComplete onComplete = {}, int delay = 0);

    void update();
    void updateScreenPositions(const ScreenCamera& camera);
    /// Takes every dialog off the screen at once, without its `onComplete`. Safe to call from a dialog's callback.
    void restoreTextLabels();

    /// In the order of their opening. The slot of one that has ended is empty.
    std::vector<std::unique_ptr<Dialog>> dialogs;

private:
    Dialog& open(std::unique_ptr<Dialog> dialog, Dialog::Sound sound = Dialog::SOUND_NORMAL);
    Dialog& openOver(const Entity& speaker, Dialog::Script script, Dialog::Sound sound);
    void onTap();

    const Level& level;
    platform::Container& layer_;
    platform::Connection taps_;
};
