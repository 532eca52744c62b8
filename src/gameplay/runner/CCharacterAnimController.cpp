/*
 * Looks up both switch hashes once, then sets the switches by hash, doing nothing when there is no
 * animator.
 */
#include "gameplay/runner/CCharacterAnimController.h"

CCharacterAnimController::CCharacterAnimController(platform::Animator* animator)
    : Animator(animator),
      RunHash(platform::Animator::StringToHash("Run")),
      SurfHash(platform::Animator::StringToHash("Surf")) {}

void CCharacterAnimController::SetBool(int hash, bool value) {
    if (platform::Animator* animator = Animator.Get()) animator->SetBool(hash, value);
}
