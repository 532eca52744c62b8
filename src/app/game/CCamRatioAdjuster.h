#pragma once
// Fits a virtual camera's field of view to the shape of the screen, so that a level framed for
// 1080 x 1920 shows the same width on taller or wider phones.
#include <optional>
#include <vector>

#include "app/game/COverridedAspectRatioEntity.h"
#include "app/game/ECamAdjusterMode.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class FieldReader;
class VirtualCamera;
}  // namespace platform

class CCamRatioAdjuster : public platform::Component {
public:
    static inline platform::Ref<CCamRatioAdjuster> Instance;

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;

    void AdjustCamRatio(platform::VirtualCamera* cam);

    bool EnableAdjuster = true;
    ECamAdjusterMode CamAdjusterMode = ECamAdjusterMode::WidthAndHeightRef;  // per scene
    int DefaultScreenHeight = 1920;
    int DefaultScreenWidth = 1080;
    float DefaultCamFOW = 60.0f;
    float DefaultCamSize = 10.0f;
    std::vector<COverridedAspectRatioEntity> OverridedAspectRatioEntities;  // per scene

private:
    // The first entry whose limits hold `aspect` (height / width), or null.
    const COverridedAspectRatioEntity* FindOverride(float aspect) const;
    // The field of view the mode gives for a screen of `aspect` (height / width) and a non-zero
    // `screen_width`; none when the mode leaves the lens alone.
    std::optional<float> FieldOfViewForMode(float aspect, int screen_width) const;
};
