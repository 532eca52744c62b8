#pragma once
// Anything the camera brain can make live: a single virtual camera, or a rig (clear shot) that
// picks one of its child virtual cameras. The brain follows the live camera with the highest
// priority; a rig's children are chosen by the rig, not by the brain.
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class ClearShotCamera;
class VirtualCamera;
class World;

class VirtualCameraBase : public Component {
public:
    int Priority() const { return priority_; }
    void SetPriority(int priority) { priority_ = priority; }

    // The virtual camera that drives the real camera when this one is live (null: none ready).
    virtual VirtualCamera* LiveCamera() = 0;

    // Among the enabled cameras of `world` that are not children of a rig: the highest priority,
    // and on a tie the one enabled most recently. Null when there is none.
    static VirtualCameraBase* HighestPriority(const World& world);

    void OnEnable() override;
    void OnDisable() override;
    void ReadFields(FieldReader& fields) override;

protected:
    // The nearest clear-shot rig above this camera's object; null when it stands alone.
    ClearShotCamera* RigAbove() const;

private:
    int priority_ = 10;
    std::uint64_t enable_order_ = 0;
};

}  // namespace platform
