#pragma once
// A camera rig that holds child virtual cameras and makes one of them live: the enabled child
// with the highest priority (the first in hierarchy order on a tie). Its Follow and LookAt are
// the defaults of children that have none of their own. Switching between children cuts.
#include <vector>

#include "platform/camera/VirtualCameraBase.h"
#include "platform/scene/Ref.h"

namespace platform {

class Transform;

class ClearShotCamera : public VirtualCameraBase {
public:
    Ref<Transform> Follow() const { return follow_; }
    Ref<Transform> LookAt() const { return look_at_; }
    void SetFollow(Transform* target) { follow_ = target; }
    void SetLookAt(Transform* target) { look_at_ = target; }

    VirtualCamera* LiveCamera() override;
    // Every virtual camera below the rig, active or not, in hierarchy order.
    std::vector<VirtualCamera*> ChildCameras() const;

    void ReadFields(FieldReader& fields) override;

private:
    Ref<Transform> follow_;
    Ref<Transform> look_at_;
};

}  // namespace platform
