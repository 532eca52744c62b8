/*
 * Checks that switching a joystick's graphics off deactivates the objects below it while the
 * object carrying the component stays active, and that switching them on brings the whole branch
 * back.
 */
#include "platform/ui/Joystick.h"

#include <gtest/gtest.h>

#include "platform/scene/World.h"

namespace {

using platform::SceneObject;

TEST(Joystick, HidesAndShowsItsGraphicsOnly) {
    platform::World world;
    SceneObject& stick = world.CreateObject("Joystick");
    auto& joystick = stick.AddComponent<platform::Joystick>();
    SceneObject& background = world.CreateObject("Background", &stick);
    // Handle hangs under Background and not directly under the joystick, so its state shows that
    // hiding reaches deeper levels too.
    SceneObject& handle = world.CreateObject("Handle", &background);
    SceneObject& knob = world.CreateObject("Knob", &stick);
    EXPECT_TRUE(joystick.GraphicsVisible());

    joystick.SetGraphicsVisible(false);
    EXPECT_FALSE(joystick.GraphicsVisible());
    EXPECT_TRUE(stick.ActiveSelf()) << "the joystick itself keeps running";
    EXPECT_FALSE(background.ActiveInHierarchy());
    EXPECT_FALSE(handle.ActiveInHierarchy());
    EXPECT_FALSE(knob.ActiveInHierarchy());

    joystick.SetGraphicsVisible(true);
    EXPECT_TRUE(joystick.GraphicsVisible());
    EXPECT_TRUE(background.ActiveInHierarchy());
    EXPECT_TRUE(handle.ActiveInHierarchy());
    EXPECT_TRUE(knob.ActiveInHierarchy());
}

}  // namespace
