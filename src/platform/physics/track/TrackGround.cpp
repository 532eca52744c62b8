/*
 * Builds a ground surface from the track beside the component and lends it to the world's physics
 * while enabled. Awake fixes the width and base height in the surface, so fields and setters must
 * come before it. The component owns the surface and physics_ doubles as the installed flag, so
 * Remove has to run before the surface goes.
 */
#include "platform/physics/track/TrackGround.h"

#include <optional>
#include <string>

#include "platform/physics/PhysicsWorld.h"
#include "platform/render/track/TrackRoad.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"
#include "platform/spline/TrackSplineComponent.h"

namespace platform {

void TrackGround::ReadFields(FieldReader& fields) {
    // Absent, it stays "not given" (0), which the check would refuse.
    if (fields.Has("Width")) {
        fields.ReadChecked("Width", width_, [](float width) -> std::optional<std::string> {
            if (width > 0.0f) return std::nullopt;
            return std::string("must be greater than 0");
        });
    }
    fields.Read("BaseHeight", base_height_);
}

float TrackGround::WidthToUse() const {
    if (width_ > 0.0f) return width_;
    if (const TrackRoad* road = GetComponent<TrackRoad>()) return road->Style().Width;
    return DefaultWidth;
}

void TrackGround::Awake() {
    const TrackSplineComponent* track =
        TrackSplineComponent::BuiltBeside(*this, "TrackGround", "; the ground stays as it was");
    if (!track) return;
    surface_ = std::make_unique<TrackGroundSurface>(
        track->Spline(), TrackGroundSettings{WidthToUse(), base_height_});
}

void TrackGround::OnEnable() {
    // Without a built track there is nothing to install; a second enable must not install twice.
    if (!surface_ || physics_) return;
    physics_ = &GetWorld().Physics();
    physics_->InstallGround(*surface_);
}

void TrackGround::OnDisable() { Remove(); }

TrackGround::~TrackGround() { Remove(); }

void TrackGround::Remove() {
    // Lets the destructor follow OnDisable without removing the ground twice.
    if (!physics_) return;
    physics_->RemoveGround(*surface_);
    physics_ = nullptr;
}

}  // namespace platform
