/*
 * Looks placements up in one constant table, so a placement's network text and its analytics name
 * sit side by side. A miss is treated differently by purpose: GetPlacement throws, while the
 * analytics lookups fall back to the decimal value.
 */
#include "services/ads/CPlacementMapper.h"

#include "platform/core/Errors.h"

namespace {

struct PlacementNames {
    EPlacementId Id;
    const char* Network;  // none for the two ends of the range
    const char* Name;
};

// A new placement needs a row here; without one GetPlacement throws and GetName reports a bare
// number.
constexpr PlacementNames Placements[] = {
    {EPlacementId::Invalid, nullptr, "Invalid"},
    {EPlacementId::LevelEndIntersitial, "levelendintersitial", "LevelEndIntersitial"},
    {EPlacementId::GenericBanner, "genericbanner", "GenericBanner"},
    {EPlacementId::CoinMultiplierRewardedVideo, "coinmulitplierrv", "CoinMultiplierRewardedVideo"},
    {EPlacementId::ItemUpgradeRewardedVideo, "itemupgraderv", "ItemUpgradeRewardedVideo"},
    {EPlacementId::SpecialSceneRewardedVideo, "specialscene", "SpecialSceneRewardedVideo"},
    {EPlacementId::ItemUseRewardedVideo, "genericitemuserv", "ItemUseRewardedVideo"},
    {EPlacementId::NextInvalid, nullptr, "NextInvalid"},
};

const PlacementNames* Find(EPlacementId placement) {
    for (const PlacementNames& entry : Placements) {
        if (entry.Id == placement) return &entry;
    }
    return nullptr;
}

}  // namespace

std::string CPlacementMapper::GetPlacement(EPlacementId placement) {
    const PlacementNames* entry = Find(placement);
    // The two ends of the range have a row but a null Network, so finding the row is not enough; a
    // std::string must not be built from null.
    if (entry && entry->Network) return entry->Network;
    throw platform::NotImplementedError("no ads network placement for placement " +
                                        std::to_string(static_cast<int>(placement)));
}

std::string CPlacementMapper::GetName(EPlacementId placement) {
    if (const PlacementNames* entry = Find(placement)) return entry->Name;
    return std::to_string(static_cast<int>(placement));
}

std::string CPlacementMapper::GetRewardedVideoName(int placement_plus_item_type) {
    // The sum need not be an enumerator: 40 + 0 gives "CoinMultiplierRewardedVideo", 60 + 3 gives
    // "63", and 100 + 0 gives "100" because ItemUseRewardedVideo has no case here.
    switch (static_cast<EPlacementId>(placement_plus_item_type)) {
        case EPlacementId::CoinMultiplierRewardedVideo:
        case EPlacementId::ItemUpgradeRewardedVideo:
        case EPlacementId::SpecialSceneRewardedVideo:
            return GetName(static_cast<EPlacementId>(placement_plus_item_type));
        default:
            return std::to_string(placement_plus_item_type);
    }
}
