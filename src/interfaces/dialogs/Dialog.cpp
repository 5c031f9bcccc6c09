/*
 * Runs a text box through a state machine, from the wait before it opens to its end. The
 * constructor splits the text into paragraphs, measures the box and sets the rules, and the kind
 * of dialog must then supply a balloon before the first `update`. `update` moves on when a delay,
 * a balloon or a typing paragraph has finished, while taps and answers send `INPUT_ACTION`. States
 * with nothing to wait for pass on from their own entry functions.
 */
#include "interfaces/dialogs/Dialog.h"

#include <algorithm>

#include "StringsManager.h"
#include "Utils.h"
#include "entities/Entity.h"
#include "interfaces/buttons/BalloonTextButton.h"
#include "interfaces/dialogs/Paragraph.h"
#include "interfaces/dialogs/balloons/Balloon.h"
#include "levels/cameras/ScreenCamera.h"
#include "sprites/GameSprite.h"

namespace {

constexpr Action END_ACTION{"END_ACTION"};
constexpr Action INPUT_ACTION{"INPUT_ACTION"};
constexpr Action NEXT_PARAGRAPH_ACTION{"NEXT_PARAGRAPH_ACTION"};
constexpr Action DISAPPEAR_ACTION{"DISAPPEAR_ACTION"};

constexpr int kQuestionButtonPadding = 8;
constexpr int kQuestionButtonMinWidth = 48;
constexpr int kQuestionButtonHeight = 19;

/// At least one word, so that a text of tags alone makes an empty paragraph.
std::vector<markup::Word> wordsOf(std::string_view text) {
    std::vector<markup::Word> words = Utils::EnableFontStrings ? markup::readUnsplit(text) : markup::readWords(text);
    // The constructor takes `paragraphs.back()`, which needs at least one paragraph.
    if (words.empty()) words.emplace_back();
    return words;
}

}  // namespace

platform::Point balloonAnchorOf(const Entity& speaker) {
    return {speaker.xPos + speaker.getBalloonXOffset(), speaker.yPos + speaker.getBalloonYOffset()};
}

// The order matters: the sprite and the question button join the last paragraph before the box is
// measured, and button words are centred in the measured width.
Dialog::Dialog(Script script, const DialogStyle& style)
    : anchor_(script.anchor), onComplete(std::move(script.onComplete)), delay(script.delay) {
    layOut(script, style);
    if (script.sprite) paragraphs.back()->attachSprite(*script.sprite);
    if (script.isQuestionButton) addQuestionButton();
    measureBox(script.sprite);
    if (paragraphs.back()->IS_BUTTON) centreButtonWords();
    defineRules();
    defineEntries();
    stateMachine.setState(IS_WAITING_STATE);
}

// Defined here, where the types held by the unique pointers are complete.
Dialog::~Dialog() = default;

void Dialog::layOut(const Script& script, const DialogStyle& style) {
    const int usableWidth = style.MAX_WIDTH - 2 * DialogStyle::margin_x;
    int glyphCount = 0;
    for (const markup::Word& word : wordsOf(script.text)) {
        // Each token is told how many glyphs come before it: after words of 5 and 3 the next one
        // gets 8.
        auto token = std::make_unique<Token>(word, style, script.color, glyphCount);
        glyphCount += token->numChildren();
        if (paragraphs.empty() || token->isNewParagraph || !paragraphs.back()->hasRoomFor(*token)) {
            paragraphs.push_back(std::make_unique<Paragraph>(usableWidth, std::move(token)));
        } else {
            paragraphs.back()->addToken(std::move(token));
        }
    }
}

void Dialog::addQuestionButton() {
    const std::string& label = StringsManager::GetString("question_dialog_1");
    const int labelWidth = GameText(label, GameText::TYPE_SMALL_DARK).WIDTH;
    questionButton = std::make_unique<BalloonTextButton>(
        label, std::max(labelWidth + kQuestionButtonPadding, kQuestionButtonMinWidth), kQuestionButtonHeight);
    questionButton->onTriggered = [this](platform::Button&) {
        if (!questionFunction) return;
        // The dialog is used again after this call, so the handler must not destroy it.
        questionFunction();
        endRendering();
    };
    paragraphs.back()->attachButton(*questionButton);
}

// The largest width and height may come from different paragraphs. Widths of 90 and 120 give a box
// of 120 + 16 = 136. The sprite and the button add their height to the tallest paragraph, even if
// that is not the last.
void Dialog::measureBox(const GameSprite* sprite) {
    for (const auto& paragraph : paragraphs) {
        WIDTH = std::max(WIDTH, paragraph->WIDTH);
        HEIGHT = std::max(HEIGHT, paragraph->HEIGHT);
    }
    WIDTH = std::max(WIDTH + 2 * DialogStyle::margin_x, DialogStyle::MIN_WIDTH);
    HEIGHT += 2 * DialogStyle::margin_y;
    if (sprite) HEIGHT += toInt(sprite->height());
    if (questionButton) HEIGHT += questionButton->HEIGHT;
}

void Dialog::centreButtonWords() {
    std::vector<Token*> buttons;
    for (const auto& paragraph : paragraphs) {
        std::ranges::copy_if(paragraph->tokens, std::back_inserter(buttons), &Token::isButton);
    }
    // Starts one gap short, as n buttons have n - 1 gaps. Widths of 30 and 40 make 30 + 40 + 16 =
    // 86, and in a box of 136 both move right by (120 - 86) / 2 = 17.
    int total = -DialogStyle::button_spacing;
    for (const Token* button : buttons) total += button->WIDTH + DialogStyle::button_spacing;
    for (Token* button : buttons) button->x += halfOf(WIDTH - 2 * DialogStyle::margin_x - total);
}

void Dialog::setBalloon(std::unique_ptr<Balloon> frame) {
    balloon = std::move(frame);
    balloon->visible = false;
    addChild(*balloon);
}

void Dialog::defineRules() {
    stateMachine.setRule(IS_WAITING_STATE, END_ACTION, IS_BALLOON_APPEARING_STATE);
    stateMachine.setRule(IS_BALLOON_APPEARING_STATE, END_ACTION, IS_ADDING_PARAGRAPH_STATE);
    stateMachine.setRule(IS_ADDING_PARAGRAPH_STATE, END_ACTION, IS_RENDERING_PARAGRAPH_STATE);
    stateMachine.setRule(IS_RENDERING_PARAGRAPH_STATE, INPUT_ACTION, IS_QUICK_RENDERING_STATE);
    stateMachine.setRule(IS_QUICK_RENDERING_STATE, END_ACTION, IS_WAITING_INPUT_STATE);
    stateMachine.setRule(IS_RENDERING_PARAGRAPH_STATE, END_ACTION, IS_WAITING_INPUT_STATE);
    stateMachine.setRule(IS_WAITING_INPUT_STATE, INPUT_ACTION, IS_EVALUATING_STATE);
    stateMachine.setRule(IS_EVALUATING_STATE, NEXT_PARAGRAPH_ACTION, IS_CLEARING_STATE);
    stateMachine.setRule(IS_CLEARING_STATE, END_ACTION, IS_ADDING_PARAGRAPH_STATE);
    stateMachine.setRule(IS_EVALUATING_STATE, END_ACTION, IS_BALLOON_DISAPPEARING_STATE);
    stateMachine.setRule(IS_BALLOON_DISAPPEARING_STATE, END_ACTION, IS_DESTROY_STATE);
    // Adding, quick rendering, evaluating and clearing have no such rule, because their entry
    // functions already send the next action.
    for (const State open : {IS_BALLOON_APPEARING_STATE, IS_RENDERING_PARAGRAPH_STATE, IS_WAITING_INPUT_STATE}) {
        stateMachine.setRule(open, DISAPPEAR_ACTION, IS_BALLOON_DISAPPEARING_STATE);
    }
}

void Dialog::defineEntries() {
    stateMachine.setFunctionToState(IS_BALLOON_APPEARING_STATE, [this] { openBalloon(); });
    stateMachine.setFunctionToState(IS_ADDING_PARAGRAPH_STATE, [this] { addParagraph(); });
    stateMachine.setFunctionToState(IS_RENDERING_PARAGRAPH_STATE, [this] { clocks_.tick_since_complete = 0; });
    stateMachine.setFunctionToState(IS_QUICK_RENDERING_STATE, [this] {
        renderAll();
        finishParagraph();
    });
    stateMachine.setFunctionToState(IS_EVALUATING_STATE, [this] {
        // `finishParagraph` has already counted the paragraph just read. Of two paragraphs, the
        // first leaves 1 and goes on, and the second leaves 2 and ends.
        stateMachine.performAction(currentParagraph < paragraphs.size() ? NEXT_PARAGRAPH_ACTION : END_ACTION);
    });
    stateMachine.setFunctionToState(IS_CLEARING_STATE, [this] { clearParagraph(); });
    stateMachine.setFunctionToState(IS_BALLOON_DISAPPEARING_STATE, [this] { closeBalloon(); });
    stateMachine.setFunctionToState(IS_DESTROY_STATE, [this] { end(); });
}

void Dialog::openBalloon() {
    balloon->fadeIn();
    balloon->visible = true;
}

void Dialog::addParagraph() {
    Paragraph& paragraph = *paragraphs[currentParagraph];
    paragraph.setPosition(DialogStyle::margin_x, DialogStyle::margin_y);
    addChild(paragraph);
    paragraph.startRendering();
    stateMachine.performAction(END_ACTION);
}

void Dialog::finishParagraph() {
    // Must come before the action, since the states that follow look for the shown paragraph at
    // `currentParagraph - 1`.
    ++currentParagraph;
    stateMachine.performAction(END_ACTION);
}

void Dialog::clearParagraph() {
    // Only hidden: the dialog still owns the paragraph and updates it.
    paragraphs[currentParagraph - 1]->visible = false;
    stateMachine.performAction(END_ACTION);
}

void Dialog::closeBalloon() {
    for (const auto& paragraph : paragraphs) paragraph->visible = false;
    balloon->fadeOut();
}

void Dialog::end() {
    // Told before `dead` is set, so the dialog still counts as alive during the callback. The
    // answer is empty unless `processButtonInput` stored one.
    if (onComplete) onComplete(answerIndex);
    dead = true;
}

void Dialog::update() {
    // Paragraphs and balloon go first, so the checks below see their state of this frame. The
    // clocks advance last, so everything in one frame reads the same time.
    for (const auto& paragraph : paragraphs) paragraph->update(clocks_);
    balloon->update();

    if (stateMachine.is(IS_WAITING_STATE)) {
        // A delay of 0 or 1 opens on the first update, and 3 on the third.
        if (--delay <= 0) stateMachine.performAction(END_ACTION);
    } else if (stateMachine.is(IS_BALLOON_APPEARING_STATE)) {
        if (balloon->stateMachine.is(Balloon::IS_STAYING_STATE)) stateMachine.performAction(END_ACTION);
    } else if (stateMachine.is(IS_RENDERING_PARAGRAPH_STATE)) {
        if (paragraphs[currentParagraph]->stateMachine.is(Paragraph::IS_COMPLETE_STATE)) finishParagraph();
    } else if (isWaitingForInput()) {
        ++clocks_.tick_since_complete;
    } else if (balloon->stateMachine.is(Balloon::IS_OVER_STATE)) {
        // Reached while the balloon shrinks away. This leads to `end`.
        stateMachine.performAction(END_ACTION);
    }
    clocks_.advance();
}

void Dialog::updateScreenPosition(const ScreenCamera& camera) {
    if (ABSOLUTE_POSITION) {
        setPosition(floorToInt(anchor_.x), floorToInt(anchor_.y));
        return;
    }
    // A speaker that is gone makes `isFollowing` false, and the dialog falls back to its fixed
    // anchor.
    const platform::Point anchor = isFollowing() ? balloonAnchorOf(*entity) : anchor_;
    // Rounds down on both sides of zero, so -1.5 becomes -2 and steps stay even across the
    // screen's edge.
    placeAt(floorToInt(anchor.x - camera.xPos()), floorToInt(anchor.y - camera.yPos()));
}

void Dialog::processInput() {
    // A plain tap can't skip a choice. Answers get past this check because `processButtonInput`
    // calls `moveOn` directly.
    if (isWaitingForInput() && paragraphs[currentParagraph - 1]->IS_BUTTON) return;
    stateMachine.performAction(INPUT_ACTION);
}

void Dialog::processButtonInput(int index) {
    if (!isWaitingForInput()) return;
    // A negative index moves on without an answer, and also wipes one given to an earlier
    // paragraph.
    answerIndex = index >= 0 ? std::optional(index) : std::nullopt;
    moveOn();
}

void Dialog::moveOn() {
    stateMachine.performAction(INPUT_ACTION);
}

void Dialog::endRendering() {
    if (!dead) stateMachine.performAction(DISAPPEAR_ACTION);
}

void Dialog::renderAll() {
    // After the last paragraph is complete the index equals the size, and there is nothing left to
    // show.
    if (currentParagraph < paragraphs.size()) paragraphs[currentParagraph]->renderAll();
}
