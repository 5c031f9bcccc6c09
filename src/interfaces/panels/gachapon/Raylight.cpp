#include "interfaces/panels/gachapon/Raylight.h"

#include <algorithm>
#include <cmath>

#include "game_utils/Easings.h"

namespace {

constexpr platform::Color kCoreColor = 0xFFFFFF;
constexpr platform::Color kTipColor = 0xFFF6A8;
constexpr double kFramesPerAge = 0.4;
constexpr double kYoungSpread = 0.2;  // Radians to either side.
constexpr double kOldSpread = 0.34;
constexpr double kYoungSpeed = 0.022;  // Radians a frame.
constexpr double kOldSpeed = 0.008;
constexpr double kBrightShare = 0.7;  // Of its length; the rest fades to nothing.
constexpr double kBrightAlpha = 0.65;
constexpr double kReach = 1.4;  // The faint tip counts for little, so it reaches past the ray's size.

}  // namespace

Raylight::Raylight(double age, double size, double angle) : age_(age), size_(size) {
    rotation = angle;
    setScale(0);
    drawWedge();
}

void Raylight::setMinMaxAge(double minAge, double maxAge) {
    seniority_ = maxAge > minAge ? (age_ - minAge) / (maxAge - minAge) : 0;
    drawWedge();
}

void Raylight::begin(Phase phase) {
    phase_ = phase;
    frames_ = 0;
    IS_DONE = false;
    setAlpha(1);
}

void Raylight::update() {
    if (phase_ == Phase::Dark) return;
    rotation += std::lerp(kYoungSpeed, kOldSpeed, seniority_);
    if (phase_ == Phase::Spinning || IS_DONE) return;

    const double progress = std::min(++frames_ / (age_ * kFramesPerAge), 1.0);
    if (phase_ == Phase::Growing) {
        setScale(Easings::easeOutCubic(progress, 0, 1, 1));
    } else {
        setAlpha(1 - progress);
    }
    IS_DONE = progress >= 1;
}

void Raylight::drawWedge() {
    const double slope = std::tan(std::lerp(kYoungSpread, kOldSpread, seniority_));
    const auto edge = [&](double share, int side, double opacity) {
        const double length = size_ * kReach * share;
        return Vertex{{length, side * length * slope}, kTipColor, opacity};
    };
    const Vertex brightLeft = edge(kBrightShare, -1, kBrightAlpha);
    const Vertex brightRight = edge(kBrightShare, 1, kBrightAlpha);
    clear();
    addTriangle({{0, 0}, kCoreColor, 1}, brightLeft, brightRight);
    addTriangle(brightLeft, edge(1, -1, 0), edge(1, 1, 0));
    addTriangle(brightLeft, edge(1, 1, 0), brightRight);
}
