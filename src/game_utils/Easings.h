#pragma once

/// Easing equations of the form (time, start, change, duration). They give `start` at time 0 and `start + change` at
/// `duration`, and do not clamp the time.
namespace Easings {

double easeLinear(double t, double b, double c, double d);
inline constexpr auto linear = easeLinear;

double easeInQuad(double t, double b, double c, double d);
double easeOutQuad(double t, double b, double c, double d);
double easeInOutQuad(double t, double b, double c, double d);
double easeInCubic(double t, double b, double c, double d);
double easeOutCubic(double t, double b, double c, double d);
double easeInOutCubic(double t, double b, double c, double d);
double easeInQuart(double t, double b, double c, double d);
double easeOutQuart(double t, double b, double c, double d);
double easeInOutQuart(double t, double b, double c, double d);
double easeInQuint(double t, double b, double c, double d);
double easeOutQuint(double t, double b, double c, double d);
double easeInOutQuint(double t, double b, double c, double d);
double easeInSine(double t, double b, double c, double d);
double easeOutSine(double t, double b, double c, double d);
double easeInOutSine(double t, double b, double c, double d);
double easeInExpo(double t, double b, double c, double d);
double easeOutExpo(double t, double b, double c, double d);
double easeInOutExpo(double t, double b, double c, double d);
double easeInCircular(double t, double b, double c, double d);
double easeOutCircular(double t, double b, double c, double d);
double easeInOutCircular(double t, double b, double c, double d);
double easeInBack(double t, double b, double c, double d);
double easeOutBack(double t, double b, double c, double d);
double easeInOutBack(double t, double b, double c, double d);
double easeInBounce(double t, double b, double c, double d);
double easeOutBounce(double t, double b, double c, double d);
double easeInOutBounce(double t, double b, double c, double d);

/// An amplitude smaller than the change, and a period of 0, stand for the usual ones.
double easeInElastic(double t, double b, double c, double d, double amplitude = 0, double period = 0);
double easeOutElastic(double t, double b, double c, double d, double amplitude = 0, double period = 0);
double easeInOutElastic(double t, double b, double c, double d, double amplitude = 0, double period = 0);

}  // namespace Easings
