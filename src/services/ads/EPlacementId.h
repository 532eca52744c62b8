#pragma once
// Where in the game an advertisement is shown; the values are reported to analytics.
enum class EPlacementId {
    Invalid = 0,
    LevelEndIntersitial = 1,
    GenericBanner = 20,
    CoinMultiplierRewardedVideo = 40,
    ItemUpgradeRewardedVideo = 60,
    SpecialSceneRewardedVideo = 80,
    ItemUseRewardedVideo = 100,
    NextInvalid = 150,
};
