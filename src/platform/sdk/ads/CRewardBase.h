#pragma once
// The reward an ads network reports for a watched rewarded video.
#include <string>

namespace platform {

struct CRewardBase {
    std::string Label;
    int Amount = 0;
    bool IsValid = false;
};

}  // namespace platform
