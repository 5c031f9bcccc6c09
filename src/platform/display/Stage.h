#pragma once

#include <string_view>
#include <vector>

#include "platform/Signal.h"
#include "platform/display/Container.h"
#include "platform/display/Juggler.h"
#include "platform/display/Touch.h"

namespace platform {

enum class Key { Back, Backspace, Backslash, Q, F2, Other };

/// The root of the display tree, in device pixels, and the place where touches and keys arrive.
class Stage : public Container {
public:
    Stage(int width, int height) : stageWidth(width), stageHeight(height) {}

    /// Changed only through `resize`.
    int stageWidth;
    int stageHeight;
    /// Shows wherever nothing is drawn.
    Color color = 0;
    /// While false, a second finger is ignored until the first has lifted.
    bool multitouch = false;
    /// Runs on real time, whatever the game does with its own clocks.
    Juggler juggler;
    /// Drawn in front of the stage's children. A touch on something in it never reaches `touched`.
    Container overlay;

    /// Every touch, after its target and the target's ancestors have heard it.
    Signal<const Touch&> touched;
    Signal<Key> keyDown;
    Signal<Key> keyUp;
    Signal<std::string_view> textTyped;
    /// The renderer has lost its textures and made them anew.
    Signal<> contextRestored;

    /// Delivers a finger's report at once. Reports of a finger that is not down are dropped.
    void touch(TouchPhase phase, Point position, int id = 0);
    /// Ends every touch in progress; those fingers are ignored until they go down again.
    void cancelTouches();
    bool isTouched() const { return !fingers_.empty(); }

    /// The screen has a new size. Touches in progress end: what they were aimed at has moved.
    void resize(int width, int height);

    /// Replaces the list's contents with the stage's picture.
    void drawFrame(DrawList& list) const;

private:
    struct Finger {
        Touch last;
        Handle<DisplayObject> target;
        bool onOverlay = false;
    };

    void beginTouch(Point position, int id);
    void deliver(Finger finger);

    std::vector<Finger> fingers_;
};

/// The part of a window of the given size that shows the stage, in window pixels. Phones are held upright, so a window
/// wider than the widest of them (3 by 4) shows the screen that the widest one of its height would have, centred; the
/// rest of the window stays dark. Any other window is all screen.
Rect screenIn(int windowWidth, int windowHeight);

}  // namespace platform
