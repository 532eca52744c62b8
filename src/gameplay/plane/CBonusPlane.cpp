/*
 * Tells which multiplier zone of the deck a point lies in, and later flies the plane away. Awake
 * collects the zone boundaries and the renderers; Start hooks ExecuteFly to the level processor's
 * tower event. ExecuteFly repaints the open side and starts the lid routine, whose end sets
 * IsReadyToFly; from then on Update moves the plane every frame. The boundaries hang below the
 * plane and are read at their current world z, so zone answers shift once it moves.
 */
#include "gameplay/plane/CBonusPlane.h"

#include "app/game/CProductSpecificLevelProcessor.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "services/sound/CProductSpecificSoundEffects.h"

using platform::Quat;
using platform::Vec3;

namespace {

constexpr float LeftLidTurnDeg = 135.0f;
constexpr float RightLidTurnDeg = -135.0f;
constexpr float TailHeadTurnDeg = 180.0f;

// Null for an unassigned part as well as for one without a renderer; ExecuteFly tests for it
// before painting.
platform::MeshRenderer* RendererOf(const platform::Ref<platform::SceneObject>& part) {
    const platform::SceneObject* object = part.Get();
    return object ? object->GetComponent<platform::MeshRenderer>() : nullptr;
}

}  // namespace

void CBonusPlane::ReadFields(platform::FieldReader& fields) {
    fields.Read("PlaneLidLeft", PlaneLidLeft);
    fields.Read("PlaneLidRight", PlaneLidRight);
    fields.Read("PlaneTail", PlaneTail);
    fields.Read("PlaneTailHead", PlaneTailHead);
    fields.Read("LeftWall", LeftWall);
    fields.Read("LeftWing", LeftWing);
    fields.ReadRecord("PlaneYPos",
                      [this](platform::FieldReader& curve) { PlaneYPos.ReadFields(curve); });
}

void CBonusPlane::Awake() {
    Instance = platform::Ref<CBonusPlane>(this);
    MultiplierTransformList.clear();
    const platform::Transform& transform = GetTransform();
    // Boundaries keep their child order and are not sorted, so the scene must list them by rising
    // z: a pair in falling order encloses no point.
    if (transform.ChildCount() > 0) {
        for (platform::Transform* boundary : transform.GetChild(0).Children()) {
            MultiplierTransformList.emplace_back(boundary);
        }
    }
    // Only reported: with fewer than two boundaries there is no zone, and the zone queries fall
    // back to the first factor and false.
    if (MultiplierTransformList.size() < 2) {
        platform::Log::Error("CBonusPlane '" + Name() +
                             "': its first child needs at least two zone boundaries as children");
    }
    LeftWallRenderer = RendererOf(LeftWall);
    LeftWingRenderer = RendererOf(LeftWing);
    if (const auto* own = GetComponent<platform::MeshRenderer>()) PlaneMat = own->SharedMaterial();
}

void CBonusPlane::Start() {
    auto* processor = CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    if (!processor) return;
    const platform::Ref<CBonusPlane> self(this);
    processor->AddListenerToTowerFalledEvent([self] {
        if (CBonusPlane* plane = self.Get()) plane->ExecuteFly();
    });
}

// ---- zones -------------------------------------------------------------------------------------

float CBonusPlane::BoundaryZ(std::size_t index) const {
    // The index is not checked, so callers keep it below the list size. A boundary that is gone
    // counts as z 0.
    const platform::Transform* boundary = MultiplierTransformList[index].Get();
    return boundary ? boundary->Position().z : 0.0f;
}

float CBonusPlane::GetMultiplierFactor(const Vec3& point) const {
    // Written as i + 1 < size because size - 1 would wrap around on an empty list.
    for (std::size_t i = 0; i + 1 < MultiplierTransformList.size(); ++i) {
        // Zones include their start and exclude their end, so neighbours never share a point. With
        // boundaries at 10, 20, 30 and 40, z = 30 falls in zone 2 and yields about 1.2 + 0.2 * 2 =
        // 1.6.
        if (BoundaryZ(i) <= point.z && point.z < BoundaryZ(i + 1)) {
            // In single precision, as the reward counts it: zone 1 is a hair above 1.4.
            return FirstZoneFactor + ZoneFactorStep * static_cast<float>(i);
        }
    }
    return FirstZoneFactor;
}

bool CBonusPlane::GetIsOnLastMultiplierPoint(const Vec3& point) const {
    const std::size_t n = MultiplierTransformList.size();
    // Keeps the unsigned n - 2 below from wrapping around.
    if (n < 2) return false;
    return BoundaryZ(n - 2) <= point.z && point.z < BoundaryZ(n - 1);
}

// ---- take-off ----------------------------------------------------------------------------------

void CBonusPlane::ExecuteFly() {
    StartRoutine(CloseLidsCr());
    // The cut-away side that showed the deck closes with the plane's own paint.
    if (PlaneMat) {
        if (platform::MeshRenderer* wall = LeftWallRenderer.Get())
            wall->SetSharedMaterial(PlaneMat);
        if (platform::MeshRenderer* wing = LeftWingRenderer.Get())
            wing->SetSharedMaterial(PlaneMat);
    }
    if (platform::SceneObject* lid = PlaneLidLeft.Get()) lid->SetActive(true);
}

platform::Routine CBonusPlane::CloseLidsCr() {
    struct Turn {
        platform::Ref<platform::SceneObject> Part;
        Quat Start;
        Quat Goal;
    };
    std::vector<Turn> turns;
    const auto add = [&turns](const platform::Ref<platform::SceneObject>& part, float deg,
                              const Vec3& axis) {
        if (const platform::SceneObject* object = part.Get()) {
            const Quat start = object->GetTransform().LocalRotation();
            // Multiplying the turn on the right applies it about the part's own axis, whatever
            // rotation the part starts with.
            turns.push_back({part, start, start * glm::angleAxis(glm::radians(deg), axis)});
        }
    };
    // The two lids swing in opposite directions about their up axes, while the tail head turns
    // half a circle about its right axis.
    add(PlaneLidLeft, LeftLidTurnDeg, platform::WorldUp);
    add(PlaneLidRight, RightLidTurnDeg, platform::WorldUp);
    add(PlaneTailHead, TailHeadTurnDeg, platform::WorldRight);
    for (float t = 0.0f; t < LidsCloseSec;) {
        t += Time().DeltaTime();
        for (const Turn& turn : turns) {
            // Looked up again each frame, since a part may disappear while the routine waits.
            if (platform::SceneObject* object = turn.Part.Get()) {
                object->GetTransform().SetLocalRotation(
                    platform::Blend(turn.Start, turn.Goal, t / LidsCloseSec));
            }
        }
        co_await platform::NextFrame();
    }
    // The last step usually overshoots LidsCloseSec, so the exact goals are set here.
    for (const Turn& turn : turns) {
        if (platform::SceneObject* object = turn.Part.Get()) {
            object->GetTransform().SetLocalRotation(turn.Goal);
        }
    }
    // Releases Update, which has done nothing until now; set any earlier, the plane would leave
    // with its lids still turning.
    IsReadyToFly = true;
}

void CBonusPlane::Update() {
    if (!IsReadyToFly) return;
    // Runs once, on the first flying frame, so the sound does not restart on every update.
    if (!IsTailOpened) {
        IsTailOpened = true;
        CProductSpecificSoundEffects::PlayOfInstance(EGameSound::PlaneTakeOff);
        if (platform::SceneObject* tail = PlaneTail.Get()) tail->SetActive(true);
    }
    Fly();
}

// Climbs along the height curve; the level may end once the flying time has passed, and the
// plane flies on.
void CBonusPlane::Fly() {
    const float dt = Time().DeltaTime();
    // Read before the time advances, so the first step uses the curve at 0. With a factor of 1 and
    // a 0.02 s frame the plane moves 0.8 m forward and 0.1 m up.
    const float g = PlaneYPos.Evaluate(PassTimeAfterStartSec / FlyingTimeSec);
    GetTransform().Translate(dt * (platform::WorldForward * ForwardSpeedMeterSec +
                                   platform::WorldUp * g * ClimbSpeedMeterSec));
    PassTimeAfterStartSec += dt;
    // Holds on every frame after the flying time, so the processor is told repeatedly and must
    // accept repeats.
    if (PassTimeAfterStartSec > FlyingTimeSec) {
        if (auto* processor =
                CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get()) {
            processor->SetIsPlaneFlied(true);
        }
    }
}
