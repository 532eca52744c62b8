#pragma once
// Measures the frame rate in periods of MeasurementPeriodSec while the app asks it to (from the
// main menu to the level's end), decides from the first measurement whether this is a low-end,
// mid or high-end device and calls that class's adjustment hook, and reports every measurement
// to analytics as frame-rate classes. The first instance stays for the whole run.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/performance/CFPSMinMaxVal.h"
#include "services/performance/EPerformanceAnalyzerState.h"
#include "services/performance/EPerformanceAnayzerPerformanceLevel.h"

class CPerformanceAnalyzerBase : public platform::Component {
public:
    static inline platform::Ref<CPerformanceAnalyzerBase> Instance;

    void ReadFields(platform::FieldReader& fields) override;
    // Becomes the instance and stays across scene loads, unless there is one already.
    void Awake() override;
    // One step of the measurement, when Enabled.
    void Update() override;

    virtual void SetPerformanceAnalyzerStart(bool val) { StartPerformanceMeasure = val; }
    bool GetPerformanceAnalyzerStart() const { return StartPerformanceMeasure; }
    bool GetHasAverageFPSMeasurement() const { return HasAverageFPSMeasurement; }
    EPerformanceAnayzerPerformanceLevel GetLastPerformanceLevel() const {
        return LastPerformanceResult;
    }

    // Classes the device from the first measurement; reports every one to analytics.
    virtual void EvaluatePerformance();
    // Where a game lowers or raises its quality; here they only say what was found.
    virtual void AdjustHighEndPerformance();
    virtual void AdjustMidPerformance();
    virtual void AdjustLowEndPerformance();

    // Per scene.
    bool Enabled = false;
    bool EvaluatePerformanceCheck = false;
    // Entry 0 low end, 1 mid, 2 high end.
    std::vector<CFPSMinMaxVal> LowToHighEndMinMaxFPSParams;

    float MeasurementPeriodSec = 2.0f;
    float AverageFPS = 0.0f;
    float MinFPS = 0.0f;
    float MaxFPS = 0.0f;
    float StartTimeSec = 0.0f;
    int StartFrameCount = 0;
    int EndFrameCount = 0;
    EPerformanceAnayzerPerformanceLevel LastPerformanceResult =
        EPerformanceAnayzerPerformanceLevel::Undefined;
    bool HasAverageFPSMeasurement = false;
    EPerformanceAnalyzerState State = EPerformanceAnalyzerState::Wait;

protected:
    bool StartPerformanceMeasure = false;

private:
    void StepWait();
    void StepMeasure();
    void StepEnd();
    // The band AverageFPS falls in (0 low, 1 mid, 2 high); -1 for none.
    int DeviceClassIndex() const;
    void AdjustFor(EPerformanceAnayzerPerformanceLevel level);
};
