/*
 * Picks the live child of a rig by a depth-first walk below the rig's own object. The walk is done
 * anew on each request, so a changed priority or activation counts from the next one.
 */
#include "platform/camera/ClearShotCamera.h"

#include "platform/camera/VirtualCamera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"

namespace platform {

namespace {

// Walks the subtree without allocating (the brain asks every frame).
void BestBelow(const SceneObject& object, VirtualCamera*& best) {
    for (Transform* child : object.GetTransform().Children()) {
        const SceneObject& o = child->GetSceneObject();
        // An inactive object makes its whole subtree inactive, so the walk needn't go further
        // down.
        if (!o.ActiveSelf()) continue;
        // A later camera must beat the best, not equal it: of priorities 10, 20 and 20, the first
        // 20 stays.
        if (VirtualCamera* c = o.GetComponent<VirtualCamera>();
            c && c->IsActiveAndEnabled() && (!best || c->Priority() > best->Priority())) {
            best = c;
        }
        BestBelow(o, best);
    }
}

}  // namespace

VirtualCamera* ClearShotCamera::LiveCamera() {
    VirtualCamera* best = nullptr;
    BestBelow(GetSceneObject(), best);
    return best;
}

std::vector<VirtualCamera*> ClearShotCamera::ChildCameras() const {
    std::vector<VirtualCamera*> out;
    for (VirtualCamera* c : GetSceneObject().GetComponentsInChildren<VirtualCamera>(true)) {
        if (&c->GetSceneObject() != &GetSceneObject()) out.push_back(c);
    }
    return out;
}

void ClearShotCamera::ReadFields(FieldReader& f) {
    VirtualCameraBase::ReadFields(f);
    f.Read("Follow", follow_);
    f.Read("LookAt", look_at_);
}

}  // namespace platform
