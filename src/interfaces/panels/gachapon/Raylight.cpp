/*
 * Builds one ray from triangles and animates it through its phases. The constructor leaves it dark
 * at scale 0; `begin` sets a phase and restarts its frame count, and each `update` turns the ray
 * and moves its scale or its alpha along. `IS_DONE` goes up when growing or vanishing has run its
 * course. Age sets the pace of both, while seniority sets the spread and the turning speed.
 */
#include "interfaces/panels/gachapon/Raylight.h"

#include <algorithm>
#include <cmath>

#include "game_utils/Easings.h"
#include "game_utils/Numbers.h"

namespace {

constexpr platform::Color kCoreColor = 0xFFFFFF;
constexpr platform::Color kTipColor = 0xFFF6A8;
constexpr double kFramesPerAge = 0.4;
constexpr double kYoungSpread = 0.09;  // Radians to either side.
constexpr double kOldSpread = 0.17;
constexpr double kYoungSpeed = 0.022;  // Radians a frame.
constexpr double kOldSpeed = 0.008;
constexpr double kBrightShare = 0.6;  // Of its length; the rest fades to nothing.
constexpr double kBrightAlpha = 0.65;
constexpr double kReach = 1.4;  // The faint tip counts for little, so it reaches past the ray's size.
// Rays point anywhere, and would often bunch up on one side without their shorter companions.
constexpr std::array kWedgeLengths{1.0, 0.8, 0.9, 0.7};

}  // namespace

Raylight::Raylight(double age, double size, double angle) : age_(age), size_(size) {
    rotation = angle;
    setScale(0);
    drawWedges();
}

void Raylight::setMinMaxAge(double minAge, double maxAge) {
    // Equal ends would divide by zero, so they give 0. With ages from 10 to 30, a ray of 25 gets
    // 0.75.
    seniority_ = maxAge > minAge ? (age_ - minAge) / (maxAge - minAge) : 0;
    // The spread follows the seniority, so the wedges drawn before are out of date.
    drawWedges();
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

    // An age of 100 takes 40 frames. The cap lets the last frame land exactly on full size or on
    // nothing.
    const double progress = std::min(++frames_ / (age_ * kFramesPerAge), 1.0);
    if (phase_ == Phase::Growing) {
        setScale(Easings::easeOutCubic(progress, 0, 1, 1));
    } else {
        setAlpha(1 - progress);
    }
    IS_DONE = progress >= 1;
}

void Raylight::drawWedges() {
    clear();
    for (double direction = 0; const double share : kWedgeLengths) {
        addWedge(direction, size_ * kReach * share);
        direction += 2 * kPi / kWedgeLengths.size();
    }
}

void Raylight::addWedge(double direction, double length) {
    const double spread = std::lerp(kYoungSpread, kOldSpread, seniority_);
    const auto edge = [&](double share, int side, double opacity) {
        const double angle = direction + side * spread;
        return Vertex{{std::cos(angle) * length * share, std::sin(angle) * length * share}, kTipColor, opacity};
    };
    const Vertex brightLeft = edge(kBrightShare, -1, kBrightAlpha);
    const Vertex brightRight = edge(kBrightShare, 1, kBrightAlpha);
    addTriangle({{0, 0}, kCoreColor, 1}, brightLeft, brightRight);
    // Two triangles fill the strip from the bright edge to the tip, where the opacity reaches 0.
    addTriangle(brightLeft, edge(1, -1, 0), edge(1, 1, 0));
    addTriangle(brightLeft, edge(1, 1, 0), brightRight);
}
