#include "ui/anim/Easing.h"

#include <gtest/gtest.h>

namespace {

struct Curve {
    const char* name;
    EasingFunction f;
};

const Curve AllCurves[] = {
    {"InOutCubic", Easing::InOutCubic},
    {"InOutQuintic", Easing::InOutQuintic},
    {"InQuadratic", Easing::InQuadratic},
    {"InCubic", Easing::InCubic},
    {"InQuartic", Easing::InQuartic},
    {"InQuintic", Easing::InQuintic},
    {"OutCubicSmall", Easing::OutCubicSmall},
    {"OutCubic", Easing::OutCubic},
    {"OutQuartic", Easing::OutQuartic},
    {"OutQuintic", Easing::OutQuintic},
    {"OutInCubic", Easing::OutInCubic},
    {"OutInQuartic", Easing::OutInQuartic},
    {"BackInCubic", Easing::BackInCubic},
    {"BackInQuartic", Easing::BackInQuartic},
    {"BackOutCubic", Easing::BackOutCubic},
    {"BackOutQuartic", Easing::BackOutQuartic},
    {"ElasticOutSmall", Easing::ElasticOutSmall},
    {"ElasticOutBig", Easing::ElasticOutBig},
    {"ElasticInSmall", Easing::ElasticInSmall},
    {"ElasticInBig", Easing::ElasticInBig},
};

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (const Curve& c : AllCurves) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.f(0.0f), 0.0f, 1e-6f);
        EXPECT_NEAR(c.f(1.0f), 1.0f, 1e-5f);
    }
}

TEST(Easing, ValuesInsideAndOutsideTheUnitRange) {
    struct Case {
        const char* name;
        EasingFunction f;
        float t;
        float expected;
    };
    const Case cases[] = {
        {"quintic is symmetric", Easing::InOutQuintic, 0.5f, 0.5f},
        {"back dips below zero", Easing::BackInCubic, 0.5f, -0.25f},
        {"big elastic dips at half", Easing::ElasticOutBig, 0.5f, 0.8125f},
        {"big elastic overshoots early", Easing::ElasticOutBig, 0.17f, 1.35f},
        {"not clamped past one", Easing::InQuadratic, 2.0f, 4.0f},
        {"not clamped below zero", Easing::InCubic, -1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.f(c.t), c.expected, 0.01f);
    }
}

}  // namespace
