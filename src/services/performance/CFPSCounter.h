#pragma once
// Shows the current frame rate: the mean of the last SampleCountFPSAveraging per-frame rates,
// with two decimals, refreshed every DisplayDownSample frames. Left Command, Left Shift and F
// switch the text on and off; ForceFPSTextOff (per scene) starts it off, and a run asked to show
// the frame rate (ShowForThisRun, from the command line) starts it on.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Text;
}

class CFPSCounter : public platform::Component {
public:
    // Overrides ForceFPSTextOff of every counter created from now on.
    static inline bool ShowForThisRun = false;

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Update() override;

    // Per scene.
    platform::Ref<platform::Text> FPSText;
    bool ForceFPSTextOff = false;

    int SampleCountFPSAveraging = 10;
    int DisplayDownSample = 10;
    // Recent per-frame rates, oldest first.
    std::vector<float> FrameRateHit;
    int Counter = 0;

private:
    void ReadToggleKey();
    void ShowText(bool shown);
    void AddSample(float rate);
    float AverageOfNewest() const;
};
