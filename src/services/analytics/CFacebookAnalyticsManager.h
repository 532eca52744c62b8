#pragma once
// Starts the Facebook SDK once for the whole run: the first instance initialises it (or, when it
// is initialised already, reports the app's activation at once) and keeps its object across
// scene loads; a resume from a pause starts it the same way again.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CFacebookAnalyticsManager : public platform::Component {
public:
    static inline platform::Ref<CFacebookAnalyticsManager> Instance;

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    // The application's pause and resume; the SDK is started again on the resume.
    void OnApplicationPause(bool paused);

    // Per scene: the app id the SDK is initialised with (never logged).
    std::string AppId;

private:
    void StartFacebook();
};
