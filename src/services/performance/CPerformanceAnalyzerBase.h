#pragma once
// The frame-rate analyzer, as far as the application shell needs it: measuring on or off.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CPerformanceAnalyzerBase : public platform::Component {
public:
    static inline platform::Ref<CPerformanceAnalyzerBase> Instance;

    void Awake() override { Instance = platform::Ref<CPerformanceAnalyzerBase>(this); }

    virtual void SetPerformanceAnalyzerStart(bool val) { StartPerformanceMeasure = val; }
    bool GetPerformanceAnalyzerStart() const { return StartPerformanceMeasure; }

protected:
    bool StartPerformanceMeasure = false;
};
