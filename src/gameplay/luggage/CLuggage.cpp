/*
 * Takes a suitcase through pick-up, filling, loss and the conveyor, with the runner it belongs to
 * recorded in LuggageOrderInfo. While it has an owner, trigger contacts are forwarded to that
 * runner, and items packed or lost are reported to it as changes of its total. Whatever the owner
 * must be told is told before the record is cleared, because the stack finds a suitcase by the
 * index kept there. The lid, the scale pulse and the re-collect delay run as separate routines,
 * each with its own handle, so that a restart replaces the running one.
 */
#include "gameplay/luggage/CLuggage.h"

#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/level/CProductSpecificItemTags.h"
#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CPoolUtil.h"
#include "gameplay/items/CPackableItem.h"
#include "gameplay/runner/CPlayer.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "services/haptics/CVibrationManager.h"
#include "services/sound/CProductSpecificSoundEffects.h"
#include "ui/anim/Easing.h"

using platform::Vec3;
using Tags = CProductSpecificItemTags;

namespace {

struct ColliderShape {
    Vec3 Center;
    Vec3 Size;
};
constexpr float ClosedLidXDeg = -90.0f;
constexpr float OpenLidXDeg = 45.0f;
const ColliderShape ClosedLidShape{{0.0f, 0.0f, 0.0f}, {0.5f, 0.22f, 0.85f}};
const ColliderShape OpenLidShape{{0.055f, -0.075f, 0.0f}, {0.6f, 0.22f, 0.85f}};

// The throw of a knocked-off suitcase.
constexpr float ThrowForwardMin = 20.0f;
constexpr float ThrowForwardMax = 30.0f;
constexpr float ThrowSideways = 1.75f;
constexpr float ThrowSpinMin = 25.0f;
constexpr float ThrowSpinMax = 40.0f;

// The scale pulse swells x and y by a quarter; z stays.
constexpr float ScalePulseGrowth = 1.25f;

void Retire(platform::SceneObject& object) {
    CPoolUtil::ReturnObject(CObjectPoolingSystem::Instance, &object);
}

}  // namespace

// The y and z angles are the same in both poses; the lid swings on x alone, from -90 degrees
// closed to 45 open.
platform::Quat CLuggage::LidRotation(bool open) {
    return platform::QuatFromEulerDeg(open ? OpenLidXDeg : ClosedLidXDeg, 90.0f, -90.0f);
}

// The model decides its size: the stack and the tower space suitcases by these.
void CLuggage::ReadFields(platform::FieldReader& fields) {
    fields.Read("ItemCapacity", ItemCapacity);
    fields.Read("LuggageDeepMeter", LuggageDeepMeter);
    fields.Read("HeightMeter", HeightMeter);
}

void CLuggage::Awake() {
    IsCollectable = true;
    IsHaveOwner = false;
    PackedItems.clear();
    LuggageOrderInfo = {0, {}, Vec3(0.0f)};
    Rigid = GetComponent<platform::RigidBody>();
    platform::Transform& transform = GetTransform();
    // A model without a lid is reported but still works: the lid reference stays null, and the lid
    // routine then changes only the closed state and the collider.
    if (transform.ChildCount() > 0 && transform.GetChild(0).ChildCount() > 1) {
        LuggageLid = &transform.GetChild(0).GetChild(1).GetSceneObject();
    } else {
        platform::Log::Error("Suitcase '" + Name() + "' has no lid (child 1 of its child 0)");
    }
    Collider = GetComponent<platform::BoxCollider>();
    IsClosed = true;
    if (platform::BoxCollider* box = Collider.Get()) {
        box->SetShape(ClosedLidShape.Center, ClosedLidShape.Size);
    }
    // The resting scale that each pulse starts from and returns to, so it has to be read before a
    // pulse can alter the transform.
    InitialScale = transform.LocalScale();
}

void CLuggage::Start() {
    auto* processor = CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    if (!processor) return;
    // The listener holds a Ref and tests it when the event comes, because the suitcase may be gone
    // by then.
    const platform::Ref<CLuggage> self(this);
    processor->AddListener2OnLuggageFirstTouchFinish([self] {
        if (CLuggage* luggage = self.Get()) luggage->CloseObjOnLevelEnd();
    });
}

void CLuggage::CloseObjOnLevelEnd() {
    // Stacked suitcases are spared because their owner is still set; a drop or a conveyor entry
    // has cleared it, and a free suitcase never had one.
    if (!LuggageOrderInfo.LuggageOwner) Retire(GetSceneObject());
}

// Only a suitcase in a stack reacts. A collectable is tested for first, so an object that is both
// collectable and tagged as an obstacle is collected and does not knock the suitcase off.
void CLuggage::OnTriggerEnter(platform::Collider& other) {
    if (!IsHaveOwner) return;
    CPlayer* owner = LuggageOrderInfo.LuggageOwner.Get();
    if (!owner) return;
    if (other.GetSceneObject().GetComponent<ICollectableItem>()) {
        owner->Collect(other);
    } else if (other.CompareTag(Tags::Obstacle)) {
        owner->DropLuggage(*this);
    }
}

void CLuggage::Collect(platform::Collider& other) {
    if (CPlayer* owner = LuggageOrderInfo.LuggageOwner.Get()) owner->Collect(other);
}

// Expects a target in the runner's frame and the suitcase's zero-based place in the stack. The
// body is made kinematic, so that the stack's motion code and not the physics moves it; ThrowAlong
// undoes this on a drop.
void CLuggage::OnPickUpByPlayer(const Vec3& target_local_pos, CPlayer& player, int order_index) {
    IsCollectable = false;
    IsHaveOwner = true;
    // Placed at that point of the runner's frame, but not left as the runner's child.
    platform::Transform& transform = GetTransform();
    transform.SetParent(&player.GetTransform(), true);
    transform.SetLocalPosition(target_local_pos);
    transform.SetParent(nullptr, true);
    PlayScaleUpCr();
    LuggageOrderInfo = {order_index, platform::Ref<CPlayer>(&player), target_local_pos};
    transform.SetRotation(platform::IdentityQuat());
    if (platform::RigidBody* body = Rigid.Get()) body->SetKinematic(true);
    OpenCloseLid(true);
}

// With a capacity of 3, the first two items leave the lid open, the third closes it, and a fourth
// returns at once without touching the list or the runner's total.
void CLuggage::OnPackItem(CPackableItem& packable_item) {
    if (PackedItemCount >= ItemCapacity) return;  // full: the item still flies in, uncounted
    PackedItems.emplace_back(&packable_item);
    ++PackedItemCount;
    if (CPlayer* owner = LuggageOrderInfo.LuggageOwner.Get())
        owner->AddTotalCollectedPackedItemCount(1);
    if (PackedItemCount >= ItemCapacity) OpenCloseLid(false);
}

// Undoes a pick-up. The owner is told of the loss while both the owner reference and the count are
// intact: a suitcase holding 3 items reports -3, and only then are the list, the count and the
// order record reset.
void CLuggage::OnDropByPlayer(const Vec3& current_tangent) {
    // A delay left from an earlier drop is stopped first, otherwise it could end early and make
    // the suitcase collectable before this drop's own delay is over.
    StopRoutine(SetCollecteableCr);
    SetCollecteableCr = StartRoutine(SetCollectableAfterDelayCr());
    IsHaveOwner = false;
    if (CPlayer* owner = LuggageOrderInfo.LuggageOwner.Get()) {
        // Raised even for an empty suitcase, as a change of 0.
        owner->AddTotalCollectedPackedItemCount(-PackedItemCount);
    }
    PackedItems.clear();
    PackedItemCount = 0;
    LuggageOrderInfo = {};
    ThrowAlong(current_tangent);
    OpenCloseLid(false);
}

void CLuggage::ThrowAlong(const Vec3& current_tangent) {
    platform::RigidBody* body = Rigid.Get();
    if (!body) return;
    // The body has to leave its kinematic state before the velocities are set, since a kinematic
    // body is not driven by them.
    body->SetKinematic(false);
    platform::Random& random = Rng();
    // Horizontal and square to the track: for a tangent along +z this is +x, so the throw gets 20
    // to 30 along z and at most 1.75 to either side in x.
    const Vec3 side = glm::cross(platform::WorldUp, current_tangent);
    const float forward = random.Range(ThrowForwardMin, ThrowForwardMax);
    const float sideways = random.Range(-ThrowSideways, ThrowSideways);
    body->SetVelocity(side * sideways + current_tangent * forward);
    const Vec3 spin_axis = random.InsideUnitSphere();
    body->SetAngularVelocity(spin_axis * random.Range(ThrowSpinMin, ThrowSpinMax));
}

// The owner flag makes a second call do nothing. Unlike a drop, this keeps the packed items and
// their count, starts no re-collect delay, and leaves the body kinematic so it is not thrown.
void CLuggage::OnEnterConveyner() {
    if (!IsHaveOwner) return;
    IsCollectable = false;
    IsHaveOwner = false;
    // The stack hands it off while its order record still says where it was.
    if (CPlayer* owner = LuggageOrderInfo.LuggageOwner.Get()) owner->DropLuggages2Conveyner(*this);
    LuggageOrderInfo = {};
    platform::Transform& transform = GetTransform();
    transform.SetParent(nullptr, true);
    transform.SetRotation(platform::IdentityQuat());
    if (platform::RigidBody* body = Rigid.Get()) body->SetKinematic(true);
    OpenCloseLid(false);
    CVibrationManager::HapticOfInstance(EHapticTypes::LightImpact);
    CProductSpecificSoundEffects::PlayOfInstance(EGameSound::ConveyorDrop);
}

Vec3 CLuggage::GetPackPosition() const { return GetTransform().Position(); }

platform::RigidBody* CLuggage::GetPhysicsBody() const { return Rigid.Get(); }
platform::BoxCollider* CLuggage::GetCollider() const { return Collider.Get(); }

// ---- routines ------------------------------------------------------------------------------

void CLuggage::OpenCloseLid(bool open) {
    // Stopping the old move keeps two routines from writing the lid's rotation in turn, as when a
    // suitcase is filled within 0.25 s of its pick-up.
    StopRoutine(LidOpenCloseCr);
    LidOpenCloseCr = StartRoutine(OpenCloseLidCr(open));
}

// Opens or closes the lid in 0.25 s; the collider takes the new shape only at the end.
platform::Routine CLuggage::OpenCloseLidCr(bool open) {
    platform::SceneObject* lid = LuggageLid.Get();
    const platform::Quat goal = LidRotation(open);
    // Starts from the lid's present rotation, not from the opposite pose, so a move that was cut
    // short carries on without a jump.
    const platform::Quat start = lid ? lid->GetTransform().LocalRotation() : goal;
    for (float t = 0.0f; t < LidDurationSec;) {
        co_await platform::EndOfFrame();
        t += Time().DeltaTime();
        // Looked up again after each wait, because the lid may have gone while the routine was
        // suspended.
        if ((lid = LuggageLid.Get())) {
            lid->GetTransform().SetLocalRotation(
                platform::Blend(start, goal, platform::Clamp01(t / LidDurationSec)));
        }
    }
    // Changed only now, so GetIsClosed gives the old state during the whole move, and keeps giving
    // it if the move is stopped before its end.
    IsClosed = !open;
    if ((lid = LuggageLid.Get())) lid->GetTransform().SetLocalRotation(goal);
    const ColliderShape& shape = open ? OpenLidShape : ClosedLidShape;
    if (platform::BoxCollider* box = Collider.Get()) box->SetShape(shape.Center, shape.Size);
}

void CLuggage::PlayScaleUpCr() {
    StopRoutine(ScaleCr);
    // A pulse cut short leaves the scale somewhere in between; going back to the resting scale
    // first lets quick repeats start alike.
    GetTransform().SetLocalScale(InitialScale);
    ScaleCr = StartRoutine(ScaleUpCr());
}

// Swells x and y with an elastic overshoot in the first half, settles back in the second.
platform::Routine CLuggage::ScaleUpCr() {
    constexpr float HalfSec = ScalePulseSec / 2.0f;
    // A resting scale of (1, 1, 1) peaks at (1.25, 1.25, 1).
    const Vec3 peak(InitialScale.x * ScalePulseGrowth, InitialScale.y * ScalePulseGrowth,
                    InitialScale.z);
    platform::Transform& transform = GetTransform();
    float t = 0.0f;
    float up = 0.0f;
    while (t < ScalePulseSec) {
        t += Time().DeltaTime();
        if (t < HalfSec) {
            transform.SetLocalScale(
                platform::Lerp(InitialScale, peak, Easing::ElasticOutBig(t / HalfSec)));
            up = t;
        } else {
            // The way back is timed from the last frame of the swelling half, kept in `up`. With
            // 0.02 s frames that is 0.06, so at 0.08 the progress passed to the easing is 0.02 /
            // 0.075, about 0.27. The clamp keeps the eased share within 0 to 1, so the overshoot
            // does not shrink the suitcase below its resting size.
            const float back = platform::Clamp01(Easing::ElasticOutBig((t - up) / HalfSec));
            transform.SetLocalScale(platform::Lerp(peak, InitialScale, back));
        }
        co_await platform::NextFrame();
    }
    // The last step may stop short of the full way back, so the exact scale is restored here.
    transform.SetLocalScale(InitialScale);
}

platform::Routine CLuggage::SetCollectableAfterDelayCr() {
    // Frame time accumulated frame by frame, tested as each frame's step begins.
    for (float t = 0.0f; t < RecollectableDelaySec; t += Time().DeltaTime()) {
        co_await platform::NextFrame();
    }
    IsCollectable = true;
}
