#include "platform/sdk/analytics/AdjustApi.h"

#include "platform/sdk/analytics/AdjustStandIn.h"

namespace platform {

namespace {

AdjustApi*& InstalledApi() {
    static AdjustApi* api = nullptr;
    return api;
}

}  // namespace

AdjustApi& AdjustApi::Current() {
    AdjustApi* api = InstalledApi();
    return api ? *api : AdjustStandIn::Shared();
}

void AdjustApi::Install(AdjustApi* api) { InstalledApi() = api; }

}  // namespace platform
