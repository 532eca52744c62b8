/*
 * Averages per-frame rates and writes the mean to a text. Each Update reads the key chord, applies
 * the on/off flag to the text's scene object, adds one sample and, at intervals, rewrites the
 * text. Sampling goes on while the text is hidden, so the mean is current when it comes back.
 */
#include "services/performance/CFPSCounter.h"

#include <algorithm>
#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

void CFPSCounter::ReadFields(platform::FieldReader& fields) {
    fields.Read("FPSText", FPSText);
    fields.Read("ForceFPSTextOff", ForceFPSTextOff);
}

void CFPSCounter::Awake() {
    if (ShowForThisRun) ForceFPSTextOff = false;
    // Room for the one sample more than the average takes, so a frame allocates nothing.
    FrameRateHit.reserve(static_cast<std::size_t>(SampleCountFPSAveraging) + 1);
    if (!FPSText.Get()) platform::Log::Error("FPSText is not assigned!");
}

void CFPSCounter::Update() {
    ReadToggleKey();
    ShowText(!ForceFPSTextOff);
    AddSample(1.0f / Time().UnscaledDeltaTime());
    // The first two tests skip the very first frame and keep the modulo from dividing by zero.
    // With DisplayDownSample at 10, the text is first written in the eleventh Update, when Counter
    // is 10.
    if (Counter > 0 && DisplayDownSample > 0 && Counter % DisplayDownSample == 0) {
        if (platform::Text* text = FPSText.Get()) {
            char shown[32];
            std::snprintf(shown, sizeof shown, "%.2f", static_cast<double>(AverageOfNewest()));
            text->SetText(shown);
        }
    }
    ++Counter;
}

void CFPSCounter::ReadToggleKey() {
    const platform::Input& input = GetInput();
    if (input.KeyHeld(platform::KeyCode::LeftCommand) &&
        input.KeyHeld(platform::KeyCode::LeftShift) &&
        input.KeyPressedThisFrame(platform::KeyCode::F)) {
        const platform::Text* text = FPSText.Get();
        // Taken from the text's present state: shown now means off, hidden means on. ShowText
        // applies it later in the same Update.
        ForceFPSTextOff = text && text->GetSceneObject().ActiveSelf();
    }
}

void CFPSCounter::ShowText(bool shown) {
    platform::Text* text = FPSText.Get();
    if (text && text->GetSceneObject().ActiveSelf() != shown)
        text->GetSceneObject().SetActive(shown);
}

void CFPSCounter::AddSample(float rate) {
    // The oldest sample goes only once the list is one longer than the averaging count, so with 10
    // it settles at 11 samples.
    if (static_cast<int>(FrameRateHit.size()) > SampleCountFPSAveraging) {
        FrameRateHit.erase(FrameRateHit.begin());
    }
    FrameRateHit.push_back(rate);
}

float CFPSCounter::AverageOfNewest() const {
    // A setting of 0 or less counts as 1, since a negative one would become a huge number in the
    // unsigned cast. With 11 samples and a setting of 10, the sum covers indices 1 to 10.
    const std::size_t count = std::min(
        FrameRateHit.size(), static_cast<std::size_t>(std::max(SampleCountFPSAveraging, 1)));
    float sum = 0.0f;
    for (std::size_t i = FrameRateHit.size() - count; i < FrameRateHit.size(); ++i) {
        sum += FrameRateHit[i];
    }
    return count ? sum / static_cast<float>(count) : 0.0f;
}
