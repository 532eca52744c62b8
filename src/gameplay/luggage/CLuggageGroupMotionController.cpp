/*
 * Moves the stacked suitcases by writing their transforms directly, in two separate parts:
 * FixedUpdate changes only the sideways component and LateUpdate only adds travel along the
 * tangent. Both use the tangent and speed last set from outside, and both stand still until the
 * game-start event has come and again after the game-end event.
 */
#include "gameplay/luggage/CLuggageGroupMotionController.h"

#include "app/game/CProductSpecificLevelProcessor.h"
#include "gameplay/luggage/CLuggage.h"
#include "gameplay/luggage/CLuggageManager.h"
#include "gameplay/runner/CPlayer.h"
#include "platform/core/Clock.h"
#include "platform/scene/SceneObject.h"

using platform::Vec3;

void CLuggageGroupMotionController::Awake() {
    Owner = GetComponent<CPlayer>();
    auto* processor = CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    if (!processor) return;
    const platform::Ref<CLuggageGroupMotionController> self(this);
    processor->AddListenerGameStartEvent([self] {
        if (auto* motion = self.Get()) motion->IsGameStarted = true;
    });
    processor->AddListenerGameEndEvent([self] {
        if (auto* motion = self.Get()) motion->IsGameEnded = true;
    });
}

// Each suitcase closes a share of its sideways gap to the one before it: with a 0.02 s step and
// 0.035 s, 4/7 of it per step.
void CLuggageGroupMotionController::FixedUpdate() {
    if (!IsMoving()) return;
    const Vec3 side = glm::cross(platform::WorldUp, CurrentSplineTangent);
    const float step = Time().DeltaTime();
    float reference = glm::dot(side, GetTransform().Position());
    // The list must run from the runner outward, since each suitcase follows the one handled just
    // before it. An empty reference is skipped, and the next suitcase then follows the last live
    // one.
    for (const auto& ref : LuggageManager->GetCollectedLuggages()) {
        CLuggage* luggage = ref.Get();
        if (!luggage) continue;
        platform::Transform& transform = luggage->GetTransform();
        const Vec3 position = transform.Position();
        const float own = glm::dot(side, position);
        transform.SetPosition(position +
                              side * (reference - own) / EveryLuggageArriveTimeSec * step);
        // Measured after the move: with the runner at 0 and the first suitcase at 0.7, a 0.02 s
        // step brings it to 0.3, and the second one heads for 0.3, not for 0.
        reference = glm::dot(side, transform.Position());
    }
}

void CLuggageGroupMotionController::LateUpdate() {
    if (!IsMoving()) return;
    const Vec3 forward = CurrentSplineTangent * ForwardSpeedMeterSec * Time().DeltaTime();
    for (const auto& ref : LuggageManager->GetCollectedLuggages()) {
        if (CLuggage* luggage = ref.Get()) luggage->GetTransform().Translate(forward);
    }
}
