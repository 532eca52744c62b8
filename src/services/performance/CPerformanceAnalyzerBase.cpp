/*
 * Measures frame rates with a three-state machine that Update steps once per frame: Wait notes the
 * start, Measure gathers the extremes and then the average, End evaluates and returns to Wait. The
 * cycle repeats while StartPerformanceMeasure stays set. HasAverageFPSMeasurement separates the
 * first evaluation, which may pick a device class and call its hook, from later ones, which only
 * report to analytics.
 */
#include "services/performance/CPerformanceAnalyzerBase.h"

#include <algorithm>
#include <limits>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "services/analytics/CAnalyticsManager.h"
#include "services/performance/EFPSClass.h"

void CPerformanceAnalyzerBase::ReadFields(platform::FieldReader& fields) {
    fields.Read("Enabled", Enabled);
    fields.Read("EvaluatePerformanceCheck", EvaluatePerformanceCheck);
    fields.ReadArray(
        "LowToHighEndMinMaxFPSParams", [this](platform::FieldReader& band, std::size_t index) {
            // Entries are created as the reader reaches them. One left at its defaults is the band
            // [0, 0), which no rate falls in.
            if (LowToHighEndMinMaxFPSParams.size() <= index) {
                LowToHighEndMinMaxFPSParams.resize(index + 1);
            }
            band.Read("MinFpsIncluded", LowToHighEndMinMaxFPSParams[index].MinFpsIncluded);
            band.Read("MaxFpsExcluded", LowToHighEndMinMaxFPSParams[index].MaxFpsExcluded);
        });
}

void CPerformanceAnalyzerBase::Awake() {
    if (Instance.Get()) return;
    Instance = platform::Ref<CPerformanceAnalyzerBase>(this);
    GetSceneObject().SetDontDestroyOnLoad(true);
}

void CPerformanceAnalyzerBase::Update() {
    if (!Enabled) return;
    switch (State) {
        case EPerformanceAnalyzerState::Wait:
            StepWait();
            break;
        case EPerformanceAnalyzerState::Measure:
            StepMeasure();
            break;
        case EPerformanceAnalyzerState::End:
            StepEnd();
            break;
    }
}

void CPerformanceAnalyzerBase::StepWait() {
    if (!StartPerformanceMeasure) return;
    StartTimeSec = Time().UnscaledTimeSinceStart();
    StartFrameCount = static_cast<int>(Time().FrameCount());
    // The extremes start inverted so that the first sampled rate replaces both. The maximum starts
    // at the negated max(), because min() of a float is its smallest positive normal value, not
    // its lowest.
    MinFPS = std::numeric_limits<float>::max();
    MaxFPS = -std::numeric_limits<float>::max();
    State = EPerformanceAnalyzerState::Measure;
}

void CPerformanceAnalyzerBase::StepMeasure() {
    EPerformanceAnalyzerState next = EPerformanceAnalyzerState::Measure;
    // The frame that completes the period counts toward the average but adds no sample to MinFPS
    // and MaxFPS. With 120 frames since the start and a period of 2 s, the average is 60, even if
    // 2.01 s went by.
    if (Time().UnscaledTimeSinceStart() - StartTimeSec >= MeasurementPeriodSec) {
        EndFrameCount = static_cast<int>(Time().FrameCount());
        // Over the nominal period, not the time that went by.
        AverageFPS = static_cast<float>(EndFrameCount - StartFrameCount) / MeasurementPeriodSec;
        next = EPerformanceAnalyzerState::End;
    } else {
        const float rate = 1.0f / Time().UnscaledDeltaTime();
        MinFPS = std::min(MinFPS, rate);
        MaxFPS = std::max(MaxFPS, rate);
    }
    // Stopped meanwhile: the measurement is dropped.
    State = StartPerformanceMeasure ? next : EPerformanceAnalyzerState::Wait;
}

void CPerformanceAnalyzerBase::StepEnd() {
    // The switch is looked at again because it can be cleared after the last Measure step; the
    // result is then not reported.
    if (StartPerformanceMeasure) EvaluatePerformance();
    // Set after EvaluatePerformance, which reads it to recognise the first measurement; set
    // before, it would keep the device from being classed.
    HasAverageFPSMeasurement = true;
    State = EPerformanceAnalyzerState::Wait;
}

int CPerformanceAnalyzerBase::DeviceClassIndex() const {
    for (std::size_t i = 0; i < LowToHighEndMinMaxFPSParams.size(); ++i) {
        const CFPSMinMaxVal& band = LowToHighEndMinMaxFPSParams[i];
        // The first matching band in list order wins if bands overlap. The upper end is open, so
        // with [0, 25) and [25, 50) an average of 25 gives index 1. A match past index 2 yields
        // -1, since the caller casts the index to a performance level.
        if (band.MinFpsIncluded <= AverageFPS && AverageFPS < band.MaxFpsExcluded) {
            return i <= 2 ? static_cast<int>(i) : -1;
        }
    }
    return -1;
}

void CPerformanceAnalyzerBase::EvaluatePerformance() {
    // Only the first measurement classes the device.
    if (!HasAverageFPSMeasurement) {
        const int index = DeviceClassIndex();
        // With no fitting band, LastPerformanceResult keeps its value, and the flag set below
        // means that classing is not tried again.
        if (index >= 0) {
            const auto level = static_cast<EPerformanceAnayzerPerformanceLevel>(index);
            // The hook runs before LastPerformanceResult changes, so inside it
            // GetLastPerformanceLevel still returns the earlier level.
            if (EvaluatePerformanceCheck) AdjustFor(level);
            LastPerformanceResult = level;
        }
        HasAverageFPSMeasurement = true;
    }
    if (CAnalyticsManager* analytics = CAnalyticsManager::AnalyticsManagerInstance.Get()) {
        analytics->LogFPS(AverageFPS, FPSClassOf(AverageFPS), FPSClassOf(MinFPS),
                          FPSClassOf(MaxFPS));
    }
}

void CPerformanceAnalyzerBase::AdjustFor(EPerformanceAnayzerPerformanceLevel level) {
    switch (level) {
        case EPerformanceAnayzerPerformanceLevel::Low:
            AdjustLowEndPerformance();
            break;
        case EPerformanceAnayzerPerformanceLevel::Mid:
            AdjustMidPerformance();
            break;
        case EPerformanceAnayzerPerformanceLevel::High:
            AdjustHighEndPerformance();
            break;
        case EPerformanceAnayzerPerformanceLevel::Undefined:
            break;
    }
}

void CPerformanceAnalyzerBase::AdjustHighEndPerformance() {
    platform::Log::Info("HighEndPerformance detected");
}

void CPerformanceAnalyzerBase::AdjustMidPerformance() {
    platform::Log::Info("MidPerformance detected");
}

void CPerformanceAnalyzerBase::AdjustLowEndPerformance() {
    platform::Log::Info("LowEndPerformance detected");
}
