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
};
