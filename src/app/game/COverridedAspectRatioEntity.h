#pragma once
// A fixed field of view for screens whose height / width lies in [MinFOVLimit, MaxFOVLimit].
class COverridedAspectRatioEntity {
public:
    float FieldOfView = 60.0f;
    float MinFOVLimit = 0.0f;
    float MaxFOVLimit = 0.0f;
};
