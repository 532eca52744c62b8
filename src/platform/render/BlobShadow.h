#pragma once
// A soft dark spot on the ground under the object, which tells the eye where a moving thing
// (the runner, a flying suitcase) is above the track.
#include "platform/scene/Component.h"

namespace platform {

class BlobShadow : public Component {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = radius; }
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }

    void OnEnable() override;
    void OnDisable() override;
    // Fields: "Radius", "Opacity".
    void ReadFields(FieldReader& fields) override;

private:
    float radius_ = 0.5f;
    float opacity_ = 0.35f;
};

}  // namespace platform
