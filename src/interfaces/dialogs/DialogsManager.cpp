/*
 * Builds the balloons, captions and narrations of a level and runs them from one list of slots.
 * The create methods differ in the script and the dialog class they choose, and all end in `open`,
 * which sets the shared typing sound, puts the dialog in the layer and stores it. A balloon over a
 * speaker passes through `openOver` first, which works out its anchor. `update` then drives each
 * live dialog and frees it once its `dead` flag is set, while taps arrive separately through
 * `taps_`.
 */
#include "interfaces/dialogs/DialogsManager.h"

#include "Utils.h"
#include "entities/Entity.h"
#include "interfaces/dialogs/CharacterDialog.h"
#include "interfaces/dialogs/NarrationDialog.h"
#include "levels/Level.h"
#include "states/ScreenInput.h"

using platform::Point;

namespace {

constexpr platform::Color kSpeechColor = 0x00AAFF;

Dialog::Script scriptOf(std::string_view text, Point anchor, Dialog::OnComplete onComplete, int delay,
                        platform::Color color = platform::kWhite) {
    return {.text = text, .anchor = anchor, .onComplete = std::move(onComplete), .delay = delay, .color = color};
}

}  // namespace

// The tap handler captures `this`, so the manager has to stay at one address. `taps_` is declared
// last and is therefore destroyed first, before the dialogs that `onTap` walks through.
DialogsManager::DialogsManager(const Level& owner, platform::Container& layer)
    : level(owner), layer_(layer), taps_(onScreenTap([this] { onTap(); })) {}

Dialog& DialogsManager::createBalloonOn(std::string_view text, const Entity& speaker, Dialog::OnComplete onComplete,
                                        int delay, Dialog::Sound sound) {
    return openOver(speaker, scriptOf(text, {}, std::move(onComplete), delay, kSpeechColor), sound);
}

Dialog& DialogsManager::createBalloonAt(std::string_view text, Point anchor, Dialog::OnComplete onComplete, int delay) {
    return open(std::make_unique<CharacterDialog>(scriptOf(text, anchor, std::move(onComplete), delay, kSpeechColor)));
}

Dialog& DialogsManager::createQuestionBalloonOn(std::string_view text, const Entity& speaker,
                                                Dialog::OnComplete onComplete, int delay,
                                                std::function<void()> onQuestionAnswered) {
    Dialog::Script script = scriptOf(text, {}, std::move(onComplete), delay);
    // The flag has to be set before the script is moved into the new dialog.
    script.isQuestionButton = true;
    Dialog& dialog = openOver(speaker, std::move(script), Dialog::SOUND_NORMAL);
    dialog.setQuestionHandler(std::move(onQuestionAnswered));
    return dialog;
}

Dialog& DialogsManager::createTutorialDialog(std::string_view text, Point anchor, GameSprite* sprite) {
    return open(std::make_unique<CharacterDialog>(Dialog::Script{.text = text, .anchor = anchor, .sprite = sprite}));
}

Dialog& DialogsManager::createCaptionAt(std::string_view text, Point anchor, Dialog::OnComplete onComplete, int delay) {
    return open(std::make_unique<CaptionDialog>(scriptOf(text, anchor, std::move(onComplete), delay)));
}

Dialog& DialogsManager::createCaptionNoCameraAt(std::string_view text, Point onScreen, Dialog::OnComplete onComplete,
                                                int delay) {
    Dialog& caption = createCaptionAt(text, onScreen, std::move(onComplete), delay);
    caption.ABSOLUTE_POSITION = true;
    return caption;
}

Dialog& DialogsManager::createNarrationAt(std::string_view text, Point anchor, int timeAlive,
                                          Dialog::OnComplete onComplete, int delay) {
    return open(std::make_unique<NarrationDialog>(scriptOf(text, anchor, std::move(onComplete), delay), timeAlive),
                Dialog::NO_SOUND);
}

/// The dialog needs no place yet: it shows nothing before its first update, and is placed right after that.
Dialog& DialogsManager::open(std::unique_ptr<Dialog> dialog, Dialog::Sound sound) {
    Utils::LAST_DIALOG = sound;
    layer_.addChild(*dialog);
    // The reference stays good when the vector grows, as only the owning pointers move and not the
    // dialogs.
    return *dialogs.emplace_back(std::move(dialog));
}

Dialog& DialogsManager::openOver(const Entity& speaker, Dialog::Script script, Dialog::Sound sound) {
    script.anchor = balloonAnchorOf(speaker);
    Dialog& dialog = open(std::make_unique<CharacterDialog>(std::move(script)), sound);
    dialog.entity = speaker;
    return dialog;
}

// Slots are emptied but not erased, so indexes hold while the loop runs. A dialog opened during
// the pass lands at the end and gets its first update in the same pass.
void DialogsManager::update() {
    // By index, as the end of one dialog may open the next.
    for (size_t i = 0; i < dialogs.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (!dialogs[i]) continue;
        // One marked dead by `restoreTextLabels` is freed without another update. The flag is read
        // again afterwards, since the update itself may set it.
        if (!dialogs[i]->dead) dialogs[i]->update();
        if (dialogs[i]->dead) dialogs[i].reset();
    }
}

void DialogsManager::updateScreenPositions(const ScreenCamera& camera) {
    for (const auto& dialog : dialogs) {
        if (dialog) dialog->updateScreenPosition(camera);
    }
}

// Nothing is freed here: the dialogs are only marked and unhooked, and the next `update` empties
// their slots. That leaves a dialog whose callback made this call alive until it returns.
void DialogsManager::restoreTextLabels() {
    for (const auto& dialog : dialogs) {
        if (!dialog) continue;
        dialog->dead = true;
        dialog->removeFromParent();
    }
}

void DialogsManager::onTap() {
    if (!level.isInCutscene() || Utils::PauseOn) return;
    for (const auto& dialog : dialogs) {
        if (dialog && dialog->ALLOW_INPUT) dialog->processInput();
    }
}
