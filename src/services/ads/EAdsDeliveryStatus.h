#pragma once
// What happened to an advertisement, as the ads network reports it.
enum class EAdsDeliveryStatus {
    Unknown = 0,
    SuccessfullyDelivered = 1,
    Failed = 2,
    Hidden = 3,
    Clicked = 4,
    Displayed = 5,
};
