/*
 * Builds most easings from a few curves on the unit square. Each public function divides the time
 * by the duration, bends that share with a curve, then scales it by the change and adds the start.
 * `out` and `inOut` derive the other forms from a slow-starting curve, while the sine and elastic
 * families have formulas of their own. The duration must not be 0.
 */
#include "game_utils/Easings.h"

#include "game_utils/Numbers.h"

namespace Easings {
namespace {

constexpr double kOvershoot = 1.70158;

// The curves, from (0, 0) to (1, 1), that start slowly. The other two forms of each family are made from them.
double quad(double u) {
    return u * u;
}
double cubic(double u) {
    return u * u * u;
}
double quart(double u) {
    return u * u * u * u;
}
double quint(double u) {
    return u * u * u * u * u;
}
double expo(double u) {
    // The formula alone would give 1/1024 at 0, so the start is set apart to make it exact.
    return u == 0 ? 0 : std::pow(2, 10 * (u - 1));
}
double circular(double u) {
    // Needs u between -1 and 1; beyond that the root is of a negative number and the result is
    // NaN.
    return 1 - std::sqrt(1 - u * u);
}
double backBy(double u, double s) {
    // Ends at 1 for any `s`, and is negative while u is below s / (s + 1). With `kOvershoot` it
    // dips to about -0.1 near u = 0.42.
    return u * u * ((s + 1) * u - s);
}
double back(double u) {
    return backBy(u, kOvershoot);
}
double widerBack(double u) {
    // `inOut` halves the curve. The larger factor dips to about -0.2, so about -0.1 is left after
    // halving.
    return backBy(u, kOvershoot * 1.525);
}

double bounceOut(double u) {
    // Since 2.75 squared is 7.5625, neighbouring arcs meet at exactly 1. At u = 1 / 2.75 the first
    // gives 1, and the second gives 0.25 + 0.75.
    const auto arc = [u](double apex, double floor) { return 7.5625 * (u - apex / 2.75) * (u - apex / 2.75) + floor; };
    if (u < 1 / 2.75) return arc(0, 0);
    if (u < 2 / 2.75) return arc(1.5, 0.75);
    if (u < 2.5 / 2.75) return arc(2.25, 0.9375);
    return arc(2.625, 0.984375);
}

double bounce(double u) {
    return 1 - bounceOut(1 - u);
}

template <class Curve>
double out(Curve curve, double u) {
    // Turns the curve half round about its centre, so it ends slowly: `quad` at 0.25 becomes 1 -
    // 0.75 * 0.75 = 0.4375.
    return 1 - curve(1 - u);
}

template <class Curve>
double inOut(Curve curve, double u) {
    // Two half-size copies that meet at 0.5. With `quad`, 0.25 gives 0.125 and 0.75 gives 0.875.
    return u < 0.5 ? curve(2 * u) / 2 : 1 - curve(2 - 2 * u) / 2;
}

/// A swing that dies away on both sides of the moment u = 0, at which it stands at minus the change.
double swing(double u, double c, double d, double amplitude, double period) {
    // An amplitude below the change would put the arcsine out of its domain, so the change itself
    // is used with a quarter-period shift. Either shift makes the swing exactly -c at u = 0.
    const bool usual = amplitude == 0 || amplitude < std::abs(c);
    const double size = usual ? c : amplitude;
    const double shift = usual ? period / 4 : period / (2 * kPi) * std::asin(c / amplitude);
    return size * std::pow(2, -10 * std::abs(u)) * std::sin((u * d - shift) * 2 * kPi / period);
}

}  // namespace

double easeLinear(double t, double b, double c, double d) {
    return c * t / d + b;
}

double easeInQuad(double t, double b, double c, double d) {
    return c * quad(t / d) + b;
}
double easeOutQuad(double t, double b, double c, double d) {
    return c * out(quad, t / d) + b;
}
double easeInOutQuad(double t, double b, double c, double d) {
    return c * inOut(quad, t / d) + b;
}

double easeInCubic(double t, double b, double c, double d) {
    return c * cubic(t / d) + b;
}
double easeOutCubic(double t, double b, double c, double d) {
    return c * out(cubic, t / d) + b;
}
double easeInOutCubic(double t, double b, double c, double d) {
    return c * inOut(cubic, t / d) + b;
}

double easeInQuart(double t, double b, double c, double d) {
    return c * quart(t / d) + b;
}
double easeOutQuart(double t, double b, double c, double d) {
    return c * out(quart, t / d) + b;
}
double easeInOutQuart(double t, double b, double c, double d) {
    return c * inOut(quart, t / d) + b;
}

double easeInQuint(double t, double b, double c, double d) {
    return c * quint(t / d) + b;
}
double easeOutQuint(double t, double b, double c, double d) {
    return c * out(quint, t / d) + b;
}
double easeInOutQuint(double t, double b, double c, double d) {
    return c * inOut(quint, t / d) + b;
}

double easeInExpo(double t, double b, double c, double d) {
    return c * expo(t / d) + b;
}
double easeOutExpo(double t, double b, double c, double d) {
    return c * out(expo, t / d) + b;
}
double easeInOutExpo(double t, double b, double c, double d) {
    return c * inOut(expo, t / d) + b;
}

double easeInCircular(double t, double b, double c, double d) {
    return c * circular(t / d) + b;
}
double easeOutCircular(double t, double b, double c, double d) {
    return c * out(circular, t / d) + b;
}
double easeInOutCircular(double t, double b, double c, double d) {
    return c * inOut(circular, t / d) + b;
}

double easeInBack(double t, double b, double c, double d) {
    return c * back(t / d) + b;
}
double easeOutBack(double t, double b, double c, double d) {
    return c * out(back, t / d) + b;
}
double easeInOutBack(double t, double b, double c, double d) {
    return c * inOut(widerBack, t / d) + b;
}

double easeInBounce(double t, double b, double c, double d) {
    return c * bounce(t / d) + b;
}
double easeOutBounce(double t, double b, double c, double d) {
    // `bounceOut` is the form written out by hand, so it needs no turning.
    return c * bounceOut(t / d) + b;
}
double easeInOutBounce(double t, double b, double c, double d) {
    return c * inOut(bounce, t / d) + b;
}

double easeInSine(double t, double b, double c, double d) {
    return -c * std::cos(t / d * (kPi / 2)) + c + b;
}
double easeOutSine(double t, double b, double c, double d) {
    return c * std::sin(t / d * (kPi / 2)) + b;
}
double easeInOutSine(double t, double b, double c, double d) {
    return -c / 2 * (std::cos(kPi * (t / d)) - 1) + b;
}

double easeInElastic(double t, double b, double c, double d, double amplitude, double period) {
    // At either end the swing still has about a thousandth of its size, so the exact values are
    // returned instead.
    if (t == 0 || t == d) return easeLinear(t, b, c, d);
    // Here u runs from -1 to 0, where the swing is -c, and so the result closes in on b + c.
    return b - swing(t / d - 1, c, d, amplitude, period != 0 ? period : 0.3 * d);
}

double easeOutElastic(double t, double b, double c, double d, double amplitude, double period) {
    if (t == 0 || t == d) return easeLinear(t, b, c, d);
    return b + c + swing(t / d, c, d, amplitude, period != 0 ? period : 0.3 * d);
}

double easeInOutElastic(double t, double b, double c, double d, double amplitude, double period) {
    if (t == 0 || t == d) return easeLinear(t, b, c, d);
    const double u = 2 * t / d - 1;
    const double half = swing(u, c, d, amplitude, period != 0 ? period : 0.45 * d) / 2;
    // Both branches give b + c / 2 at the middle, where `half` is -c / 2, so the halves join
    // without a jump.
    return u < 0 ? b - half : b + c + half;
}

}  // namespace Easings
