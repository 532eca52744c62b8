/*
 * Drives a component that shows and hides a list of objects in two ways: by their active flag and
 * by scaling them to zero. The fixture builds a group over two widgets of different scale, feeds
 * key presses, and reduces both widgets to one short string that the tests compare. Creation sets
 * the active flag and leaves the scales alone, the key toggle changes the scale alone, and the
 * gameplay call can change both. The group remembers the scales found at creation and restores
 * them when it shows the widgets again.
 */
#include "ui/CObjectVisibilityController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Input.h"
#include "platform/scene/World.h"

namespace {

using platform::KeyCode;
using platform::SceneObject;
using platform::Vec3;
using platform::World;

// A group of two widgets, of local scales 1 and 2.
class VisibilityGroup : public testing::Test {
protected:
    CObjectVisibilityController& Make(bool initial_visibility, bool override_at_gameplay = false,
                                      bool process_input = true) {
        // Creation reads the fields, so it is held back until this function returns; otherwise the
        // group would record scales from a list that is still empty.
        World::AwakeSuspension suspension(world);
        a = &world.CreateObject("CoinIcon");
        b = &world.CreateObject("ItemIcon");
        b->GetTransform().SetLocalScale(Vec3(2.0f));
        auto& group = world.CreateObject("AddOns").AddComponent<CObjectVisibilityController>();
        group.InitialVisibility = initial_visibility;
        group.OverrideGamePlayVisibility = override_at_gameplay;
        group.ProcessUserInput = process_input;
        group.ObjectList = {a, b};
        return group;
    }
    // Modifiers go down first and come up last, so they are held for the whole press. The second
    // frame lets the release register, so that the next call counts as a new press.
    void Press(std::vector<KeyCode> held, KeyCode key) {
        for (KeyCode k : held) world.GetInput().FeedKey(k, true);
        world.GetInput().FeedKey(key, true);
        world.Frame();
        world.GetInput().FeedKey(key, false);
        for (KeyCode k : held) world.GetInput().FeedKey(k, false);
        world.Frame();
    }
    // "active/scale" of both widgets, e.g. "on/1 on/2".
    std::string State() const {
        // int(s) cuts off fractions, which loses nothing here because the scales under test are 0,
        // 1 and 2.
        auto one = [](const SceneObject* o) {
            const float s = o->GetTransform().LocalScale().x;
            return std::string(o->ActiveSelf() ? "on/" : "off/") + std::to_string(int(s));
        };
        return one(a) + " " + one(b);
    }

    World world;
    SceneObject* a = nullptr;
    SceneObject* b = nullptr;
};

TEST_F(VisibilityGroup, CreationRecordsScalesAndAppliesTheInitialVisibility) {
    CObjectVisibilityController& shown = Make(true);
    // Despite its name, the list holds the recorded scales, one for each widget in list order.
    EXPECT_EQ(shown.ObjectListInitialPositions, (std::vector<Vec3>{Vec3(1.0f), Vec3(2.0f)}));
    EXPECT_EQ(State(), "on/1 on/2");

    // A second group with new widgets: a and b now point to these, so State() no longer looks at
    // the first pair.
    CObjectVisibilityController& hidden = Make(false);
    EXPECT_FALSE(hidden.IsVisible);
    EXPECT_EQ(State(), "off/1 off/2");
}

TEST_F(VisibilityGroup, RightShiftAndOTogglesByScaleOnly) {
    struct Case {
        const char* name;
        std::vector<KeyCode> held;
        KeyCode key;
        bool process_input;
        const char* after_first;
        const char* after_second;
    };
    const Case cases[] = {
        {"right shift + O", {KeyCode::RightShift}, KeyCode::O, true, "on/0 on/0", "on/1 on/2"},
        {"O alone", {}, KeyCode::O, true, "on/1 on/2", "on/1 on/2"},
        {"left shift + O", {KeyCode::LeftShift}, KeyCode::O, true, "on/1 on/2", "on/1 on/2"},
        {"right shift + P", {KeyCode::RightShift}, KeyCode::P, true, "on/1 on/2", "on/1 on/2"},
        {"input off", {KeyCode::RightShift}, KeyCode::O, false, "on/1 on/2", "on/1 on/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share the fixture's world. After this call a and b dangle until Make sets them
        // again.
        world.DestroyAllNow();
        Make(true, false, c.process_input);
        world.Frame();
        Press(c.held, c.key);
        EXPECT_EQ(State(), c.after_first);
        Press(c.held, c.key);
        EXPECT_EQ(State(), c.after_second);
    }
}

TEST_F(VisibilityGroup, GameplayVisibilityActivatesButTheOverrideKeepsThemScaledAway) {
    struct Case {
        const char* name;
        bool override_at_gameplay;
        bool val;
        bool is_visible;
        const char* state;
    };
    const Case cases[] = {
        {"shown", false, true, true, "on/1 on/2"},
        {"hidden", false, false, false, "off/0 off/0"},
        {"shown, overridden", true, true, false, "on/0 on/0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.DestroyAllNow();
        // Starts from the opposite visibility, so the expected state has to come from the gameplay
        // call and not from creation.
        CObjectVisibilityController& group = Make(!c.val, c.override_at_gameplay);
        world.Frame();
        group.SetIsVisibleAtGamePlay(c.val);
        world.Frame();
        EXPECT_EQ(group.IsVisible, c.is_visible);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(VisibilityGroup, MissingWidgetsAreSkipped) {
    CObjectVisibilityController& group = Make(true);
    world.Frame();
    world.Destroy(*a);
    world.Frame();
    // Hiding and showing again forces a restore from the recorded scales. The widget that remains
    // must get its own 2 back, not the 1 recorded for the destroyed one before it.
    group.SetIsVisible(false);
    group.SetIsVisible(true);
    world.Frame();
    // State() would read the destroyed widget, so the remaining one is checked directly.
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(b->GetTransform().LocalScale(), Vec3(2.0f));
}

}  // namespace
