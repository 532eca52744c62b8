#pragma once
// A suitcase on the track. It lies free, rides in the runner's stack (where it is filled with
// items and collects for the runner), tumbles away when knocked off, rides a conveyor, and ends
// in the level-end tower. Its lid opens when it is picked up and closes when it is full or lost.
#include <vector>

#include "gameplay/ICollectableItem.h"
#include "gameplay/ICollector.h"
#include "gameplay/luggage/SLuggageOrderInfo.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class BoxCollider;
class RigidBody;
class SceneObject;
}  // namespace platform

class CPackableItem;
class CPlayer;

class CLuggage : public platform::Component, public ICollectableItem, public ICollector {
public:
    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(platform::Collider& other) override;

    bool GetIsCollectable() const override { return IsCollectable; }
    void Collect(platform::Collider& other) override;

    void OnPickUpByPlayer(const platform::Vec3& target_local_pos, CPlayer& player, int order_index);
    void OnPackItem(CPackableItem& packable_item);
    void PlayScaleUpCr();
    void OnDropByPlayer(const platform::Vec3& current_tangent);
    void OnEnterConveyner();

    platform::Vec3 GetPackPosition() const;
    const SLuggageOrderInfo& GetLuggageOrderInfo() const { return LuggageOrderInfo; }
    float GetLuggageDeepMeter() const { return LuggageDeepMeter; }
    float GetHeightMeter() const { return HeightMeter; }
    bool GetIsHaveOwner() const { return IsHaveOwner; }
    int GetPackedItemCount() const { return PackedItemCount; }
    int GetItemCapacity() const { return ItemCapacity; }
    bool GetIsClosed() const { return IsClosed; }
    const std::vector<platform::Ref<CPackableItem>>& GetPackedItems() const { return PackedItems; }
    platform::RigidBody* GetPhysicsBody() const;
    platform::BoxCollider* GetCollider() const;

    // The lid's rotations, and the collider's shape with the lid closed and open.
    static platform::Quat LidRotation(bool open);
    static constexpr float LidDurationSec = 0.25f;
    static constexpr float RecollectableDelaySec = 0.15f;
    static constexpr float ScalePulseSec = 0.15f;

private:
    void OpenCloseLid(bool open);
    platform::Routine OpenCloseLidCr(bool open);
    platform::Routine ScaleUpCr();
    platform::Routine SetCollectableAfterDelayCr();
    // Free, tumbling and conveyed suitcases leave once the first one reaches the level end.
    void CloseObjOnLevelEnd();
    // Throws the suitcase off the stack: mostly along the track, a little sideways, spinning.
    void ThrowAlong(const platform::Vec3& current_tangent);

    int ItemCapacity = 1;
    int PackedItemCount = 0;
    bool IsCollectable = true;
    bool IsHaveOwner = false;
    float LuggageDeepMeter = 1.0f;
    SLuggageOrderInfo LuggageOrderInfo;
    std::vector<platform::Ref<CPackableItem>> PackedItems;
    float HeightMeter = 0.5875f;
    platform::Ref<platform::RigidBody> Rigid;
    platform::Ref<platform::SceneObject> LuggageLid;
    platform::RoutineHandle LidOpenCloseCr;
    platform::RoutineHandle ScaleCr;
    platform::RoutineHandle SetCollecteableCr;
    platform::Ref<platform::BoxCollider> Collider;
    bool IsClosed = true;
    platform::Vec3 InitialScale{1.0f};
};
