#pragma once
// The two names of a placement: the ads network's text and the member name analytics reports.
#include <string>

#include "services/ads/EPlacementId.h"

class CPlacementMapper {
public:
    // The network's text; a placement without one (Invalid, NextInvalid, any other value) is a
    // programming error (NotImplementedError).
    static std::string GetPlacement(EPlacementId placement);
    // "LevelEndIntersitial", "GenericBanner", …; a value that is no member in decimal.
    static std::string GetName(EPlacementId placement);
    // A rewarded video's placement value plus its item type as analytics names it: the member
    // name for the three rewarded placements without an item type, else the sum in decimal.
    static std::string GetRewardedVideoName(int placement_plus_item_type);
};
