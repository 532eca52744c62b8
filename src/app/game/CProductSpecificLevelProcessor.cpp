/*
 * Runs a luggage level as a state machine that RunLevel moves on by at most one state per call.
 * Start measures the level along z; Init then builds the map, and the spline wait raises
 * GameStartEvent once the track is ready. During play each call opens scenery, passes progress to
 * the game manager and tests the distance to the tower, whose approach raises GameEndEvent. The
 * machine then holds until SetIsPlaneFlied(true) and closes with haptic, sound and result.
 * Progress reads 0 until Start has found both runner and conveyor.
 */
#include "app/game/CProductSpecificLevelProcessor.h"

#include <cmath>
#include <string>
#include <utility>

#include "app/game/CGameManagerBase.h"
#include "gameplay/conveyor/CLevelEndConveyner.h"
#include "gameplay/map/CEnvironment.h"
#include "gameplay/map/CMap.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/tower/CLevelEndTower.h"
#include "platform/core/Errors.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/Transform.h"
#include "platform/spline/TrackSplineComponent.h"
#include "services/haptics/CVibrationManager.h"
#include "services/sound/CProductSpecificSoundEffects.h"

namespace {

constexpr const char* PlayerMissingText = "Player is not assigned!";
constexpr const char* SplineMissingText = "Spline is not assigned!";
constexpr const char* ConveynerMissingText = "LevelEndConveyner is not assigned!";

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares CMap, and
// unique_ptr needs the complete type to delete it.
CProductSpecificLevelProcessor::CProductSpecificLevelProcessor() = default;
CProductSpecificLevelProcessor::~CProductSpecificLevelProcessor() = default;

void CProductSpecificLevelProcessor::ReadFields(platform::FieldReader& fields) {
    fields.ReadEnum("LevelType", LevelType,
                    {{ELevelType::Summer, "Summer"}, {ELevelType::Winter, "Winter"}});
    // Normally given by the level object; a scene may name them itself.
    fields.Read("Spline", Spline);
    fields.Read("Player", Player);
    fields.Read("LevelEndConveyner", LevelEndConveyner);
    fields.Read("Enviroments", Enviroments);
}

void CProductSpecificLevelProcessor::Awake() {
    // The base call sets its own Instance, so code holding either handle reaches this same object.
    CLevelProcessorBase::Awake();
    ProductSpecificLevelProcessorInstance = platform::Ref<CProductSpecificLevelProcessor>(this);
}

void CProductSpecificLevelProcessor::Start() {
    const CPlayer* player = Player.Get();
    const CLevelEndConveyner* conveyor = LevelEndConveyner.Get();
    if (!player) ReportMissing(PlayerMissingText, player_missing_reported_);
    if (!conveyor) ReportMissing(ConveynerMissingText, conveyor_missing_reported_);
    // With either end missing, length and start both stay 0, which StepPlaying turns into 0
    // percent.
    if (!player || !conveyor) return;
    const float player_z = player->GetTransform().Position().z;
    // A runner at z 5 and a conveyor at z 205 give a length of 200; at z 55 the runner has then
    // covered 25 percent.
    TotalLevelLength = std::fabs(conveyor->GetTransform().Position().z - player_z);
    PlayerInitialPos = player_z;
}

void CProductSpecificLevelProcessor::AddListenerGameStartEvent(std::function<void()> listener) {
    GameStartEvent.push_back(std::move(listener));
}

void CProductSpecificLevelProcessor::AddListenerGameEndEvent(std::function<void()> listener) {
    GameEndEvent.push_back(std::move(listener));
}

void CProductSpecificLevelProcessor::AddListenerToTowerFalledEvent(std::function<void()> listener) {
    // The listener is handed on and not kept here, so the conveyor must be assigned before anyone
    // registers; otherwise the callback is dropped and the error is logged on each attempt.
    if (CLevelEndConveyner* conveyor = LevelEndConveyner.Get()) {
        conveyor->AddListenerToOnTowerFalledEvent(std::move(listener));
        return;
    }
    platform::Log::Error(ConveynerMissingText);
}

void CProductSpecificLevelProcessor::AddListener2OnLuggageFirstTouchFinish(
    std::function<void()> listener) {
    if (CLevelEndConveyner* conveyor = LevelEndConveyner.Get()) {
        conveyor->AddListener2OnLuggageFirstTouchEvent(std::move(listener));
        return;
    }
    platform::Log::Error(ConveynerMissingText);
}

// ---- level-state machine -----------------------------------------------------------------------

void CProductSpecificLevelProcessor::RunLevel() {
    switch (LevelState) {
        case ELevelStates::Init:
            // A missing runner is reported but does not hold the machine: the map is built
            // regardless and the state moves on.
            if (!Player) ReportMissing(PlayerMissingText, player_missing_reported_);
            Map = std::make_unique<CMap>(Player, Enviroments);
            LevelState = ELevelStates::WaitForSplineInitiliazion;
            break;
        case ELevelStates::WaitForSplineInitiliazion:
            StepWaitForSpline();
            break;
        case ELevelStates::Playing:
            StepPlaying();
            break;
        // Lets one call pass between GameEndEvent and the first look at the plane flag.
        case ELevelStates::WaitForLevelEndMode:
            LevelState = ELevelStates::WaitForPlaneFly;
            break;
        case ELevelStates::WaitForPlaneFly:
            // The flag is not cleared in this class, so a flight reported early, even during play,
            // ends the wait at the first check.
            if (IsPlaneFlied) LevelState = ELevelStates::DecisionEndGame;
            break;
        case ELevelStates::DecisionEndGame:
            // Every level of this game ends as a win.
            LevelState = ELevelStates::EndGameWithSuccess;
            break;
        case ELevelStates::EndGameWithSuccess:
            EndLevelWith(EEndGameState::Win, EHapticTypes::Success);
            break;
        case ELevelStates::EndGameWithFailure:
            EndLevelWith(EEndGameState::Fail, EHapticTypes::Failure);
            break;
        // Final state: further calls do nothing, so the result is handed over once.
        case ELevelStates::EndGame:
            break;
        default:
            // The cases above cover the enumerators 0 to 8, so this catches a value from outside
            // them, such as 9.
            throw platform::NotImplementedError(
                "CProductSpecificLevelProcessor: no step for level state " +
                std::to_string(static_cast<int>(LevelState)));
    }
}

void CProductSpecificLevelProcessor::StepWaitForSpline() {
    const platform::TrackSplineComponent* spline = Spline.Get();
    if (!spline) {
        ReportMissing(SplineMissingText, spline_missing_reported_);
        return;  // no track, no start
    }
    // Stays in this state and asks again on the next call.
    if (!spline->IsInitialised()) return;
    if (CLevelEndConveyner* conveyor = LevelEndConveyner.Get()) {
        if (CLevelEndTower* tower = conveyor->GetLevelEndTower()) {
            // Done before the start event, so that its listeners already find the tower's distance
            // worked out.
            tower->CalculateDistanceOnSpline();
        } else {
            platform::Log::Error("LevelEndConveyner has no CLevelEndTower!");
        }
    } else {
        // Play starts even without a conveyor, but GetIsRunEnded then stays false and the level
        // remains in Playing.
        ReportMissing(ConveynerMissingText, conveyor_missing_reported_);
    }
    // Listeners still see the waiting state, and a LevelState they set themselves is overwritten
    // by the next line.
    RaiseListeners(GameStartEvent);
    LevelState = ELevelStates::Playing;
}

void CProductSpecificLevelProcessor::EndLevelWith(EEndGameState result, EHapticTypes haptic) {
    if (auto* vibration = CVibrationManager::Instance.Get()) vibration->Haptic(haptic);
    CProductSpecificSoundEffects::PlayOfInstance(
        result == EEndGameState::Win ? EGameSound::LevelWin : EGameSound::LevelFail);
    if (auto* game = CGameManagerBase::Instance.Get()) game->SetEndGameState(result);
    LevelState = ELevelStates::EndGame;
}

void CProductSpecificLevelProcessor::StepPlaying() {
    // Comes before the runner check, so it is called even when the runner is missing.
    if (Map) Map->OpenEnvironment();
    const CPlayer* player = Player.Get();
    if (!player) {
        ReportMissing(PlayerMissingText, player_missing_reported_);
        return;
    }
    const float player_z = player->GetTransform().Position().z;
    // Not clamped: behind the start reads below 0, past the conveyor above 100. A level whose
    // runner starts on the conveyor has no length to measure against.
    PlayerTravelledDistanceCurrentPercent =
        TotalLevelLength > 0.0f ? (player_z - PlayerInitialPos) / TotalLevelLength * 100.0f : 0.0f;
    if (auto* game = CGameManagerBase::Instance.Get()) {
        game->SetProgressPercent(PlayerTravelledDistanceCurrentPercent);
    }
    if (!LevelEndConveyner) ReportMissing(ConveynerMissingText, conveyor_missing_reported_);
    // Tested after the progress update, so the game manager has this call's percentage before the
    // end listeners run.
    if (GetIsRunEnded()) {
        RaiseListeners(GameEndEvent);
        LevelState = ELevelStates::WaitForLevelEndMode;
    }
}

bool CProductSpecificLevelProcessor::GetIsRunEnded() const {
    const CPlayer* player = Player.Get();
    const CLevelEndConveyner* conveyor = LevelEndConveyner.Get();
    const CLevelEndTower* tower = conveyor ? conveyor->GetLevelEndTower() : nullptr;
    if (!player || !tower) return false;
    // Measured to the tower, whereas progress is measured to the conveyor, so the run need not end
    // at 100 percent. With the tower at z 200, a runner at 196 is 4 away and runs on; at 197 the
    // gap is 3 and the run ends. The absolute value makes the same range count beyond the tower.
    const float dz = tower->GetTransform().Position().z - player->GetTransform().Position().z;
    return std::fabs(dz) < RunEndDistanceMeter;
}

// The caller's flag belongs to one message, so Start, RunLevel and the steps share a single report
// of, say, the missing runner.
void CProductSpecificLevelProcessor::ReportMissing(const char* text, bool& reported) {
    if (reported) return;
    reported = true;
    platform::Log::Error(text);
}
