#pragma once

#include "platform/display/Shape.h"

/// One ray of a light: soft wedges from the origin that grow, turn slowly and fade away.
class Raylight : public platform::Shape {
public:
    /// Older rays are wider, slower to grow and slower to turn.
    Raylight(double age, double size, double angle);

    /// The range of ages among the rays of the light.
    void setMinMaxAge(double minAge, double maxAge);
    void grow() { begin(Phase::Growing); }
    void spin() { begin(Phase::Spinning); }
    void vanish() { begin(Phase::Vanishing); }
    void update();

    /// The last growing or vanishing is complete.
    bool IS_DONE = false;

private:
    enum class Phase { Dark, Growing, Spinning, Vanishing };

    void begin(Phase phase);
    void drawWedges();
    void addWedge(double direction, double length);

    const double age_;
    const double size_;
    double seniority_ = 0;  ///< From 0 for the youngest ray to 1 for the oldest.
    Phase phase_ = Phase::Dark;
    int frames_ = 0;
};
