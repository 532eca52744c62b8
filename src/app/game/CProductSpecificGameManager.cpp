#include "app/game/CProductSpecificGameManager.h"

#include <cmath>

#include "platform/camera/FollowBody.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/Clock.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"
#include "ui/CGameplayUIBase.h"
#include "ui/CProductSpecificGamePlayUI.h"

using platform::Quat;
using platform::Vec3;

namespace {

// Spherical blend of two vectors: the direction turns along the great circle, the length moves
// linearly; t clamped to [0, 1]. Ends exactly on `b`.
Vec3 SlerpVector(const Vec3& a, const Vec3& b, float t) {
    t = platform::Clamp01(t);
    if (t >= 1.0f) return b;
    const float len_a = glm::length(a);
    const float len_b = glm::length(b);
    if (len_a < 1e-6f || len_b < 1e-6f) return platform::Lerp(a, b, t);
    const Vec3 dir_a = a / len_a;
    const Vec3 dir_b = b / len_b;
    const float cos_angle = std::clamp(glm::dot(dir_a, dir_b), -1.0f, 1.0f);
    const float angle = std::acos(cos_angle);
    const float length = platform::Lerp(len_a, len_b, t);
    if (angle < 1e-5f) return glm::normalize(platform::Lerp(dir_a, dir_b, t)) * length;
    Vec3 axis = glm::cross(dir_a, dir_b);
    if (glm::length(axis) < 1e-6f) {
        // Opposite directions: any axis across them will do; prefer turning about world up.
        axis = glm::cross(dir_a, platform::WorldUp);
        if (glm::length(axis) < 1e-6f) axis = glm::cross(dir_a, platform::WorldRight);
    }
    const Quat turn = glm::angleAxis(angle * t, glm::normalize(axis));
    return (turn * dir_a) * length;
}

// Normalised linear blend of two rotations along the shorter way; t clamped to [0, 1]. Ends
// exactly on `b`.
Quat NlerpRotation(const Quat& a, Quat b, float t) {
    t = platform::Clamp01(t);
    if (t >= 1.0f) return b;
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(Quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
                               a.z + (b.z - a.z) * t));
}

constexpr float CountDownStepSec = 0.75f;
constexpr float CountDownEndSec = 1.0f;

}  // namespace

void CProductSpecificGameManager::ReadFields(platform::FieldReader& fields) {
    CGameManagerBase::ReadFields(fields);
    fields.Read("CameraRotTest", CameraRotTest);
}

void CProductSpecificGameManager::Awake() {
    CGameManagerBase::Awake();
    ProductSpecificGameManagerInstance = platform::Ref<CProductSpecificGameManager>(this);
}

void CProductSpecificGameManager::RunGame() {
    CGameManagerBase::RunGame();
    // The rig keeps one heading for the whole run, whatever the track does.
    if (platform::FollowBody* body = GetVcamTransposer()) {
        body->GetTransform().SetRotation(CameraRotTest);
    }
}

// ---- timed coin reward -------------------------------------------------------------------------

void CProductSpecificGameManager::CollectRewardInTime(Vec3 postion, int total_point,
                                                      int delta_point, Vec3 /*screen_offset*/,
                                                      float duration_sec) {
    StartRoutine(CollectRewardInTimeCr(postion, total_point, delta_point, duration_sec));
}

platform::Routine CProductSpecificGameManager::CollectRewardInTimeCr(Vec3 postion, int total_point,
                                                                     int delta_point,
                                                                     float duration_sec) {
    // No step, or nothing to pay. A negative total would give a negative pause, and t would
    // step away from the end for ever, paying every frame.
    if (delta_point <= 0 || total_point <= 0) co_return;
    const int count = total_point / delta_point;
    // Fewer coins than one step still pay one step, at once, rather than waiting forever.
    const float pause = count > 0 ? duration_sec / static_cast<float>(count) : duration_sec;
    for (float t = 0.0f; t < duration_sec; t += pause) {
        if (auto* ui = CGameplayUIBase::Instance.Get()) {
            ui->StartPointCollectAnim(postion, delta_point, Vec3(0.0f), false);
        }
        CoinCollected += delta_point;
        co_await platform::Seconds(pause);
    }
}

// ---- camera transition -------------------------------------------------------------------------

void CProductSpecificGameManager::SetCameraOffset(Vec3 follow_offset, Quat target_rot,
                                                  float duration_sec) {
    if (CameraCoroutine) StopRoutine(CameraCoroutine);
    CameraCoroutine = StartRoutine(SetCameraOffsetCr(follow_offset, target_rot, duration_sec));
}

platform::Routine CProductSpecificGameManager::SetCameraOffsetCr(Vec3 follow_offset,
                                                                 Quat target_rot,
                                                                 float duration_sec) {
    const float start = Time().TimeSinceStart();
    const Vec3 from = GetVcamFollowOffset();
    platform::VirtualCamera* vcam = GetVcamVirtualCamera();
    const Quat r0 = vcam ? vcam->GetTransform().LocalRotation() : platform::IdentityQuat();
    float k = 0.0f;
    while (k < 1.0f) {
        // A zero duration jumps straight to the end.
        k = duration_sec > 0.0f ? (Time().TimeSinceStart() - start) / duration_sec : 1.0f;
        SetVcamFollowOffset(SlerpVector(from, follow_offset, k));
        if (auto* cam = GetVcamVirtualCamera()) {
            cam->GetTransform().SetLocalRotation(NlerpRotation(r0, target_rot, k));
        }
        co_await platform::NextFrame();
    }
}

// ---- count-down --------------------------------------------------------------------------------

void CProductSpecificGameManager::StartCountDown() { StartRoutine(CountDownCr()); }

void CProductSpecificGameManager::ShowCountDownText(const std::string& text) {
    if (auto* ui = CProductSpecificGamePlayUI::ProductSpecificGamePlayUIInstance.Get()) {
        ui->PlayAchivementAnim(text);
    }
}

platform::Routine CProductSpecificGameManager::CountDownCr() {
    ShowCountDownText("3");
    co_await platform::Seconds(CountDownStepSec);
    ShowCountDownText("2");
    co_await platform::Seconds(CountDownStepSec);
    ShowCountDownText("1");
    co_await platform::Seconds(CountDownStepSec);
    ShowCountDownText("Start");
    co_await platform::Seconds(CountDownEndSec);
    CountDownComplete = true;
}
