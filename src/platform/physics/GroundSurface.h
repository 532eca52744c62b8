#pragma once
// What free bodies land on: the height and the slope of the ground under a point. The world's
// physics uses a horizontal plane unless a level installs a surface of its own (a track's road,
// see TrackGround); each corner of a body is tested against the ground under that corner.
#include "platform/core/Math.h"

namespace platform {

class GroundSurface;

// The ground under one point: its height at the point's x and z, and its unit normal there
// (pointing up, tilted with the slope).
struct GroundPoint {
    float Height = 0.0f;
    Vec3 Normal = WorldUp;
};

// What a surface found for a body's last query, so that the next one, a few centimetres on,
// starts from there instead of searching afresh. Only the surface that wrote it reads it; a
// fresh hint is always fine.
struct GroundHint {
    const GroundSurface* Owner = nullptr;
    float Along = 0.0f;  // the surface's own coordinate (a track ground: metres along the track)
};

class GroundSurface {
public:
    virtual ~GroundSurface() = default;
    // The ground under `point`: at its x and z (its height only helps a surface choose where to
    // start looking). Never fails: a point outside what a surface knows gets its base ground.
    virtual GroundPoint Under(const Vec3& point, GroundHint& hint) const = 0;
};

// A horizontal plane: the ground when no surface is installed.
class FlatGround final : public GroundSurface {
public:
    explicit FlatGround(float height = 0.0f) : height_(height) {}
    float Height() const { return height_; }
    void SetHeight(float height) { height_ = height; }
    GroundPoint Under(const Vec3&, GroundHint&) const override { return {height_, WorldUp}; }

private:
    float height_;
};

}  // namespace platform
