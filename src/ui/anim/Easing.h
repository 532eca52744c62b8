#pragma once
// The easing curves the game animates with: polynomials that map 0 to 0 and 1 to 1. None clamps
// its argument; callers that pass t outside [0, 1] get the polynomial's value there.
#include <span>

using EasingFunction = float (*)(float t);

struct SNamedEasing {
    const char* Name;
    EasingFunction Function;
};

class Easing {
public:
    static float InOutCubic(float t);
    static float InOutQuintic(float t);
    static float InQuadratic(float t);
    static float InCubic(float t);
    static float InQuartic(float t);
    static float InQuintic(float t);
    static float OutCubicSmall(float t);
    static float OutCubic(float t);
    static float OutQuartic(float t);
    static float OutQuintic(float t);
    static float OutInCubic(float t);
    static float OutInQuartic(float t);
    // Overshoot below 0 (in) or above 1 (out) once.
    static float BackInCubic(float t);
    static float BackInQuartic(float t);
    static float BackOutCubic(float t);
    static float BackOutQuartic(float t);
    // Oscillate around the end value before settling.
    static float ElasticOutSmall(float t);
    static float ElasticOutBig(float t);
    static float ElasticInSmall(float t);
    static float ElasticInBig(float t);

    // Every curve with its name, in the order above: for what shows or checks them all.
    static std::span<const SNamedEasing> All();
};
