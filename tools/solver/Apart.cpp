/*
 * Forks one child for each attempt and collects the outcomes as text through pipes. The parent
 * keeps a list of running children, tops it up to the allowed number, sleeps in poll() until some
 * pipe has news, and drains those pipes. A child's text is decoded only at the end of its stream,
 * and its index puts the result in the attempt's place whatever order the children finish in.
 */
#include "solver/Apart.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace solver {

namespace {

// A child at work: the read end of its pipe, the place of its attempt in the list, and the text
// received so far.
struct Running {
    pid_t pid;
    int output;
    std::size_t index;
    std::string text;
};

// Seventeen significant digits are enough for a double to come back from text unchanged.
std::string exactly(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// A rehearsal crosses the pipe as its outcome, its steps, where it left the view, its stops under the HUD, the first
// of them, the most of the hero hidden, the stops with a creature hidden, and its failure, one to a line.
std::string encode(const Rehearsal& rehearsal) {
    return std::string(rehearsal.won ? "1" : "0") + '\n' + std::to_string(rehearsal.steps) + '\n' +
           rehearsal.outOfView + '\n' + std::to_string(rehearsal.underHud) + '\n' + rehearsal.firstUnderHud + '\n' +
           exactly(rehearsal.mostHudCover) + '\n' + std::to_string(rehearsal.creatureUnderHud) + '\n' +
           rehearsal.failure;
}

// The failure is last because it may hold line breaks of its own: whatever follows the seventh
// break belongs to it. Text with fewer breaks comes from a child that ended before it could
// report.
Rehearsal decode(const std::string& text) {
    constexpr std::size_t kLinesBeforeFailure = 7;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; lines.size() < kLinesBeforeFailure && (end = text.find('\n', start)) != std::string::npos;
         start = end + 1) {
        lines.push_back(text.substr(start, end - start));
    }
    if (lines.size() < kLinesBeforeFailure) return {.failure = "the rehearsal died before it ended"};
    return {.won = lines[0] == "1",
            .steps = std::stoi(lines[1]),
            .failure = text.substr(start),
            .outOfView = lines[2],
            .underHud = std::stoi(lines[3]),
            .firstUnderHud = lines[4],
            .mostHudCover = std::stod(lines[5]),
            .creatureUnderHud = std::stoi(lines[6])};
}

[[noreturn]] void playAndReport(const LevelMap& level, const Attempt& attempt, int output) {
    std::string text;
    try {
        text = encode(rehearse(level, attempt.moves, attempt.seed, attempt.nextOpen));
    } catch (const std::exception& error) {
        text = encode({.failure = error.what()});
    }
    // A pipe may accept only part of the text at once, so the rest is offered again.
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t count = write(output, text.data() + sent, text.size() - sent);
        if (count <= 0) _exit(1);
        sent += static_cast<std::size_t>(count);
    }
    _exit(0);  // Leaves the parent's files, buffers and exit handlers alone.
}

Running start(const LevelMap& level, const std::vector<Attempt>& attempts, std::size_t index) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error(std::string("cannot open a pipe: ") + std::strerror(errno));
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error(std::string("cannot start a rehearsal: ") + std::strerror(errno));
    if (pid == 0) {
        close(ends[0]);
        playAndReport(level, attempts[index], ends[1]);
    }
    // While the parent held this end open, read() would never report the end of the stream, even
    // after the child had exited.
    close(ends[1]);
    return {pid, ends[0], index, ""};
}

/// Reads what is there; true once the rehearsal has said all and ended.
bool drain(Running& running) {
    char buffer[4096];
    const ssize_t count = read(running.output, buffer, sizeof buffer);
    if (count > 0) {
        running.text.append(buffer, static_cast<std::size_t>(count));
        return false;
    }
    if (count < 0 && errno == EINTR) return false;
    close(running.output);
    int status = 0;
    // Reaps the child, so that no zombie is left. Its status is not looked at, since decode()
    // judges by the text alone.
    waitpid(running.pid, &status, 0);
    return true;
}

}  // namespace

std::vector<Rehearsal> rehearseApart(const LevelMap& level, const std::vector<Attempt>& attempts, int workers) {
    std::vector<Rehearsal> results(attempts.size());
    std::vector<Running> running;
    std::size_t next = 0;
    while (next < attempts.size() || !running.empty()) {
        // With zero or fewer workers one child still runs at a time; otherwise the loop would
        // never get on.
        while (next < attempts.size() && std::ssize(running) < std::max(workers, 1)) {
            running.push_back(start(level, attempts, next++));
        }
        std::vector<pollfd> waiting;
        waiting.reserve(running.size());
        for (const Running& each : running) waiting.push_back({each.output, POLLIN, 0});
        if (poll(waiting.data(), waiting.size(), -1) < 0 && errno != EINTR) throw std::runtime_error("cannot wait");
        // Going backwards, an erased entry shifts only those already handled, so waiting and
        // running still match at each index left. After an interrupted poll() all revents are
        // still 0 and nothing is read.
        for (std::size_t i = waiting.size(); i-- > 0;) {
            if (waiting[i].revents == 0 || !drain(running[i])) continue;
            results[running[i].index] = decode(running[i].text);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return results;
}

}  // namespace solver
