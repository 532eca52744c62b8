#pragma once
// Describes one kind of item for the level content: its model template, kind, collider and where
// it spawns. The run does not read it; level set-up does.
#include "gameplay/items/EPackableItemType.h"
#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace platform {
class SceneObject;
}

class CPackableItemData {
public:
    platform::Ref<platform::SceneObject> Model;
    EPackableItemType ItemType = EPackableItemType::ChristmasPresent;
    bool IsHaveDifferentColliderSize = false;
    platform::Vec3 TargetColliderSize{0.0f};
    platform::Vec3 SpawnPos{0.0f};

    platform::Vec3 GetColliderDefaultSize() const { return ColliderDefaultSize; }

private:
    platform::Vec3 ColliderDefaultSize{0.3f, 1.0f, 0.35f};
};
