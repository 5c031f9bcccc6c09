#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "HeapCounter.h"
#include "Utils.h"
#include "levels/Level.h"
#include "platform/Sdl.h"
#include "platform/display/DrawList.h"
#include "platform/display/Renderer.h"
#include "platform/display/software/Blends.h"
#include "playtest/LevelCommands.h"
#include "playtest/Session.h"
#include "states/LevelState.h"

namespace {

constexpr int kLevels = (Utils::MAX_WORLD + 1) * GameSlot::LEVELS_PER_WORLD;
constexpr int kSettleFrames = 60;
constexpr int kQuietFrames = 120;  // With those above, the time for which a hero at rest is safe in every level.

void enter(Session& session, int index, std::optional<platform::MapFile> map = {}) {
    Utils::Slot.levelUnlocked.fill(1);  // No lessons.
    enterLevel(session, index / GameSlot::LEVELS_PER_WORLD + 1, index % GameSlot::LEVELS_PER_WORLD + 1, std::move(map));
}

template <class Work>
double secondsFor(Work work) {
    const auto began = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

/// Of a level's quiet frames, without drawing.
double secondsPerFrame(Session& session, int index, const std::optional<platform::MapFile>& map = {}) {
    enter(session, index, map);
    session.wait(kSettleFrames);
    return secondsFor([&] { session.wait(kQuietFrames); }) / kQuietFrames;
}

int busiestLevel() {
    static const int busiest = [] {
        Session session;
        std::vector<double> seconds(kLevels, 1);
        for (int i = 0; i < 3 * kLevels; ++i)
            seconds[i % kLevels] = std::min(seconds[i % kLevels], secondsPerFrame(session, i % kLevels));
        return static_cast<int>(std::ranges::max_element(seconds) - seconds.begin());
    }();
    return busiest;
}

std::string nameOfLevel(int index) {
    return std::to_string(index / GameSlot::LEVELS_PER_WORLD + 1) + "-" +
           std::to_string(index % GameSlot::LEVELS_PER_WORLD + 1);
}

/// The level with everything in it that many times: the copies lie side by side, to the right of its room.
platform::MapFile multiplied(int index, int copies) {
    constexpr double kSpacing = 40 * Utils::TILE_WIDTH;
    platform::MapFile map =
        LevelState::getLevelMap(index / GameSlot::LEVELS_PER_WORLD, index % GameSlot::LEVELS_PER_WORLD + 1);
    for (const platform::Marker& marker : std::vector(map.markers)) {
        const std::string& name = marker.className;
        if (name == "HeroScript" || name == "LevelStartScript" || name == "LevelEndScript" ||
            name.starts_with("Camera"))
            continue;
        for (int copy = 1; copy < copies; ++copy) map.markers.emplace_back(marker).x += copy * kSpacing;
    }
    for (platform::Marker& marker : map.markers) {
        if (marker.className == "LevelEndScript") marker.x += (copies - 1) * kSpacing;
    }
    return map;
}

void updateBusiestLevel(benchmark::State& state) {
    const int index = busiestLevel();
    const platform::MapFile map = multiplied(index, static_cast<int>(state.range(0)));
    Session session;
    double total = 0;
    for ([[maybe_unused]] auto round : state) {
        const double seconds = secondsPerFrame(session, index, map);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.SetLabel(nameOfLevel(index));
    state.counters["times_real_time"] = Game::TIME_PER_FRAME * static_cast<double>(state.iterations()) / total;
}
BENCHMARK(updateBusiestLevel)
    ->ArgName("copies")
    ->Arg(1)
    ->Arg(4)
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

/// From leaving the old level to the end of the new one's first frame: reading the map, building, one physics step.
void enterSlowestLevel(benchmark::State& state) {
    Session session;
    for ([[maybe_unused]] auto round : state) {
        double slowest = 0;
        for (int index = 0; index < kLevels; ++index) {
            enter(session, index);
            session.game().customMaps.clear();
            slowest = std::max(slowest, secondsFor([&] {
                                   session.game().jumpTo(ScreenKind::LevelState);
                                   session.wait(1);
                               }));
        }
        state.SetIterationTime(slowest);
    }
}
BENCHMARK(enterSlowestLevel)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// Everything in the display tree below `object`, in order of address.
std::vector<const platform::DisplayObject*> treeBelow(platform::Container& object) {
    std::vector<const platform::DisplayObject*> found;
    const auto walk = [&found](platform::Container& parent, const auto& self) -> void {
        for (platform::DisplayObject* child : parent.children()) {
            found.push_back(child);
            if (auto* container = dynamic_cast<platform::Container*>(child)) self(*container, self);
        }
    };
    walk(object, walk);
    std::ranges::sort(found);
    return found;
}

/// What the tool's own list of the sounds heard has taken from the heap since it had `size` entries in `capacity`.
std::int64_t soundListAllocations(const Session& session, std::size_t size, std::size_t capacity) {
    const std::vector<Session::Sound>& sounds = session.sounds();
    std::int64_t count = sounds.capacity() != capacity ? 1 : 0;
    for (std::size_t i = size; i < sounds.size(); ++i) count += sounds[i].name.size() > std::string().capacity();
    return count;
}

/// Counts for the quiet frames of every level, drawn. A frame that puts a new object into the display tree or onto
/// the clock has spawned something, even where another one leaves in the same frame, as sparkles and dust do. A new
/// object at a freed one's address goes unseen, which can only make the count stricter.
void drawCallsAndAllocations(benchmark::State& state) {
    Session session;
    platform::DrawList list;
    std::size_t drawCalls = 0;
    std::int64_t allocatingFrames = 0;
    for ([[maybe_unused]] auto round : state) {
        for (int index = 0; index < kLevels; ++index) {
            enter(session, index);
            for (int frame = -kSettleFrames; frame < kQuietFrames; ++frame) {
                const auto before = treeBelow(*Utils::gameMovie);
                const std::size_t clocked = Utils::juggler.size();
                const std::size_t heard = session.sounds().size();
                const std::size_t room = session.sounds().capacity();
                const std::int64_t allocations = heapAllocations();
                session.wait(1);
                session.runtime().stage.drawFrame(list);
                const std::int64_t allocated =
                    heapAllocations() - allocations - soundListAllocations(session, heard, room);
                drawCalls = std::max(drawCalls, list.batches().size());
                const auto after = treeBelow(*Utils::gameMovie);
                const bool spawned = Utils::juggler.size() > clocked || !std::ranges::includes(before, after);
                if (frame >= 0 && allocated > 0 && !spawned) ++allocatingFrames;
            }
        }
    }
    state.counters["most_draw_calls"] = static_cast<double>(drawCalls);
    state.counters["frames_allocating_without_a_spawn"] = static_cast<double>(allocatingFrames);
}
BENCHMARK(drawCallsAndAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

void memoryOverRestarts(benchmark::State& state) {
    const int index = busiestLevel();
    Session session;
    enter(session, index);
    const auto restart = [&] {
        Utils::RepeatOn = true;
        session.wait(kSettleFrames);
        session.takeSounds();
    };
    for (int i = 0; i < 10; ++i) restart();
    const std::int64_t before = heapBytes();
    for ([[maybe_unused]] auto round : state) restart();
    state.counters["bytes_grown"] = static_cast<double>(heapBytes() - before);
}
BENCHMARK(memoryOverRestarts)->Iterations(1000)->Unit(benchmark::kMillisecond);

/// A menu on a canvas in main memory, at the width of the state's second argument, drawn with the window's own
/// renderer, without the window.
class MenuInMemory {
public:
    explicit MenuInMemory(const benchmark::State& state)
        : width_(static_cast<int>(state.range(1))),
          height_(width_ * 16 / 9),
          session_({.width = width_, .height = height_}),
          // Like a window's surface, without an alpha channel.
          canvas_(platform::sdl::checked(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGB888),
                                         "cannot make a canvas")),
          target_(platform::sdl::checked(SDL_CreateSoftwareRenderer(canvas_.get()), "cannot draw on the canvas")),
          renderer_(*target_, canvas_.get()) {
        constexpr std::array kScreens{ScreenKind::IntroState, ScreenKind::SplashState, ScreenKind::LevelSelectionState};
        const ScreenKind screen = kScreens[static_cast<std::size_t>(state.range(0))];
        label_ = std::string(nameOf(screen)) + " " + std::to_string(width_) + "x" + std::to_string(height_);
        session_.game().jumpTo(screen);
        session_.wait(kQuietFrames);
        for (int frame = 0; frame < kSettleFrames; ++frame) {
            session_.wait(1);
            draw();
        }
    }

    void draw() {
        renderer_.draw(session_.runtime().stage);
        SDL_RenderFlush(target_.get());
    }
    Session& session() { return session_; }
    const SDL_Surface& canvas() const { return *canvas_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& label() const { return label_; }

private:
    int width_;
    int height_;
    Session session_;
    platform::sdl::Surface canvas_;
    platform::sdl::Owner<SDL_Renderer, SDL_DestroyRenderer> target_;
    platform::Renderer renderer_;
    std::string label_;
};

/// A frame of a menu drawn in main memory: the part of a menu's CPU that is the game's own drawing. The menus redraw
/// their whole screen in every frame: the story's view sinks, and level selection's backdrop drifts.
void drawMenuInMemory(benchmark::State& state) {
    MenuInMemory menu(state);
    for ([[maybe_unused]] auto round : state) {
        menu.session().wait(1);
        state.SetIterationTime(secondsFor([&] { menu.draw(); }));
    }
    state.SetLabel(menu.label());
}
BENCHMARK(drawMenuInMemory)
    ->ArgNames({"screen", "width"})
    ->ArgsProduct({{0, 1, 2}, {540, 1080}})
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

/// What a menu's frame changes of the one before, in shares of its pixels and of its runs of 16 pixels across, each a
/// line of the processor's cache: writing a line of a window's canvas costs dear, since the desktop has just read it,
/// and a drawing that left alone the lines that keep their pixels would write only this share of them.
void menuChanges(benchmark::State& state) {
    MenuInMemory menu(state);
    const SDL_Surface& canvas = menu.canvas();
    const auto stride = static_cast<std::size_t>(canvas.pitch) / sizeof(Uint32);
    const std::span pixels(static_cast<const Uint32*>(canvas.pixels), stride * static_cast<std::size_t>(canvas.h));
    std::vector<Uint32> before(pixels.begin(), pixels.end());
    constexpr int kPixelsToALine = 16;
    double changedPixels = 0;
    double changedLines = 0;
    for ([[maybe_unused]] auto round : state) {
        menu.session().wait(1);
        menu.draw();
        for (std::size_t y = 0; y < static_cast<std::size_t>(menu.height()); ++y) {
            for (int x = 0; x < menu.width(); x += kPixelsToALine) {
                int changed = 0;
                for (int at = x; at < std::min(x + kPixelsToALine, menu.width()); ++at) {
                    changed += pixels[y * stride + at] != before[y * stride + at] ? 1 : 0;
                }
                changedPixels += changed;
                changedLines += changed > 0 ? 1 : 0;
            }
        }
        std::ranges::copy(pixels, before.begin());
    }
    const double frames = static_cast<double>(state.iterations());
    const double lines = frames * menu.height() * ((menu.width() + kPixelsToALine - 1) / kPixelsToALine);
    state.counters["pixels_changed_%"] = 100 * changedPixels / (frames * menu.width() * menu.height());
    state.counters["lines_changed_%"] = 100 * changedLines / lines;
    state.SetLabel(menu.label());
}
BENCHMARK(menuChanges)
    ->ArgNames({"screen", "width"})
    ->ArgsProduct({{0, 1, 2}, {540, 1080}})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

/// What writing a window's canvas costs, at the width of the state's first argument, where a frame writes the share of
/// its lines of 16 pixels given in percent by the second: all of its rows, or lines strewn over it. A frame finds the
/// canvas out of the processor's cache, since the desktop has read it and other work has run in the meantime, so the
/// cache is flushed before each. Whatever a frame draws, it costs at least this for the lines that it writes.
void canvasWrites(benchmark::State& state) {
    constexpr int kPixelsToALine = 16;
    constexpr std::size_t kMoreThanTheCaches = std::size_t{64} << 20;
    constexpr double kFramesASecond = 60;
    const auto width = static_cast<int>(state.range(0));
    const int height = width * 16 / 9;
    const auto share = static_cast<double>(state.range(1)) / 100;
    std::vector<Uint32> canvas(static_cast<std::size_t>(width) * height);
    std::vector<Uint32> flush(kMoreThanTheCaches / sizeof(Uint32));
    std::vector<int> lines;  // The first pixel of each line written.
    std::mt19937 chance(1);
    std::bernoulli_distribution written(share);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x + kPixelsToALine <= width; x += kPixelsToALine) {
            if (written(chance)) lines.push_back(y * width + x);
        }
    }
    const auto writeFrame = [&](Uint32 value) {
        if (share >= 1) {
            for (int y = 0; y < height; ++y)
                platform::fillPixels(canvas.data() + std::ptrdiff_t{y} * width, width, value);
            return;
        }
        for (const int line : lines) platform::fillPixels(canvas.data() + line, kPixelsToALine, value);
    };
    Uint32 value = 0;
    double total = 0;
    for ([[maybe_unused]] auto round : state) {
        std::ranges::fill(flush, ++value);
        benchmark::DoNotOptimize(flush.data());
        const double seconds = secondsFor([&] { writeFrame(value); });
        benchmark::DoNotOptimize(canvas.data());
        state.SetIterationTime(seconds);
        total += seconds;
    }
    state.counters["core_%_at_60_fps"] = 100 * kFramesASecond * total / static_cast<double>(state.iterations());
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(canvasWrites)
    ->ArgNames({"width", "lines_%"})
    ->ArgsProduct({{540, 1080}, {100, 30, 15, 5}})
    ->UseManualTime()
    ->Iterations(100)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
