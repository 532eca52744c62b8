#pragma once
// The luggage-run game manager: holds the camera rig's rotation while the level runs, and adds
// the timed coin reward and the camera transition of the level's end.
#include <string>

#include "app/game/CGameManagerBase.h"
#include "platform/core/Math.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

class CProductSpecificGameManager : public CGameManagerBase {
public:
    static inline platform::Ref<CProductSpecificGameManager> ProductSpecificGameManagerInstance;

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;

    // Pays `total_point` in steps of `delta_point` spread over `duration_sec`; `screen_offset`
    // is not used (the flights start without one).
    void CollectRewardInTime(platform::Vec3 postion, int total_point, int delta_point,
                             platform::Vec3 screen_offset, float duration_sec);
    // Moves the follow offset and turns the virtual camera to the targets over `duration_sec`;
    // stops a transition still running, which then starts from where that one left things.
    void SetCameraOffset(platform::Vec3 follow_offset, platform::Quat target_rot,
                         float duration_sec);
    // "3", "2", "1", "Start" as achievement texts, then CountDownComplete.
    void StartCountDown();

    platform::Quat CameraRotTest = platform::IdentityQuat();  // per scene
    platform::RoutineHandle CameraCoroutine;
    bool CountDownComplete = false;
    platform::Vec3 PrevGroundPlaneHitPos{0.0f};

protected:
    void RunGame() override;

private:
    platform::Routine CollectRewardInTimeCr(platform::Vec3 postion, int total_point,
                                            int delta_point, float duration_sec);
    platform::Routine SetCameraOffsetCr(platform::Vec3 follow_offset, platform::Quat target_rot,
                                        float duration_sec);
    platform::Routine CountDownCr();
    void ShowCountDownText(const std::string& text);
};
