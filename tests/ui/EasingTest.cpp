/*
 * Pins down a table of named easing curves and the functions behind it. The first tests walk the
 * table itself, checking its order, that no function appears twice, and that each curve starts at
 * 0 and ends at 1. The others call functions directly and compare single values inside and outside
 * the unit range. The end points alone cannot catch a wrong formula, so the values at 0.25 and
 * 0.75 carry most of the weight.
 */
#include "ui/anim/Easing.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

TEST(Easing, TheListHoldsEveryCurveOnceByName) {
    const char* const names[] = {
        "InOutCubic",     "InOutQuintic",    "InQuadratic",   "InCubic",        "InQuartic",
        "InQuintic",      "OutCubicSmall",   "OutCubic",      "OutQuartic",     "OutQuintic",
        "OutInCubic",     "OutInQuartic",    "BackInCubic",   "BackInQuartic",  "BackOutCubic",
        "BackOutQuartic", "ElasticOutSmall", "ElasticOutBig", "ElasticInSmall", "ElasticInBig"};
    // Stops the test on a different size, because the loop below indexes the table with positions
    // from names.
    ASSERT_EQ(Easing::All().size(), std::size(names));
    for (std::size_t i = 0; i < std::size(names); ++i) {
        EXPECT_STREQ(Easing::All()[i].Name, names[i]);
        // Comparing with the earlier entries alone covers each pair once and catches a name bound
        // to another curve's function.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(Easing::All()[i].Function, Easing::All()[j].Function) << names[i];
        }
    }
    // Ties a position to a function: names and functions that had shifted against each other could
    // still pass the loop above.
    EXPECT_EQ(Easing::All()[7].Function, &Easing::OutCubic);
}

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    for (const SNamedEasing& c : Easing::All()) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(c.Function(0.0f), 0.0f, 1e-6f);
        // The tolerance is wider than at zero, where the powers of t vanish; at one the
        // coefficients are added up and rounding can build.
        EXPECT_NEAR(c.Function(1.0f), 1.0f, 1e-5f);
    }
}

TEST(Easing, ValuesInsideAndOutsideTheUnitRange) {
    struct Case {
        const char* name;
        EasingFunction f;
        float t;
        float expected;
    };
    // The curves may leave the range 0 to 1, and input is not clamped: InQuadratic squares 2 to 4,
    // and InCubic keeps the sign of -1.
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
        // The loose tolerance allows for expected values rounded to two decimals, such as 1.35.
        EXPECT_NEAR(c.f(c.t), c.expected, 0.01f);
    }
}

TEST(Easing, EveryCurveAtAQuarterAndThreeQuarters) {
    // Values of each polynomial as the curve table gives it: a wrong coefficient that still
    // sums to one shows here.
    struct Case {
        const char* name;
        EasingFunction f;
        float at_quarter;
        float at_three_quarters;
    };
    // Many rows check each other, because an out curve is its in curve turned round: out(t) = 1 -
    // in(1 - t). InCubic gives 0.421875 at 0.75, so OutCubic gives 1 - 0.421875 = 0.578125 at
    // 0.25. BackInCubic gives -0.125 at 0.25, so BackOutCubic gives 1.125 at 0.75. For the InOut
    // and OutIn curves the two values of a row add up to 1, as in 0.15625 + 0.84375. OutCubicSmall
    // has no such partner here. When a curve changes, its partner's row has to change with it.
    const Case cases[] = {
        {"InOutCubic", Easing::InOutCubic, 0.15625f, 0.84375f},
        {"InOutQuintic", Easing::InOutQuintic, 0.103516f, 0.896484f},
        {"InQuadratic", Easing::InQuadratic, 0.0625f, 0.5625f},
        {"InCubic", Easing::InCubic, 0.015625f, 0.421875f},
        {"InQuartic", Easing::InQuartic, 0.00390625f, 0.316406f},
        {"InQuintic", Easing::InQuintic, 0.000976562f, 0.237305f},
        {"OutCubicSmall", Easing::OutCubicSmall, 0.408936f, 0.9104f},
        {"OutCubic", Easing::OutCubic, 0.578125f, 0.984375f},
        {"OutQuartic", Easing::OutQuartic, 0.683594f, 0.996094f},
        {"OutQuintic", Easing::OutQuintic, 0.762695f, 0.999023f},
        {"OutInCubic", Easing::OutInCubic, 0.4375f, 0.5625f},
        {"OutInQuartic", Easing::OutInQuartic, 0.53125f, 0.46875f},
        {"BackInCubic", Easing::BackInCubic, -0.125f, 0.0f},
        {"BackInQuartic", Easing::BackInQuartic, -0.148438f, -0.210938f},
        {"BackOutCubic", Easing::BackOutCubic, 1.0f, 1.125f},
        {"BackOutQuartic", Easing::BackOutQuartic, 1.21094f, 1.14844f},
        {"ElasticOutSmall", Easing::ElasticOutSmall, 1.14941f, 1.01074f},
        {"ElasticOutBig", Easing::ElasticOutBig, 1.24609f, 1.04297f},
        {"ElasticInSmall", Easing::ElasticInSmall, -0.0107422f, -0.149414f},
        {"ElasticInBig", Easing::ElasticInBig, -0.0429688f, -0.246094f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tolerance leaves room for the table's values, several of which are rounded to six
        // digits.
        EXPECT_NEAR(c.f(0.25f), c.at_quarter, 1e-5f);
        EXPECT_NEAR(c.f(0.75f), c.at_three_quarters, 1e-5f);
    }
}

}  // namespace
