/*
 * Starts the Facebook SDK from Awake and again on each resume, both through StartFacebook. AppId
 * has to be read before Awake, which may hand it to the SDK at once.
 */
#include "services/analytics/CFacebookAnalyticsManager.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/sdk/analytics/FacebookApi.h"
#include "services/analytics/CAnalyticsCallGuard.h"

void CFacebookAnalyticsManager::ReadFields(platform::FieldReader& fields) {
    fields.Read("AppId", AppId);
}

void CFacebookAnalyticsManager::Awake() {
    if (!Instance.Get()) {
        Instance = platform::Ref<CFacebookAnalyticsManager>(this);
        StartFacebook();
    }
    GetSceneObject().SetDontDestroyOnLoad(true);
}

void CFacebookAnalyticsManager::OnApplicationPause(bool paused) {
    if (!paused) StartFacebook();
}

void CFacebookAnalyticsManager::StartFacebook() {
    CAnalyticsCallGuard::Run("CFacebookAnalyticsManager", "starting Facebook", [this] {
        platform::FacebookApi& sdk = platform::FacebookApi::Current();
        if (sdk.IsInitialized()) {
            sdk.ActivateApp();
            return;
        }
        // Activation is passed as the callback of Init; the callback captures nothing, so it does
        // not depend on this component still existing.
        sdk.Init(AppId, [] { platform::FacebookApi::Current().ActivateApp(); });
    });
}
