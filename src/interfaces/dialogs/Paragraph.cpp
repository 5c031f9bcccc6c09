/*
 * Lays words out in lines as they are added, then types them in order under a state machine. The
 * states run from waiting through rendering, and through a fade if something is attached, to
 * complete. `update` is the frame step that hands over from word to word, and `renderAll` jumps to
 * the end from any state.
 */
#include "interfaces/dialogs/Paragraph.h"

#include <algorithm>

#include "Utils.h"
#include "sprites/GameSprite.h"

namespace {

constexpr Action START_ACTION{"START_ACTION"};
constexpr Action SPRITE_ACTION{"SPRITE_ACTION"};
constexpr Action END_ACTION{"END_ACTION"};

constexpr int kFadeStepFrames = 9;
constexpr double kFadeStep = 0.5;

}  // namespace

Paragraph::Paragraph(int usableWidth, std::unique_ptr<Token> firstWord) : MAX_WIDTH(usableWidth) {
    addToken(std::move(firstWord));
    defineStates();
}

void Paragraph::defineStates() {
    stateMachine.setRule(IS_WAITING_STATE, START_ACTION, IS_RENDERING_STATE);
    stateMachine.setRule(IS_RENDERING_STATE, SPRITE_ACTION, IS_RENDERING_SPRITE_STATE);
    stateMachine.setRule(IS_RENDERING_SPRITE_STATE, END_ACTION, IS_COMPLETE_STATE);
    stateMachine.setRule(IS_RENDERING_STATE, END_ACTION, IS_COMPLETE_STATE);

    stateMachine.setFunctionToState(IS_RENDERING_STATE, [this] { tokens[currentToken]->startRendering(); });
    stateMachine.setFunctionToState(IS_RENDERING_SPRITE_STATE, [this] { showAttachment(); });
    stateMachine.setState(IS_WAITING_STATE);
}

bool Paragraph::hasRoomFor(const Token& word) const {
    // A word that overruns the current line still has room while another line may be started.
    return token_advance_x + word.WIDTH <= MAX_WIDTH || HEIGHT_LINES < DialogStyle::MAX_LINES;
}

void Paragraph::addToken(std::unique_ptr<Token> word) {
    Token& token = adoptChild(std::move(word));
    tokens.push_back(&token);
    if (token.isNewLine || token_advance_x + token.WIDTH > MAX_WIDTH) {
        // `token_advance_x` already includes the gap after the last word, which is no part of the
        // line. With a gap of 4, words of 40 and 50 give a line of 94, not 98.
        widestFinishedLine_ = std::max(widestFinishedLine_, token_advance_x - DialogStyle::spacing);
        ++HEIGHT_LINES;
        token_advance_x = 0;
        token_advance_y += DialogStyle::line_height;
    }
    token.setPosition(token_advance_x, token_advance_y);

    IS_BUTTON = token.isButton;
    WIDTH = std::max(widestFinishedLine_, token_advance_x + token.WIDTH);
    HEIGHT = Utils::EnableFontStrings
                 ? toInt(token.height())
                 : token_advance_y + (IS_BUTTON ? DialogStyle::button_height : DialogStyle::font_height);
    token_advance_x += token.WIDTH + (IS_BUTTON ? DialogStyle::button_spacing : DialogStyle::spacing);
}

void Paragraph::attachSprite(GameSprite& picture) {
    sprite = picture;
    picture.gfxHandleClip().gotoAndStop(1);
    attach(picture);
}

void Paragraph::attachButton(platform::DisplayObject& button) {
    attach(button);
}

void Paragraph::attach(platform::DisplayObject& object) {
    if (attachment_) return;
    attachment_ = object;
    object.pivotX = toInt(object.width() * 0.5);
    // The place depends on the words so far, and WIDTH and HEIGHT do not grow with the attachment.
    object.setPosition(halfOf(WIDTH), Utils::EnableFontStrings ? HEIGHT : token_advance_y + DialogStyle::line_height);
}

void Paragraph::startRendering() {
    stateMachine.performAction(START_ACTION);
}

void Paragraph::renderAll() {
    for (Token* token : tokens) token->renderAll();
    // A reader who skips the typing must still get the question's button.
    if (attachment_) {
        // Once it is on show, a second call would start its picture from the first frame again.
        if (attachment_->parent() != this) showAttachment();
        attachment_->setAlpha(1);
    }
    stateMachine.setState(IS_COMPLETE_STATE);
}

void Paragraph::update(const EffectClocks& clocks) {
    if (Utils::EnableFontStrings && stateMachine.is(IS_RENDERING_STATE)) tokens[currentToken]->renderAll();
    // Words move on before the check below, so one that ends in this frame hands over at once. A
    // word without glyphs counts as finished as soon as it has started.
    for (Token* token : tokens) token->update(clocks);

    if (stateMachine.is(IS_RENDERING_STATE)) {
        if (tokens[currentToken]->hasFinished()) startNextWord();
    } else if (stateMachine.is(IS_RENDERING_SPRITE_STATE)) {
        fadeAttachmentIn();
    }
}

void Paragraph::startNextWord() {
    if (++currentToken == tokens.size()) {
        stateMachine.performAction(attachment_ ? SPRITE_ACTION : END_ACTION);
    } else if (tokens[currentToken]->isButton) {
        // A button word has nothing to type, so reaching it completes the paragraph and shows the
        // attached button without a fade.
        renderAll();
    } else {
        tokens[currentToken]->startRendering();
    }
}

void Paragraph::showAttachment() {
    attachment_->visible = true;
    attachment_->setAlpha(0);
    addChild(*attachment_);
    if (sprite) sprite->gfxHandleClip().gotoAndPlay(1);
}

void Paragraph::fadeAttachmentIn() {
    // Alpha goes from 0 to 0.5 on the ninth frame and to 1 on the eighteenth. If the attachment
    // has gone by then, the state still ends at the next step.
    if (++counter_1 < kFadeStepFrames) return;
    counter_1 = 0;
    if (attachment_) attachment_->setAlpha(attachment_->alpha() + kFadeStep);
    if (!attachment_ || attachment_->alpha() >= 1) stateMachine.performAction(END_ACTION);
}
