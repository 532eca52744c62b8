/*
 * Brings Adjust up in two steps: Awake claims the shared instance and marks the object to outlive
 * scene loads, then Start fills the configuration, creates the SDK's object and passes the
 * configuration on through the call guard.
 */
#include "services/analytics/CAdjustAnalyticsManager.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/sdk/analytics/AdjustApi.h"
#include "platform/sdk/analytics/AdjustSdkComponent.h"
#include "services/analytics/CAnalyticsCallGuard.h"

void CAdjustAnalyticsManager::ReadFields(platform::FieldReader& fields) {
    fields.Read("AndroidAppToken", AndroidAppToken);
    fields.Read("IOSAppToken", IOSAppToken);
}

void CAdjustAnalyticsManager::Awake() {
    // An instance that is still alive keeps the slot; it is taken only when empty.
    if (!Instance.Get()) Instance = platform::Ref<CAdjustAnalyticsManager>(this);
    GetSceneObject().SetDontDestroyOnLoad(true);
}

void CAdjustAnalyticsManager::Start() {
    platform::AdjustConfig config;
    config.AppToken = AndroidAppToken;
    config.Environment = platform::AdjustConfig::EnvironmentProduction;
    config.AllowSuppressLogLevel = true;
    config.LogLevel = platform::AdjustLogLevel::Info;
    config.SendInBackground = true;
    platform::SceneObject& adjust = GetWorld().CreateObject("Adjust");
    adjust.AddComponent<platform::AdjustSdkComponent>();
    // The lambda can hold config by reference because Run calls it before returning.
    CAnalyticsCallGuard::Run("CAdjustAnalyticsManager", "starting Adjust",
                             [&config] { platform::AdjustApi::Current().Start(config); });
}
