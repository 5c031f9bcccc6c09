#pragma once

#include <memory>
#include <vector>

#include "game_utils/StateMachine.h"
#include "interfaces/dialogs/Token.h"
#include "platform/display/Container.h"

class GameSprite;

/// The words that a dialog shows together. It lays them out in lines and types them one after the other; a picture or
/// a button may then fade in below them.
class Paragraph : public platform::Container {
public:
    static constexpr State IS_WAITING_STATE{"IS_WAITING_STATE"};
    static constexpr State IS_RENDERING_STATE{"IS_RENDERING_STATE"};
    static constexpr State IS_RENDERING_SPRITE_STATE{"IS_RENDERING_SPRITE_STATE"};
    static constexpr State IS_COMPLETE_STATE{"IS_COMPLETE_STATE"};

    /// A paragraph always has a word, if only an empty one.
    Paragraph(int usableWidth, std::unique_ptr<Token> firstWord);

    bool hasRoomFor(const Token& word) const;
    void addToken(std::unique_ptr<Token> word);
    /// Both borrow what they are given, after the last word is in place. Only the first attachment shows.
    void attachSprite(GameSprite& picture);
    void attachButton(platform::DisplayObject& button);

    void startRendering();
    void renderAll();
    void update(const EffectClocks& clocks);

    std::vector<Token*> tokens;
    int WIDTH = 0;
    int HEIGHT = 0;
    bool IS_BUTTON = false;  ///< It ends in a button word, and so waits for an answer.
    StateMachine stateMachine;

private:
    void defineStates();
    void attach(platform::DisplayObject& object);
    void startNextWord();
    void showAttachment();
    void fadeAttachmentIn();

    const int MAX_WIDTH;
    int HEIGHT_LINES = 1;
    int token_advance_x = 0;
    int token_advance_y = 0;
    int widestFinishedLine_ = 0;

    platform::Handle<platform::DisplayObject> attachment_;
    platform::Handle<GameSprite> sprite;
    size_t currentToken = 0;
    int counter_1 = 0;
};
