/*
 * Keeps one process-wide list of enabled cameras and picks the winner from it. Enabling stamps a
 * camera with a rising number and adds it to the list, and disabling takes it out. HighestPriority
 * then scans the list for one world, skipping cameras that belong to a rig.
 */
#include "platform/camera/VirtualCameraBase.h"

#include <algorithm>

#include "platform/camera/ClearShotCamera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"

namespace platform {

namespace {

// Enabled virtual cameras of every world; each one leaves the list when it is disabled.
std::vector<VirtualCameraBase*>& EnabledVirtualCameras() {
    static std::vector<VirtualCameraBase*> cameras;
    return cameras;
}

std::uint64_t NextEnableOrder() {
    static std::uint64_t order = 0;
    return ++order;
}

}  // namespace

void VirtualCameraBase::OnEnable() {
    enable_order_ = NextEnableOrder();
    EnabledVirtualCameras().push_back(this);
}

void VirtualCameraBase::OnDisable() { std::erase(EnabledVirtualCameras(), this); }

ClearShotCamera* VirtualCameraBase::RigAbove() const {
    // The search starts at the parent, so a rig on this very object is not taken for its own rig.
    const SceneObject* parent = GetSceneObject().Parent();
    return parent ? parent->GetComponentInParent<ClearShotCamera>() : nullptr;
}

VirtualCameraBase* VirtualCameraBase::HighestPriority(const World& world) {
    VirtualCameraBase* best = nullptr;
    for (VirtualCameraBase* c : EnabledVirtualCameras()) {
        if (&c->GetWorld() != &world || !c->IsActiveAndEnabled() || c->RigAbove()) continue;
        // Of two cameras at priority 10 with stamps 3 and 7, the second wins.
        if (!best || c->priority_ > best->priority_ ||
            (c->priority_ == best->priority_ && c->enable_order_ > best->enable_order_)) {
            best = c;
        }
    }
    return best;
}

void VirtualCameraBase::ReadFields(FieldReader& f) { f.Read("Priority", priority_); }

}  // namespace platform
