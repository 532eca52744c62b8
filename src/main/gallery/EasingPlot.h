#pragma once
// One easing curve on a gallery page: its name over a plot of f(t) for t from 0 to 1 (with
// the lines f = 0 and f = 1, so overshoots show), and a dot that runs along the curve again and
// again.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/anim/Easing.h"

namespace platform {
class RectTransform;
}

class EasingPlot : public platform::Component {
public:
    // The plot's area in canvas units, and the values it spans.
    static constexpr platform::Vec2 CellSize{440.0f, 290.0f};
    static constexpr platform::Vec2 PlotSize{380.0f, 190.0f};
    static constexpr float LowestValue = -0.45f;
    static constexpr float HighestValue = 1.45f;
    // The dot runs the curve in RunSec, then rests at its end for the rest of the period.
    static constexpr float RunSec = 1.5f;
    static constexpr float PeriodSec = 2.0f;

    EasingFunction Curve = nullptr;
    platform::Ref<platform::RectTransform> Dot;

    // Builds the plot of `curve` named `name`, centred on `anchor` of `parent`.
    static platform::SceneObject& Build(platform::World& world, platform::SceneObject& parent,
                                        const std::string& name, EasingFunction curve,
                                        const platform::Vec2& anchor);
    // Where f(t) is drawn in the plot's area (origin at its bottom-left).
    static platform::Vec2 PlotPoint(float t, float value);

    void Update() override;
};
