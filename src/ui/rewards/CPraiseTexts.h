#pragma once
// The words the achievement banner praises a run of successive hits with. Past the last word
// of a list the count goes on after a "+": "Wonderful+3" for nine successive hits.
#include <string>

class CPraiseTexts {
public:
    // "", "Nice", "Great", "Perfect", "Awesome", "Incredible", "Wonderful", then "Wonderful+N".
    static std::string ForSuccessiveHits(int successive_hit_count);
    // "", "", "Great Hit", "Perfect Hit", "Awesome Hit", then "Awesome Hit+N".
    static std::string ForHits(int successive_hit_count);
    // "", "Nice Strike", "Great Strike", "Amazing Strike", then "Amazing Strike+N".
    static std::string ForStrikes(int successive_hit_count);
};
