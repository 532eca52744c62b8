#pragma once
// Makes its object's track the ground that free bodies land on: the road's surface within its
// width of the track, a base plane around it (TrackGroundSurface). Listed after the
// TrackSplineComponent, it takes the track as it is when the object wakes, and is the world's
// physics ground while it is enabled; the ground goes back to what it was when it is disabled
// or destroyed (with its level, at a scene load).
//
// Fields: "Width" (metres; by default the Width of the TrackRoad beside it, else 6) and
// "BaseHeight" (metres, the plane around the road; default 0).
#include <memory>

#include "platform/physics/track/TrackGroundSurface.h"
#include "platform/scene/Component.h"

namespace platform {

class PhysicsWorld;

class TrackGround final : public Component {
public:
    static constexpr float DefaultWidth = 6.0f;

    void ReadFields(FieldReader& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    ~TrackGround() override;

    // Before waking, what content gave; the road's width when it did not give one.
    void SetWidth(float width) { width_ = width; }
    void SetBaseHeight(float height) { base_height_ = height; }

    // Null until the object wakes beside a built track.
    const TrackGroundSurface* Surface() const { return surface_.get(); }
    bool IsInstalled() const { return physics_ != nullptr; }

private:
    float WidthToUse() const;
    void Remove();

    float width_ = 0.0f;  // 0 until given
    float base_height_ = 0.0f;
    std::unique_ptr<TrackGroundSurface> surface_;
    PhysicsWorld* physics_ = nullptr;  // the physics it is installed in
};

}  // namespace platform
