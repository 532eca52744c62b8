#include "platform/sdk/analytics/GameAnalyticsApi.h"

#include "platform/sdk/analytics/GameAnalyticsStandIn.h"

namespace platform {

namespace {

GameAnalyticsApi*& InstalledApi() {
    static GameAnalyticsApi* api = nullptr;
    return api;
}

}  // namespace

GameAnalyticsApi& GameAnalyticsApi::Current() {
    GameAnalyticsApi* api = InstalledApi();
    return api ? *api : GameAnalyticsStandIn::Shared();
}

void GameAnalyticsApi::Install(GameAnalyticsApi* api) { InstalledApi() = api; }

}  // namespace platform
