#pragma once
// Fog values a game manager may apply in its fog hook. Nothing in this game holds one; kept for
// games built on the same framework.
#include "platform/core/Math.h"

enum class EFogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class CFogSettings {
public:
    bool FogEnable = true;
    platform::Vec4 FogColor{0.5f, 0.5f, 0.5f, 1.0f};
    float FogStartDistance = 25.0f;
    float FogEndDistance = 300.0f;
    float FogDensity = 1.0f;
    EFogMode mFogMode = EFogMode::Linear;
};
