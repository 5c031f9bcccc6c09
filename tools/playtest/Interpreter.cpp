/*
 * Turns one line of text into a call on the session and answers with the state that results.
 * interpret wraps the line in Words, run finds the command by its first word, and the command's
 * function reads its own arguments before it acts. Errors travel as exceptions up to interpret,
 * which adds their text to the same description that a success gets.
 */
#include "playtest/Interpreter.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "SoundSystem.h"
#include "playtest/LevelCommands.h"
#include "playtest/Moves.h"
#include "playtest/Session.h"

namespace {

/// What is left to read of a command line.
class Words {
public:
    // Keeps a view and no copy, so the line must outlive the object.
    explicit Words(std::string_view line) : rest_(line) {}

    std::string_view word() {
        trim();
        // Without a blank the search gives npos and the whole rest is the word; with nothing left
        // the word is empty.
        const std::string_view first = rest_.substr(0, rest_.find_first_of(kBlanks));
        rest_.remove_prefix(first.size());
        return first;
    }

    template <class Number>
    Number number() {
        const std::string_view text = word();
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be used up, so "12x" is refused, and so is "3.5" where an int is
        // wanted. from_chars also accepts "inf" and "nan", which the last test turns away.
        if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) {
            throw std::runtime_error("expected a number, not \"" + std::string(text) + "\"");
        }
        return value;
    }

    /// The rest of the line, so that a file name may hold spaces.
    std::string rest() {
        trim();
        // Leaves nothing behind, so a following end() finds no extra words.
        return std::string(std::exchange(rest_, {}));
    }

    void end() {
        if (const std::string extra = rest(); !extra.empty()) throw std::runtime_error("unexpected \"" + extra + "\"");
    }

private:
    static constexpr std::string_view kBlanks = " \t\r";

    void trim() {
        // In a blank line find_first_not_of gives npos, which the min cuts to the size. The next
        // line then adds 1 to npos, which wraps to 0 and keeps the rest empty.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
        rest_ = rest_.substr(0, rest_.find_last_not_of(kBlanks) + 1);
    }

    std::string_view rest_;
};

void runWait(Session& session, Words& words) {
    const int frames = words.number<int>();
    words.end();
    if (frames < 0) throw std::runtime_error("cannot wait for less than no frames");
    session.wait(frames);
}

// The gesture is a template argument, so each instance is a plain function that fits Command::run.
template <void (Session::*Gesture)(double, double)>
void runFinger(Session& session, Words& words) {
    const auto x = words.number<double>();
    const auto y = words.number<double>();
    words.end();
    (session.*Gesture)(x, y);
}

template <void (Session::*Notice)()>
void runBare(Session& session, Words& words) {
    // Comes before the call, so a line with extra words has no effect on the session.
    words.end();
    (session.*Notice)();
}

void runLevel(Session& session, Words& words) {
    const int world = words.number<int>();
    const int number = words.number<int>();
    const std::string file = words.rest();
    // Without a file name the level's usual map is used. A file that fails to load throws before
    // enterLevel starts, so the current level stays.
    enterLevel(session, world, number, file.empty() ? std::nullopt : std::optional(platform::MapFile::load(file)));
}

void runShot(Session& session, Words& words) {
    const std::string file = words.rest();
    if (file.empty()) throw std::runtime_error("expected a file name");
    session.shot().savePng(file);
}

struct Command {
    std::string_view name;
    void (*run)(Session&, Words&);
};

constexpr Command kCommands[] = {
    {"wait", runWait},
    {"down", runFinger<&Session::down>},
    {"move", runFinger<&Session::move>},
    {"up", runBare<&Session::up>},
    {"back", runBare<&Session::back>},
    {"background", runBare<&Session::background>},
    {"foreground", runBare<&Session::foreground>},
    {"level", runLevel},
    {"moves", [](Session& session, Words& words) { playMoves(session, words.rest()); }},
    {"shot", runShot},
};

void run(Session& session, Words words) {
    const std::string_view name = words.word();
    for (const Command& command : kCommands) {
        // Compares whole words, so "back" does not catch "background". An empty line matches
        // nothing and ends in the error below.
        if (command.name == name) return command.run(session, words);
    }
    throw std::runtime_error("unknown command \"" + std::string(name) + "\"");
}

nlohmann::ordered_json describe(Session& session) {
    auto sounds = nlohmann::ordered_json::array();
    // Each sound becomes a pair such as [12, "name"], with the frame first.
    for (const auto& [frame, name] : session.takeSounds()) sounds.push_back({frame, name});
    return {{"frame", session.frame()},
            {"screen", nameOf(session.screen())},
            {"music", SoundSystem::LastMusicName},
            {"sounds", sounds},
            {"level", describeLevel(session)}};
}

}  // namespace

std::string interpret(Session& session, const std::string& line) {
    std::optional<std::string> failure;
    try {
        run(session, Words(line));
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Made after a failure too, so the caller sees the state in which the command left the game.
    nlohmann::ordered_json answer = describe(session);
    if (failure) answer["error"] = *failure;
    // An error may quote input that is not UTF-8.
    return answer.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
