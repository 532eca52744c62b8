/*
 * Ends a level on a timer instead of through gameplay. PrerunOnce() starts the clock and clears
 * the HasWon latch; RunLevel() then compares the elapsed time with WinAfterSec and, once it is
 * reached, pays the coins and reports the result to the game manager.
 */
#include "app/level/CStandInLevelProcessor.h"

#include "app/game/CGameManagerBase.h"
#include "app/game/EEndGameState.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "services/haptics/CVibrationManager.h"
#include "services/sound/CProductSpecificSoundEffects.h"

void CStandInLevelProcessor::ReadFields(platform::FieldReader& fields) {
    CLevelProcessorBase::ReadFields(fields);
    fields.Read("WinAfterSec", WinAfterSec);
    fields.Read("CoinsAtWin", CoinsAtWin);
    fields.Read("LoseInstead", LoseInstead);
}

void CStandInLevelProcessor::PrerunOnce() {
    CLevelProcessorBase::PrerunOnce();
    PlayTime.Tick();
    // Cleared along with the clock restart, so a processor that is run again can finish again.
    HasWon = false;
}

void CStandInLevelProcessor::RunLevel() {
    CLevelProcessorBase::RunLevel();
    // With WinAfterSec at 3, a frame at 2.9 seconds returns here and the first one at 3 or later
    // goes on.
    if (HasWon || PlayTime.Tock() < WinAfterSec) return;
    // Set before the game manager is looked up, so a missing one is logged once and not on each
    // later frame. It is also set when the level ends as lost.
    HasWon = true;
    CGameManagerBase* game_manager = CGameManagerBase::Instance.Get();
    if (!game_manager) {
        platform::Log::Error("CStandInLevelProcessor: no game manager to report the win to");
        return;
    }
    // The coins first, so the result screen already counts them.
    if (CoinsAtWin > 0) {
        game_manager->CollectReward(GetTransform().Position(), CoinsAtWin, platform::Vec3(0.0f),
                                    true);
    }
    // Tested after the payment, so a lost level pays its coins too, but it skips the haptic and
    // the win sound.
    if (LoseInstead) {
        game_manager->SetEndGameState(EEndGameState::Fail);
        return;
    }
    // The same feel as a won runner level.
    if (CVibrationManager* vibration = CVibrationManager::Instance.Get()) {
        vibration->Haptic(EHapticTypes::Success);
    }
    CProductSpecificSoundEffects::PlayOfInstance(EGameSound::LevelWin);
    game_manager->SetEndGameState(EEndGameState::Win);
}
