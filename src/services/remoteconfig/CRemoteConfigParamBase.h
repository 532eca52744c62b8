#pragma once
// The values a remote configuration can change; -1 means "not set by any experiment".
struct CRemoteConfigParamBase {
    int CustomDimension1 = -1;
    int CustomDimension2 = -1;
    int CustomDimension3 = -1;

    bool operator==(const CRemoteConfigParamBase&) const = default;
};
