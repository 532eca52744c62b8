/*
 * Checks the mapping from a frame rate to the name of its class with a table of rates, each sent
 * through FPSClassOf and FPSClassName together.
 */
#include "services/performance/EFPSClass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

TEST(FPSClass, EachRateFallsInTheClassFromItsValueUpToTheNext) {
    constexpr float Inf = std::numeric_limits<float>::infinity();
    struct Case {
        float fps;
        const char* expected;
    };
    // A class takes its own lower bound: 4.99 is still FPS_GET0LT5 while 5.0 is FPS_GET5LT10.
    // Negative rates and NaN land in the lowest class, and everything tried from 100 up, infinity
    // included, in FPS_GET100.
    const Case cases[] = {
        {-Inf, "FPS_GET0LT5"},      {-3.0f, "FPS_GET0LT5"},         {0.0f, "FPS_GET0LT5"},
        {4.99f, "FPS_GET0LT5"},     {5.0f, "FPS_GET5LT10"},         {9.99f, "FPS_GET5LT10"},
        {10.0f, "FPS_GET10LT15"},   {15.0f, "FPS_GET15LT20"},       {20.0f, "FPS_GET20LT25"},
        {25.0f, "FPS_GET25LT30"},   {29.99f, "FPS_GET25LT30"},      {30.0f, "FPS_GET30LT35"},
        {35.0f, "FPS_GET35LT40"},   {42.5f, "FPS_GET40LT45"},       {45.0f, "FPS_GET45LT50"},
        {50.0f, "FPS_GET50LT55"},   {55.0f, "FPS_GET55LT60"},       {59.99f, "FPS_GET55LT60"},
        {60.0f, "FPS_GET60LT75"},   {74.99f, "FPS_GET60LT75"},      {75.0f, "FPS_GET75LT100"},
        {99.99f, "FPS_GET75LT100"}, {100.0f, "FPS_GET100"},         {3.4e38f, "FPS_GET100"},
        {Inf, "FPS_GET100"},        {std::nanf(""), "FPS_GET0LT5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        EXPECT_EQ(std::string(FPSClassName(FPSClassOf(c.fps))), c.expected);
    }
}

}  // namespace
