/*
 * Evaluates each easing curve as a polynomial with no constant term, so 0 gives 0, and with
 * coefficients that add up to 1, so 1 gives 1. Curves of a single power multiply t out directly;
 * the others pass their coefficients, highest power first, to Poly. Easing::All pairs the curves
 * with their names, so a curve added here needs its own entry there.
 */
#include "ui/anim/Easing.h"

namespace {

// a5 t^5 + a4 t^4 + a3 t^3 + a2 t^2 + a1 t, in Horner form, single precision.
float Poly(float t, float a5, float a4, float a3, float a2, float a1) {
    return ((((a5 * t + a4) * t + a3) * t + a2) * t + a1) * t;
}

}  // namespace

// Past 1 the curve turns back down: 1.2 gives -3.456 + 4.32 = 0.864, which matters to callers
// whose last step overshoots.
float Easing::InOutCubic(float t) { return Poly(t, 0, 0, -2, 3, 0); }
float Easing::InOutQuintic(float t) { return Poly(t, 6, -15, 10, 0, 0); }
float Easing::InQuadratic(float t) { return t * t; }
float Easing::InCubic(float t) { return t * t * t; }
float Easing::InQuartic(float t) { return t * t * t * t; }
float Easing::InQuintic(float t) { return t * t * t * t * t; }
float Easing::OutCubicSmall(float t) { return Poly(t, -1.25f, 3, -2.5f, 0, 1.75f); }
float Easing::OutCubic(float t) { return Poly(t, 0, 0, 1, -3, 3); }
float Easing::OutQuartic(float t) { return Poly(t, 0, -1, 4, -6, 4); }
float Easing::OutQuintic(float t) { return Poly(t, 1, -5, 10, -10, 5); }
float Easing::OutInCubic(float t) { return Poly(t, 0, 0, 4, -6, 3); }
// Has no fourth power; it climbs to about 0.556 at t = 1/3, falls back to 0.444 at 2/3, then rises
// to 1.
float Easing::OutInQuartic(float t) { return Poly(t, 0, 0, 6, -9, 4); }
float Easing::BackInCubic(float t) { return Poly(t, 0, 0, 4, -3, 0); }
float Easing::BackInQuartic(float t) { return Poly(t, 0, 2, 2, -3, 0); }
// Peaks at 1.25 at t = 0.5 (0.5 - 2.25 + 3), then comes down to 1.
float Easing::BackOutCubic(float t) { return Poly(t, 0, 0, 4, -9, 6); }
float Easing::BackOutQuartic(float t) { return Poly(t, 0, -2, 10, -15, 8); }
float Easing::ElasticOutSmall(float t) { return Poly(t, 33, -106, 126, -67, 15); }
float Easing::ElasticOutBig(float t) { return Poly(t, 56, -175, 200, -100, 20); }
float Easing::ElasticInSmall(float t) { return Poly(t, 33, -59, 32, -5, 0); }
float Easing::ElasticInBig(float t) { return Poly(t, 56, -105, 60, -10, 0); }

std::span<const SNamedEasing> Easing::All() {
    // Static, because the returned span only points into this array and must stay valid after the
    // call.
    static constexpr SNamedEasing Curves[] = {
        {"InOutCubic", InOutCubic},
        {"InOutQuintic", InOutQuintic},
        {"InQuadratic", InQuadratic},
        {"InCubic", InCubic},
        {"InQuartic", InQuartic},
        {"InQuintic", InQuintic},
        {"OutCubicSmall", OutCubicSmall},
        {"OutCubic", OutCubic},
        {"OutQuartic", OutQuartic},
        {"OutQuintic", OutQuintic},
        {"OutInCubic", OutInCubic},
        {"OutInQuartic", OutInQuartic},
        {"BackInCubic", BackInCubic},
        {"BackInQuartic", BackInQuartic},
        {"BackOutCubic", BackOutCubic},
        {"BackOutQuartic", BackOutQuartic},
        {"ElasticOutSmall", ElasticOutSmall},
        {"ElasticOutBig", ElasticOutBig},
        {"ElasticInSmall", ElasticInSmall},
        {"ElasticInBig", ElasticInBig},
    };
    return Curves;
}
