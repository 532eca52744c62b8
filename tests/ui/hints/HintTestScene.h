#pragma once
// A world for the hints and the touch visualiser: frames of a binary-exact 1/16 s with one
// physics step each, a main camera at the origin looking along +z over the reference screen
// (1080 x 1920, so a viewport point v is the screen point v x (1080, 1920)), and an overlay
// canvas on which a canvas unit is a pixel.
#include <memory>
#include <string>

#include "platform/camera/Camera.h"
#include "platform/core/Math.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiParticleSystem.h"
#include "support/FixedFrames.h"

namespace hinttest {

constexpr float FrameSec = 0.0625f;
constexpr float ScreenWidth = 1080.0f;
constexpr float ScreenHeight = 1920.0f;

inline platform::Vec2 Screen(platform::Vec2 viewport) {
    return viewport * platform::Vec2(ScreenWidth, ScreenHeight);
}

// Where a UI element stands on the screen (its pivot).
inline platform::Vec2 ScreenOf(const platform::Component& part) {
    return platform::Vec2(part.GetTransform().Position());
}

// A template made in code: an object with a trail, on the UI or in the world.
class TrailBlueprint : public platform::Blueprint {
public:
    enum class Kind { Ui, World };
    TrailBlueprint(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
    const std::string& BlueprintName() const override { return name_; }
    platform::SceneObject* Build(platform::World& world,
                                 platform::SceneObject* parent) const override {
        platform::SceneObject& trail = world.CreateObject(name_, parent);
        if (kind_ == Kind::World) {
            auto& system = trail.AddComponent<platform::ParticleSystem>();
            system.SetPlayOnAwake(false);
            system.SetStartSpeed(0.0f);
            system.SetEmissionRate(30.0f);
            return &trail;
        }
        trail.AddComponent<platform::RectTransform>();
        auto& effect = trail.AddComponent<platform::UiParticleSystem>();
        effect.SetEmissionRate(0.0f);
        effect.SetEmissionDistance(10.0f);
        effect.SetPlayOnAwake(true);
        return &trail;
    }

private:
    std::string name_;
    Kind kind_;
};

class HintScene {
public:
    HintScene() : world(testsupport::FixedFrames(FrameSec)) {
        world.Time().SetFixedDeltaTime(FrameSec);
        platform::SceneObject& eye = world.CreateObject("Main Camera");
        eye.SetTag(platform::Camera::MainCameraTag);
        camera = &eye.AddComponent<platform::Camera>();
        canvas = &world.CreateObject("Canvas");
        canvas->AddComponent<platform::RectTransform>();
        canvas->AddComponent<platform::Canvas>();
    }

    // A UI element under `parent` (the canvas when null).
    platform::SceneObject& Ui(const std::string& name, platform::SceneObject* parent = nullptr) {
        platform::SceneObject& object = world.CreateObject(name, parent ? parent : canvas);
        object.AddComponent<platform::RectTransform>();
        return object;
    }
    // An inactive template object holding a trail, as content keeps them.
    platform::SceneObject& TrailTemplate(TrailBlueprint::Kind kind,
                                         platform::SceneObject* parent = nullptr) {
        TrailBlueprint blueprint("Trail", kind);
        platform::SceneObject& trail = *blueprint.Build(world, parent ? parent : canvas);
        trail.SetBlueprint(std::make_shared<TrailBlueprint>("Trail", kind));
        return trail;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }

    platform::World world;
    platform::Camera* camera = nullptr;
    platform::SceneObject* canvas = nullptr;
};

}  // namespace hinttest
