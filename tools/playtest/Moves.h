#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

class Session;

/// A move that the level did not allow. The moves before it have been played.
class BlockedMove : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the running level with the finger alone. `l u r d`, in either case, walk or push one tile, a run of one
/// letter is one unbroken drag, and `.` rests 12 frames. Waits for input to be allowed, and returns with the hero at
/// rest or once the level's won or game-over flag is up. Throws `BlockedMove`, or `std::runtime_error` when the text is
/// no list of moves or no level is running. `whenReady` is called each time the hero stands and awaits the next move.
void playMoves(Session& session, std::string_view moves, const std::function<void()>& whenReady = {});
