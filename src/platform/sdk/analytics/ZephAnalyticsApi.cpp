/*
 * Holds one process-wide pointer that it does not own, so an installed object must stay alive
 * until another, or null, is installed.
 */
#include "platform/sdk/analytics/ZephAnalyticsApi.h"

#include "platform/sdk/analytics/ZephAnalyticsStandIn.h"

namespace platform {

namespace {

ZephAnalyticsApi*& InstalledApi() {
    static ZephAnalyticsApi* api = nullptr;
    return api;
}

}  // namespace

ZephAnalyticsApi& ZephAnalyticsApi::Current() {
    ZephAnalyticsApi* api = InstalledApi();
    return api ? *api : ZephAnalyticsStandIn::Shared();
}

void ZephAnalyticsApi::Install(ZephAnalyticsApi* api) { InstalledApi() = api; }

}  // namespace platform
