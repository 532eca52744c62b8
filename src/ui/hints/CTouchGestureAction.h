#pragma once
// One step of a scripted touch hint: what the finger does over Duration seconds (move, scale,
// fade) and what it switches at the start or the end of the step (trail, touch burst, hold
// gauge, caption). A step may combine several of these.
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace platform {
class FieldReader;
class Transform;
class World;
}  // namespace platform

// Bit flags; the comment says when each acts.
enum class ETouchGestureActionType : unsigned {
    None = 0,
    Move = 1,            // start: the finger moves to Position
    Scale = 2,           // start: the finger scales to Scale
    SetAlpha = 4,        // start: the finger fades to Alpha
    ParticleOn = 8,      // start: a trail attaches to the finger
    ParticleOff = 16,    // end: the trail detaches, recycled once its particles have died
    TouchEffect = 32,    // end: the touch burst fires one particle at the finger
    HoldEffect = 64,     // start: the hold gauge fills over Duration
    TextOn = 128,        // start: the caption shows
    TextOff = 256,       // end: the caption hides
    OverrideText = 512,  // start: the caption's text becomes OverrideText
};

constexpr ETouchGestureActionType operator|(ETouchGestureActionType a, ETouchGestureActionType b) {
    return static_cast<ETouchGestureActionType>(static_cast<unsigned>(a) |
                                                static_cast<unsigned>(b));
}

class CTouchGestureAction {
public:
    ETouchGestureActionType ActionType = ETouchGestureActionType::None;
    platform::Vec2 Position{0.5f, 0.5f};  // viewport
    // When set, Position is the main camera's viewport point of this object, taken when the
    // step starts.
    platform::Ref<platform::Transform> ScenePosition;
    platform::Vec2 Scale{1.0f, 1.0f};
    float Alpha = 1.0f;
    float Duration = 1.0f;
    std::string OverrideText;

    bool Has(ETouchGestureActionType flag) const {
        return (static_cast<unsigned>(ActionType) & static_cast<unsigned>(flag)) != 0;
    }
    platform::Vec2 GetPosition(platform::World& world) const;

    // Fields: "ActionType" (a list of flag names: ["Move", "ParticleOn"]), "Position", "Scale",
    // "Alpha", "Duration", "OverrideText". The list that holds the action reads its
    // "ScenePosition" reference, which must find the action wherever the list has moved it.
    void ReadFields(platform::FieldReader& fields);
};
