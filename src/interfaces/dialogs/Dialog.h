#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game_utils/StateMachine.h"
#include "interfaces/dialogs/DialogStyle.h"
#include "interfaces/dialogs/EffectClocks.h"
#include "platform/display/Container.h"

class Balloon;
class BalloonTextButton;
class Entity;
class GameSprite;
class Paragraph;
class ScreenCamera;
class Token;

/// A text box in a level: its balloon grows, each paragraph types itself and waits for input, and the balloon shrinks
/// away. Markup.h tells what the text may hold.
///
/// The dialogs manager frees a dialog as soon as it has ended, so others keep only a `platform::Handle` to it.
class Dialog : public platform::Container {
public:
    static constexpr State IS_WAITING_STATE{"IS_WAITING_STATE"};
    static constexpr State IS_BALLOON_APPEARING_STATE{"IS_BALLOON_APPEARING_STATE"};
    static constexpr State IS_ADDING_PARAGRAPH_STATE{"IS_ADDING_PARAGRAPH_STATE"};
    static constexpr State IS_RENDERING_PARAGRAPH_STATE{"IS_RENDERING_PARAGRAPH_STATE"};
    static constexpr State IS_QUICK_RENDERING_STATE{"IS_QUICK_RENDERING_STATE"};
    static constexpr State IS_WAITING_INPUT_STATE{"IS_WAITING_INPUT_STATE"};
    static constexpr State IS_EVALUATING_STATE{"IS_EVALUATING_STATE"};
    static constexpr State IS_CLEARING_STATE{"IS_CLEARING_STATE"};
    static constexpr State IS_BALLOON_DISAPPEARING_STATE{"IS_BALLOON_DISAPPEARING_STATE"};
    static constexpr State IS_DESTROY_STATE{"IS_DESTROY_STATE"};

    /// The values of `Utils::LAST_DIALOG`. All but the last click while they type.
    enum Sound { SOUND_NORMAL, SOUND_YELLOW_GENERAL, SOUND_CAT, NO_SOUND };

    /// Hears of the dialog's end, and of the answer if one was given.
    using OnComplete = std::function<void(std::optional<int> answer)>;

    /// What one dialog says, and where.
    struct Script {
        std::string_view text;
        platform::Point anchor{};  ///< In level pixels, unless `ABSOLUTE_POSITION` is set.
        OnComplete onComplete{};
        int delay = 0;                 ///< Frames until the balloon opens.
        GameSprite* sprite = nullptr;  ///< Borrowed, and shown under the last paragraph.
        bool isQuestionButton = false;
        platform::Color color = platform::kWhite;
    };

    ~Dialog() override;

    virtual void update();
    void updateScreenPosition(const ScreenCamera& camera);

    /// A tap: completes a paragraph that is typing, and moves on from one that is complete.
    virtual void processInput();
    /// Answers a paragraph that ends in button words.
    void processButtonInput(int index);
    /// Closes the dialog, unless it has not begun to open or is closing already.
    void endRendering();
    /// Shows the current paragraph whole.
    void renderAll();
    void setQuestionHandler(std::function<void()> handler) { questionFunction = std::move(handler); }

    /// The whole of the current paragraph is shown.
    bool isWaitingForInput() const { return stateMachine.is(IS_WAITING_INPUT_STATE); }

    bool ALLOW_INPUT = true;  ///< Taps during a cutscene reach `processInput`.
    bool FOLLOW_ENTITY = false;
    bool ABSOLUTE_POSITION = false;
    bool dead = false;
    platform::Handle<const Entity> entity;  ///< The speaker.

    int WIDTH = 0;  ///< Of the box, which fits every paragraph.
    int HEIGHT = 0;
    StateMachine stateMachine;
    std::vector<std::unique_ptr<Paragraph>> paragraphs;
    std::unique_ptr<Balloon> balloon;
    std::unique_ptr<BalloonTextButton> questionButton;

protected:
    /// Lays the text out. The kind then calls `setBalloon` with a frame of `WIDTH` by `HEIGHT`.
    Dialog(Script script, const DialogStyle& style);

    void setBalloon(std::unique_ptr<Balloon> frame);
    /// Puts the dialog on the point of the screen at which its anchor is seen.
    virtual void placeAt(int screenX, int screenY) { setPosition(screenX, screenY); }
    bool isFollowing() const { return FOLLOW_ENTITY && entity && !ABSOLUTE_POSITION; }
    /// Goes to the next paragraph or the end, from `IS_WAITING_INPUT_STATE`.
    void moveOn();

private:
    void layOut(const Script& script, const DialogStyle& style);
    void addQuestionButton();
    void measureBox(const GameSprite* sprite);
    void centreButtonWords();
    void defineRules();
    void defineEntries();

    void openBalloon();
    void addParagraph();
    void finishParagraph();
    void clearParagraph();
    void closeBalloon();
    void end();

    const platform::Point anchor_;
    const OnComplete onComplete;
    std::function<void()> questionFunction;
    int delay;
    size_t currentParagraph = 0;  ///< Moves past a paragraph as soon as that is complete.
    std::optional<int> answerIndex;
    EffectClocks clocks_;
};

/// The point over an entity from which it speaks, in level pixels.
platform::Point balloonAnchorOf(const Entity& speaker);
