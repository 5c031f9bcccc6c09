/*
 * Drives dialogs through opening, typing, waiting for input and closing, and checks each phase by
 * its length in frames. The fixture creates dialogs through the HUD's manager, while Board
 * advances the frames that move them on. A dialog ceases to exist after closing, so tests that
 * outlast it hold a Handle, which then turns false. Timing expectations are sums: 8 opening
 * frames, 2 per letter in a balloon or 3 in a narration, 18 for a button or picture, and 7 to
 * close. Typing alone does not end a balloon; input, an answer or endRendering does.
 */
#include "interfaces/dialogs/Dialog.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "StringsManager.h"
#include "Utils.h"
#include "interfaces/Hud.h"
#include "interfaces/SoundHud.h"
#include "interfaces/buttons/BalloonTextButton.h"
#include "interfaces/dialogs/Paragraph.h"
#include "interfaces/dialogs/balloons/Balloon.h"
#include "levels/cameras/GameCamera.h"
#include "sprites/RecipeSprite.h"
#include "support/Board.h"
#include "support/Finger.h"

namespace {

using platform::Handle;

constexpr int kOpeningFrames = 8;
constexpr int kClosingFrames = 7;

class Dialogs : public testing::Test {
protected:
    explicit Dialogs(const BoardSetup& setup = {}) : board({"...@..."}, setup) {}

    DialogsManager& manager() { return board.level().hud->dialogsManager; }
    Dialog& say(std::string_view text) { return manager().createBalloonOn(text, board.hero()); }

    // Returns 0 if the condition already holds. A wait that gives up is recorded as a failure, but
    // the count is still returned and the test goes on.
    int framesUntil(const std::function<bool()>& condition) {
        const auto start = board.frame();
        EXPECT_TRUE(board.waitUntil(condition));
        return static_cast<int>(board.frame() - start);
    }
    int framesToType(const Dialog& dialog) {
        return framesUntil([&] { return dialog.isWaitingForInput(); });
    }
    int framesToEnd(const Handle<Dialog>& dialog) {
        return framesUntil([&] { return !dialog; });
    }

    Board board;
};

int glyphsShown(const Dialog& dialog) {
    int count = 0;
    for (const auto& paragraph : dialog.paragraphs) {
        for (Token* token : paragraph->tokens) {
            // Adds 1 for a glyph that is visible in a visible paragraph, so paragraphs not yet
            // reached or already passed count for nothing.
            for (const auto* glyph : token->children()) count += paragraph->visible && glyph->visible;
        }
    }
    return count;
}

TEST_F(Dialogs, TheBoxFitsTheLargestParagraph) {
    // A word of n letters 'a' is 8n - 1 wide, a space adds 6 and the border 16; one line is 21
    // high and a further line adds 12. In "[br] aa [br] b [line] c" the leading break is dropped,
    // "aa" sets the width, 15 + 16 = 31, and the two lines of the other paragraph set the height,
    // 33. Wrapping starts a new paragraph after four lines, whereas explicit [line] tags may go on
    // to a fifth.
    const struct {
        std::string_view text;
        int width;
        int height;
        size_t paragraphs;
    } cases[] = {
        {"well done!", 87, 21, 1},
        {"welcome to the tutorial", 120, 33, 1},
        {"a  b", 16 + 7 + 12 + 7, 21, 1},
        {"[line] a", 23, 33, 1},
        {"[br] aa [br] b [line] c", 31, 33, 2},
        {"a [line] a [line] a [line] a [line] a", 23, 69, 1},
        {"aaaaaaaaaa aaaaaaaaaa aaaaaaaaaa aaaaaaaaaa aaaaaaaaaa", 95, 57, 2},
        {"aaaaaaaaaaaaaaaaaaaa", 16 + 159, 33, 1},
        {"aé", 16 + 8, 21, 1},
        {"[wave] [br]", 16, 21, 1},
    };
    for (const auto& [text, width, height, paragraphs] : cases) {
        const Dialog& dialog = say(text);
        EXPECT_EQ(dialog.WIDTH, width) << text;
        EXPECT_EQ(dialog.HEIGHT, height) << text;
        EXPECT_EQ(dialog.paragraphs.size(), paragraphs) << text;
    }
}

TEST_F(Dialogs, EveryLessonIsOneParagraphWithAGlyphForEachLetter) {
    for (int lesson = 0; lesson <= 13; ++lesson) {
        const std::string& text = StringsManager::GetString("tutorial_" + std::to_string(lesson));
        Dialog& dialog = say(text);
        dialog.renderAll();
        EXPECT_EQ(dialog.paragraphs.size(), 1U) << text;
        // The length is in bytes, so this holds just for lessons without tags or multi-byte
        // letters.
        EXPECT_EQ(glyphsShown(dialog), std::ssize(text) - std::ranges::count(text, ' ')) << text;
    }
}

TEST_F(Dialogs, ABalloonOpensTypesWaitsAndCloses) {
    int endings = 0;
    const Handle<Dialog> dialog = manager().createBalloonOn("ab c [br] de", board.hero(), [&](auto answer) {
        EXPECT_FALSE(answer);
        ++endings;
    });
    // Nothing is typed on the first frame after the opening. Letters then appear on frames 10, 12
    // and 14, which leaves 4 frames to wait after the first.
    board.wait(kOpeningFrames + 1);
    EXPECT_EQ(glyphsShown(*dialog), 0);
    board.wait(1);
    EXPECT_EQ(glyphsShown(*dialog), 1);
    EXPECT_EQ(framesToType(*dialog), 4);
    EXPECT_EQ(glyphsShown(*dialog), 3);
    EXPECT_GT(board.timesHeard("hud_font"), 0);

    // The same call does three things in turn: it moves a finished paragraph to the next,
    // completes one that is being typed, and closes the dialog after the last.
    dialog->processInput();
    EXPECT_EQ(glyphsShown(*dialog), 0);
    dialog->processInput();
    EXPECT_EQ(glyphsShown(*dialog), 2) << "input during the typing completes the paragraph";

    dialog->processInput();
    EXPECT_EQ(framesToEnd(dialog), kClosingFrames);
    EXPECT_EQ(endings, 1);
}

TEST_F(Dialogs, ACloseIsLostDuringTheDelayAndCutsTheOpeningShort) {
    Dialog& delayed = manager().createBalloonOn("ab", board.hero(), {}, 5);
    delayed.endRendering();
    // The close requested during the delay has no effect: 4 frames of delay, 8 of opening and 4
    // for two letters pass as usual.
    EXPECT_EQ(framesToType(delayed), 4 + kOpeningFrames + 4);

    // Taken after the first balloon has finished typing, so that its own animation does not
    // disturb the comparison.
    const auto onClock = Utils::juggler.size();
    const Handle<Dialog> opening = say("ab");
    board.wait(3);
    opening->endRendering();
    // The balloon is gone when its opening would have ended, 8 - 3 = 5 frames later, with no
    // closing frames added.
    EXPECT_EQ(framesToEnd(opening), kOpeningFrames - 3);
    EXPECT_EQ(Utils::juggler.size(), onClock) << "the unfinished tween ends with its balloon";
}

TEST_F(Dialogs, AFreezeHoldsTheBalloonButNotTheTyping) {
    Dialog& typing = say("abcde");
    board.wait(kOpeningFrames);
    Dialog& opening = say("a");
    board.level().freezeAction(-1);
    // Five letters at 2 frames take their usual 10 frames despite the freeze, while the second
    // balloon stays in its opening state.
    EXPECT_EQ(framesToType(typing), 10);
    EXPECT_TRUE(opening.stateMachine.is(Dialog::IS_BALLOON_APPEARING_STATE));
}

TEST_F(Dialogs, NarrationIsSlowSilentDeafToInputAndMovesOnByItself) {
    say("a balloon that is still typing");
    const Handle<Dialog> narration = manager().createNarrationAt("ab [br] c");
    EXPECT_EQ(framesToType(*narration), kOpeningFrames + 6);
    EXPECT_FALSE(narration->balloon->visible);
    narration->processInput();
    // The ignored input shortens nothing: a pause of 59 frames, 3 for the letter "c", another
    // pause of 59 and the closing of 7 make 128.
    EXPECT_EQ(framesToEnd(narration), 59 + 3 + 59 + kClosingFrames);
    // Covers the earlier balloon too, which would otherwise be heard typing by now.
    EXPECT_EQ(board.timesHeard("hud_font"), 0);
}

TEST_F(Dialogs, ABalloonStaysWithinTheMarginsWithItsArrowOnTheSpeaker) {
    Entity speaker(board.level(), 0, 100, Entity::DOWN);
    const struct {
        int screenX;
        // The box is 120 wide. At 90 it is centred, 90 - 60 = 30. At 162 it would reach 222, so it
        // is held at 52 with its right edge at 172; at 12 it is held at the left margin of 8.
        int boxLeft;
    } cases[] = {{162, 52}, {12, 8}, {90, 30}};
    for (const bool follows : {false, true}) {
        for (const auto& [screenX, boxLeft] : cases) {
            // Adding the camera position turns the wanted screen position into a world position.
            speaker.xPos = board.level().camera->xPos() + screenX;
            Dialog& dialog = manager().createBalloonOn("welcome to the tutorial", speaker);
            dialog.FOLLOW_ENTITY = follows;
            board.wait(kOpeningFrames);
            EXPECT_EQ(onStage(*dialog.balloon).x, boxLeft) << screenX << follows;
            // The arrow is the balloon's last child, and its middle lies 3 pixels from its left
            // edge. It must stay on the speaker even when the margins push the box aside.
            EXPECT_EQ(onStage(*dialog.balloon->children().back()).x + 3, screenX) << screenX << follows;
        }
    }
}

TEST_F(Dialogs, OnlyAFollowingBalloonMovesAndItOutlivesItsSpeaker) {
    auto speaker = std::make_unique<Entity>(board.level(), board.hero().xPos, 100, Entity::DOWN);
    Dialog& fixed = manager().createBalloonOn("a", *speaker);
    Dialog& following = manager().createBalloonOn("a", *speaker);
    following.FOLLOW_ENTITY = true;
    speaker->yPos += 10;
    board.wait(1);
    EXPECT_EQ(following.y, fixed.y + 10);

    speaker.reset();
    board.wait(1);
    // With its speaker destroyed, the balloon drops the 10 pixels it had followed and returns to
    // the place it was created at.
    EXPECT_EQ(following.y, fixed.y);
}

TEST_F(Dialogs, ACaptionWithoutCameraIsCentredOnItsPointOfTheScreen) {
    const Dialog& caption = manager().createCaptionNoCameraAt("well done!", {90, 50});
    board.wait(kOpeningFrames);
    // Halves are rounded down: 89 / 2 = 44 and 21 / 2 = 10 put the corner at 46, 40.
    EXPECT_EQ(onStage(*caption.balloon), (platform::Rect{90 - 44, 50 - 10, 89, 21}));
}

TEST_F(Dialogs, TheQuestionButtonFadesInAndAnswersAlsoAfterSkippedTyping) {
    for (const bool skips : {false, true}) {
        int answers = 0;
        const Handle<Dialog> dialog = manager().createQuestionBalloonOn("ok?", board.hero(), {}, 0, [&] { ++answers; });
        board.wait(kOpeningFrames);
        if (skips) dialog->processInput();
        // Three letters take 6 frames and the button's fade 18. Skipping completes both at once,
        // so the button can be tapped without a wait.
        EXPECT_EQ(framesToType(*dialog), skips ? 0 : 6 + 18);
        EXPECT_EQ(dialog->questionButton->alpha(), 1);

        tapOn(board, *dialog->questionButton);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(framesToEnd(dialog), kClosingFrames);
    }
}

TEST_F(Dialogs, APictureGetsRoomUnderTheTextAndOutlivesTheDialog) {
    const auto picture = makeSprite(SpriteKind::TutorialHudSprite);
    const Handle<Dialog> dialog = manager().createTutorialDialog("ab", {180, 200}, picture.get());
    EXPECT_EQ(dialog->HEIGHT, 21 + 72);
    EXPECT_EQ(framesToType(*dialog), kOpeningFrames + 4 + 18);
    EXPECT_TRUE(picture->gfxHandleClip().isPlaying());
    dialog->endRendering();
    framesToEnd(dialog);
    // The dialog takes a plain pointer and must detach the picture when it ends, because the test
    // still owns it.
    EXPECT_EQ(picture->parent(), nullptr);
}

TEST_F(Dialogs, ButtonWordsWaitForAnAnswer) {
    std::optional<int> given;
    const Handle<Dialog> dialog =
        manager().createBalloonAt("aaaaaa [line] [button] yes [button] no", {}, [&](auto answer) { given = answer; });
    EXPECT_EQ(dialog->HEIGHT, 12 + 12 + 27);
    // Six letters are 6 * 8 - 1 = 47 wide. Centring a width of 16 under them leaves 31 to share,
    // so the first button word starts at 15.
    EXPECT_EQ(dialog->paragraphs[0]->tokens[1]->x, (47 - 16) / 2);
    framesToType(*dialog);
    // Plain input must not dismiss a dialog that needs an answer; processButtonInput ends it and
    // passes the number on to the callback.
    dialog->processInput();
    EXPECT_TRUE(dialog->isWaitingForInput());
    dialog->processButtonInput(1);
    framesToEnd(dialog);
    EXPECT_EQ(given, 1);
}

TEST_F(Dialogs, ShakeAndWaveGoOnButASwaySettles) {
    Dialog& dialog = say("[shake] a [wave] b [radio] c");
    const std::vector<Token*>& words = dialog.paragraphs[0]->tokens;
    // Takes a reference so that the coordinate is read anew after each frame; a copy would give a
    // single value.
    const auto valuesTaken = [&](const double& coordinate) {
        std::set<double> values;
        for (int frame = 0; frame < 60; ++frame) {
            board.wait(1);
            values.insert(coordinate);
        }
        return values;
    };
    // The sway is sampled first because it dies out within these 60 frames; the second sample
    // finds the word at rest at 26. The shake moves the whole word, whereas the wave moves the
    // glyphs inside it.
    EXPECT_EQ(valuesTaken(words[2]->x), (std::set<double>{25, 26, 27}));
    EXPECT_EQ(valuesTaken(words[2]->x), (std::set<double>{26}));
    EXPECT_EQ(valuesTaken(words[1]->getChildAt(0).y), (std::set<double>{-1, 0, 1}));
    EXPECT_EQ(valuesTaken(words[0]->x), (std::set<double>{-1, 0, 1}));
}

TEST_F(Dialogs, AnEndingMayClearAndOpenDialogs) {
    Handle<Dialog> next;
    const Handle<Dialog> other = say("a");
    const Handle<Dialog> first = manager().createNarrationAt("a", {}, 1, [&](auto) {
        // Clears the dialogs from within the ending of one of them. The dialog opened right
        // afterwards must survive, while the older one must be gone.
        manager().restoreTextLabels();
        next = say("b");
    });
    framesToEnd(first);
    ASSERT_TRUE(next);
    framesToType(*next);
    EXPECT_FALSE(other);
}

TEST_F(Dialogs, TheDeviceFontShowsTheTextInOnePiece) {
    Utils::EnableFontStrings = true;
    Dialog& dialog = say("push the food onto the blanket [br] now");
    EXPECT_EQ(framesToType(dialog), kOpeningFrames + 1);
    // The whole paragraph counts as a single glyph and appears in one frame; the second paragraph
    // is still hidden.
    EXPECT_EQ(glyphsShown(dialog), 1);
    EXPECT_LE(dialog.WIDTH, 160);
    EXPECT_GT(dialog.HEIGHT, 21);
}

TEST_F(Dialogs, AnyJumbleOfMarkUpRunsToItsEnd) {
    const std::string_view pieces[] = {" ",        " ",      " ",       "[br]",     "[line]",
                                       "[button]", "[wave]", "[radio]", "[/red]",   "[",
                                       "]",        "a",      "\xFF",    "\xC2\xA0", "aaaaaaaaaaaaaaaaaaaaa"};
    // The fixed seed gives the same hundred texts on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        std::string text;
        for (auto count = random() % 12; count > 0; --count) text += pieces[random() % std::size(pieces)];
        const Handle<Dialog> dialog = say(text);
        ASSERT_TRUE(board.waitUntil([&] {
            // Answers on each frame, since a paragraph with buttons would otherwise wait for good.
            // The check is needed because the dialog may vanish between frames.
            if (dialog) dialog->processButtonInput(0);
            return !dialog;
        })) << text;
    }
}

class DialogsInACutscene : public Dialogs {
protected:
    DialogsInACutscene() : Dialogs({.row = 9, .number = 5}) {}  // Its lesson lasts until the hero walks.
};

TEST_F(DialogsInACutscene, HearTapsThatAreOnNoButtonUntilPlayBegins) {
    Dialog& listening = say("a long first part [br] and a long second part");
    Dialog& deaf = say("a long text that is never interrupted");
    deaf.ALLOW_INPUT = false;
    board.wait(kOpeningFrames);

    tapOn(board, board.level().soundHud->hudPanel.helpButton);
    Utils::RepeatOn = false;
    Utils::PauseOn = true;
    // Neither the tap on the help button nor this one during the pause may reach the dialog. Its
    // text is long enough not to have finished typing by itself.
    board.tap(90, 300);
    Utils::PauseOn = false;
    EXPECT_FALSE(listening.isWaitingForInput());

    board.tap(90, 300);
    EXPECT_TRUE(listening.isWaitingForInput());
    EXPECT_FALSE(deaf.isWaitingForInput());

    board.level().endCutscene();
    board.tap(90, 300);
    // A tap that was heard would have moved on to the second part and started typing, so still
    // waiting means it was ignored.
    EXPECT_TRUE(listening.isWaitingForInput());
}

}  // namespace
