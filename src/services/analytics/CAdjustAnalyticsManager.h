#pragma once
// Starts the Adjust SDK before the first frame: a production configuration with the scene's
// Android app token, info logging and sending in the background, on a new "Adjust" object that
// carries the SDK's component. The first instance keeps its object across scene loads.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CAdjustAnalyticsManager : public platform::Component {
public:
    static inline platform::Ref<CAdjustAnalyticsManager> Instance;

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;

    // Per scene; only the Android token is used. Never logged.
    std::string AndroidAppToken;
    std::string IOSAppToken;
};
