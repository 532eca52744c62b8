#include "platform/sdk/analytics/FacebookApi.h"

#include "platform/sdk/analytics/FacebookStandIn.h"

namespace platform {

namespace {

FacebookApi*& InstalledApi() {
    static FacebookApi* api = nullptr;
    return api;
}

}  // namespace

FacebookApi& FacebookApi::Current() {
    FacebookApi* api = InstalledApi();
    return api ? *api : FacebookStandIn::Shared();
}

void FacebookApi::Install(FacebookApi* api) { InstalledApi() = api; }

}  // namespace platform
