#pragma once
// Drives the runner's animator through its "Run" and "Surf" switches.
#include "platform/anim/Animator.h"
#include "platform/scene/Ref.h"

class CCharacterAnimController {
public:
    explicit CCharacterAnimController(platform::Animator* animator);

    void Run() { SetBool(RunHash, true); }
    void Idle() { SetBool(RunHash, false); }
    void Surf() { SetBool(SurfHash, true); }

private:
    // A runner without an animator still runs; it just does not move its limbs.
    void SetBool(int hash, bool value);

    platform::Ref<platform::Animator> Animator;
    int RunHash;
    int SurfHash;
};
