#pragma once
// The luggage-run level processor: waits for the track, announces the start of play, measures
// the runner's progress, announces the end of the run at the tower, waits for the bonus plane's
// flight and declares the level won. Gameplay components register for its notifications here.
#include <functional>
#include <memory>
#include <vector>

#include "app/game/CLevelProcessorBase.h"
#include "app/game/CListenerList.h"
#include "app/game/EEndGameState.h"
#include "app/game/ELevelStates.h"
#include "app/game/ELevelType.h"
#include "platform/scene/Ref.h"
#include "services/haptics/EHapticTypes.h"

namespace platform {
class FieldReader;
class TrackSplineComponent;
}  // namespace platform

class CEnvironment;
class CLevelEndConveyner;
class CMap;
class CPlayer;

class CProductSpecificLevelProcessor : public CLevelProcessorBase {
public:
    static inline platform::Ref<CProductSpecificLevelProcessor>
        ProductSpecificLevelProcessorInstance;

    CProductSpecificLevelProcessor();
    ~CProductSpecificLevelProcessor() override;

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;

    void RunLevel() override;

    void AddListenerGameStartEvent(std::function<void()> listener);
    void AddListenerGameEndEvent(std::function<void()> listener);
    // Forwarded to the end conveyor (and from there to its tower).
    void AddListenerToTowerFalledEvent(std::function<void()> listener);
    void AddListener2OnLuggageFirstTouchFinish(std::function<void()> listener);

    CMap* GetMap() const { return Map.get(); }
    void SetIsPlaneFlied(bool val) { IsPlaneFlied = val; }
    bool GetIsPlaneFlied() const { return IsPlaneFlied; }

    // --- given by the level object (or the scene) ---
    platform::Ref<platform::TrackSplineComponent> Spline;
    platform::Ref<CPlayer> Player;
    platform::Ref<CLevelEndConveyner> LevelEndConveyner;
    std::vector<platform::Ref<CEnvironment>> Enviroments;
    ELevelType LevelType = ELevelType::Summer;  // per scene

    // --- run-time state ---
    ELevelStates LevelState = ELevelStates::Init;
    CListenerList GameStartEvent;
    CListenerList GameEndEvent;
    std::unique_ptr<CMap> Map;
    bool IsPlaneFlied = false;
    float TotalLevelLength = 0.0f;
    float PlayerTravelledDistanceCurrentPercent = 0.0f;
    float PlayerInitialPos = 0.0f;

    // The run has ended once the runner is this close to the tower along z.
    static constexpr float RunEndDistanceMeter = 3.5f;

private:
    void StepWaitForSpline();
    void StepPlaying();
    // Pulses the haptic, hands the result to the game manager (which the app watches) and stops.
    void EndLevelWith(EEndGameState result, EHapticTypes haptic);
    bool GetIsRunEnded() const;
    // Logs `text` once per processor, so a broken level does not flood the log.
    static void ReportMissing(const char* text, bool& reported);

    bool spline_missing_reported_ = false;
    bool player_missing_reported_ = false;
    bool conveyor_missing_reported_ = false;
};
