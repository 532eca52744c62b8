#pragma once
// The game's shared numeric tests.
#include <cmath>

class CMath {
public:
    static constexpr float ZERO_TEST_LIMIT = 0.00001f;

    // |x| <= ZERO_TEST_LIMIT, the limit included.
    static bool IsZero(float x) { return std::fabs(x) <= ZERO_TEST_LIMIT; }
};
