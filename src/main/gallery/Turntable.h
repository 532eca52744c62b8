#pragma once
// Turns its object about the vertical axis at a steady rate: a model on a gallery stand.
#include "platform/scene/Component.h"

class Turntable : public platform::Component {
public:
    float DegreesPerSecond = 40.0f;
    void Update() override;
};
