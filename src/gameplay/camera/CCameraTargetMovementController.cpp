/*
 * Keeps a transform at a fixed offset from the runner and turned along the track. Awake saves the
 * tilt set in the level, Start subscribes to the level processor, and the start event captures the
 * runner, offset and spline that LateUpdate reads. Until then, or while one of them is missing,
 * LateUpdate leaves the transform alone.
 */
#include "gameplay/camera/CCameraTargetMovementController.h"

#include "app/game/CProductSpecificLevelProcessor.h"
#include "gameplay/runner/CPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/spline/TrackSplineComponent.h"

using platform::Vec3;

void CCameraTargetMovementController::Awake() {
    InitialRotationX = GetTransform().LocalEulerAngles().x;
}

void CCameraTargetMovementController::Start() {
    auto* processor = CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    if (!processor) return;
    // The listeners hold a Ref rather than `this`, so an event raised after this object is gone
    // finds null and does nothing.
    const platform::Ref<CCameraTargetMovementController> self(this);
    processor->AddListenerGameStartEvent([self] {
        if (auto* target = self.Get()) target->OnGameStart();
    });
    processor->AddListenerGameEndEvent([self] {
        if (auto* target = self.Get()) target->IsGameEnded = true;
    });
    processor->AddListenerToTowerFalledEvent([] {});
}

void CCameraTargetMovementController::OnGameStart() {
    IsGameStarted = true;
    const auto* processor = CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    const CPlayer* player = processor ? processor->Player.Get() : nullptr;
    if (!player) return;
    TargetTransform = &player->GetSceneObject();
    // Runner minus this object, hence the subtraction in LateUpdate: runner z 10 and own z 4 give
    // 6, so a runner at z 30 puts this object at z 24.
    InitialPositionOffset = player->GetTransform().Position() - GetTransform().Position();
    Spline = processor->Spline;
}

void CCameraTargetMovementController::LateUpdate() {
    if (!IsGameStarted) return;
    const platform::SceneObject* runner = TargetTransform.Get();
    const platform::TrackSplineComponent* spline = Spline.Get();
    if (!runner || !spline || !spline->IsInitialised()) return;
    const Vec3 runner_position = runner->GetTransform().Position();
    const platform::TrackSpline& track = spline->Spline();
    const float tf = track.NearestTf(runner_position);
    platform::Transform& transform = GetTransform();
    transform.SetPosition(runner_position - InitialPositionOffset);
    transform.LookAt(transform.Position() + track.TangentAtTf(tf), platform::WorldUp);
    // LookAt has also pitched the object along the slope; putting the saved x back keeps only the
    // turn.
    Vec3 euler = transform.LocalEulerAngles();
    euler.x = InitialRotationX;
    transform.SetLocalEulerAngles(euler);
}
