/*
 * Builds each widget in a new World, drives it through its setters or clicks, and compares what
 * its listeners heard with a table or a short script. Most value tests attach the listener only
 * after the starting state is set, so that the count covers the tested call alone. Listener lists
 * are tested apart from the widgets, with events that are changed while they run. The last test
 * feeds a toggle from in-memory fields and follows one binding from an action's name to a
 * component's counter.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiActions.h"
#include "support/LogCapture.h"

using namespace platform;

namespace {

TEST(Toggle, SetIsOnNotifiesOnlyChangesAndTheSilentSetterNever) {
    struct Case {
        const char* name;
        bool start;
        bool silent;
        bool value;
        int notifications;
    };
    const Case cases[] = {
        {"a change notifies", true, false, false, 1},
        {"the same state does not", true, false, true, 0},
        {"silent change", true, true, false, 0},
        {"silent, same state", false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto& toggle = world.CreateObject("sound").AddComponent<Toggle>();
        // The starting state goes in silently and before the listener exists, so heard can hold
        // only what the tested setter sends.
        toggle.SetIsOnWithoutNotify(c.start);
        std::vector<bool> heard;
        toggle.OnValueChanged().AddListener([&heard](bool on) { heard.push_back(on); });
        if (c.silent) {
            toggle.SetIsOnWithoutNotify(c.value);
        } else {
            toggle.SetIsOn(c.value);
        }
        EXPECT_EQ(toggle.IsOn(), c.value);
        ASSERT_EQ(static_cast<int>(heard.size()), c.notifications);
        // The silent and unchanged cases leave the list empty, so the first element is read only
        // when there is one.
        if (!heard.empty()) {
            EXPECT_EQ(heard[0], c.value);
        }
    }
}

TEST(Toggle, CheckmarkShowsTheState) {
    World world;
    auto& toggle = world.CreateObject("vibration").AddComponent<Toggle>();
    auto& mark = world.CreateObject("check").AddComponent<Image>();
    toggle.SetCheckmark(&mark);
    EXPECT_TRUE(mark.IsEnabled());
    // Silent means silent to listeners only: the checkmark must still follow, or a toggle set from
    // saved settings would show the wrong state.
    toggle.SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark.IsEnabled());
    // A click flips the current state, here from off back to on, and takes the mark with it.
    toggle.OnPointerClick();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.IsEnabled());
}

TEST(Slider, ValueIsClampedRoundedAndNotifiedOnChangeOnly) {
    struct Case {
        const char* name;
        bool whole;
        float set;
        float value;
        float normalized;
    };
    // Normalized is the stored value's share of the range 0 to 10, taken after rounding and
    // clamping: 3.6 is stored as 4 and gives 0.4, and 12.2 ends at 10 and gives 1.
    const Case cases[] = {
        {"inside", false, 2.5f, 2.5f, 0.25f},
        {"above the range", false, 15.0f, 10.0f, 1.0f},
        {"below the range", false, -3.0f, 0.0f, 0.0f},
        {"whole numbers round", true, 3.6f, 4.0f, 0.4f},
        {"whole numbers clamp too", true, 12.2f, 10.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        auto& slider = world.CreateObject("fever").AddComponent<Slider>();
        // The range is in place before the listener is added, so a value change caused by setting
        // it would not be counted.
        slider.SetRange(0.0f, 10.0f);
        slider.SetWholeNumbers(c.whole);
        int heard = 0;
        slider.OnValueChanged().AddListener([&heard](float) { ++heard; });
        slider.SetValue(c.set);
        EXPECT_EQ(slider.Value(), c.value);
        EXPECT_NEAR(slider.NormalizedValue(), c.normalized, 1e-6f);
        // The expected count comes from the stored value, not from the one passed in: -3 is
        // clamped to 0, where the slider already stood, so nobody is told, while 15 becomes 10 and
        // is told once.
        EXPECT_EQ(heard, c.value != 0.0f ? 1 : 0) << "0 was the value already";
        // The comparison must use the clamped and rounded value. Setting 15 again gives 10 again,
        // which is no change, although 15 differs from the stored 10.
        slider.SetValue(c.set);
        EXPECT_EQ(heard, c.value != 0.0f ? 1 : 0) << "setting it again changes nothing";
    }
}

TEST(Slider, RangeGivenBackwardsIsSwappedAndTheFillFollowsTheValue) {
    World world;
    SceneObject& o = world.CreateObject("fever");
    auto& slider = o.AddComponent<Slider>();
    auto& fill = world.CreateObject("fill", &o).AddComponent<RectTransform>();
    slider.SetFillRect(&fill);
    // The ends arrive as 1 and -1 and must be stored in ascending order, since the fill's share
    // below is measured from the lower one.
    slider.SetRange(1.0f, -1.0f);
    EXPECT_EQ(slider.MinValue(), -1.0f);
    EXPECT_EQ(slider.MaxValue(), 1.0f);
    // In the range -1 to 1, the value 0.5 lies (0.5 + 1) / 2 = 0.75 of the way up, so the fill's
    // right anchor moves to 0.75 while the left one stays at 0. The silent setter has to move the
    // fill as well.
    slider.SetValueWithoutNotify(0.5f);
    EXPECT_EQ(fill.AnchorMin().x, 0.0f);
    EXPECT_EQ(fill.AnchorMax().x, 0.75f);
}

TEST(Slider, ARangeThatIsNoNumberIsRefusedWithAnError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Covers a NaN at either end and a range of infinite width; no share of the range could be
    // computed from any of them.
    const std::pair<float, float> ranges[] = {{nan, 1.0f}, {0.0f, nan}, {-inf, inf}};
    for (const auto& [lo, hi] : ranges) {
        SCOPED_TRACE(std::to_string(lo) + " .. " + std::to_string(hi));
        // A new capture for each pair keeps the message of an earlier pair from satisfying the
        // check.
        testsupport::LogCapture log;
        World world;
        auto& slider = world.CreateObject("volume").AddComponent<Slider>();
        // A valid range and value come first, so a refusal can be seen to leave all of it alone: 5
        // in 0 to 10 still reads as 0.5 afterwards.
        slider.SetRange(0.0f, 10.0f);
        slider.SetValue(5.0f);
        slider.SetRange(lo, hi);
        EXPECT_TRUE(log.Contains("slider on 'volume': range"));
        EXPECT_EQ(slider.MinValue(), 0.0f);
        EXPECT_EQ(slider.MaxValue(), 10.0f);
        EXPECT_EQ(slider.NormalizedValue(), 0.5f);
    }
}

TEST(Button, ClickRunsListenersInOrderOnlyWhenInteractableAndActive) {
    World world;
    auto& button = world.CreateObject("next").AddComponent<Button>();
    std::vector<int> calls;
    button.OnClick().AddListener([&calls] { calls.push_back(1); });
    // AddListener returns an id, the only handle by which this one lambda can be taken out again
    // later.
    const int second = button.OnClick().AddListener([&calls] { calls.push_back(2); });
    EXPECT_TRUE(button.Click());
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));

    button.OnClick().RemoveListener(second);
    button.SetInteractable(false);
    EXPECT_FALSE(button.Click());
    button.SetInteractable(true);
    button.GetSceneObject().SetActive(false);
    EXPECT_FALSE(button.Click());
    button.GetSceneObject().SetActive(true);
    EXPECT_TRUE(button.Click());
    // The two refused clicks add nothing. The last click adds a single 1, because the second
    // listener has been removed by then.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1}));
    button.OnClick().RemoveAllListeners();
    EXPECT_EQ(button.OnClick().ListenerCount(), 0u);
}

// A run calls the listeners that were there when it began; adding or removing one during the run
// shows only in the next. Each case therefore invokes the event twice and keeps a journal for each
// run.
TEST(UiEvent, ListenersChangedDuringARunTakeEffectFromTheNextRun) {
    using Journal = std::vector<std::string>;
    struct Case {
        const char* name;
        // Adds the listeners; they write into the journal.
        std::function<void(UiEvent<>&, Journal&)> listen;
        Journal first_run, second_run;
    };
    const Case cases[] = {
        {"a listener removes itself",
         [](UiEvent<>& e, Journal& j) {
             // The id is known only once AddListener has returned, but the lambda has to capture
             // it before that. Sharing the int lets the lambda see the value filled in afterwards;
             // a plain copy would miss it.
             auto id = std::make_shared<int>();
             *id = e.AddListener([&e, &j, id] {
                 j.push_back("x");
                 e.RemoveListener(*id);  // its own closure stays alive until it returns
             });
             e.AddListener([&j] { j.push_back("y"); });
         },
         {"x", "y"},
         {"y"}},
        {"a listener removes a later one",
         [](UiEvent<>& e, Journal& j) {
             auto later = std::make_shared<int>();
             e.AddListener([&e, &j, later] {
                 j.push_back("x");
                 // The removed listener is still called in this run, giving x, y, and is gone in
                 // the next, giving x alone.
                 e.RemoveListener(*later);
             });
             *later = e.AddListener([&j] { j.push_back("y"); });
         },
         {"x", "y"},
         {"x"}},
        {"a listener adds one",
         [](UiEvent<>& e, Journal& j) {
             // The flag lives in the closure and survives from run to run, so z is added once,
             // however often the event is invoked.
             e.AddListener([&e, &j, added = false]() mutable {
                 j.push_back("x");
                 if (!added) e.AddListener([&j] { j.push_back("z"); });
                 added = true;
             });
         },
         {"x"},
         {"x", "z"}},
        {"a listener removes them all",
         [](UiEvent<>& e, Journal& j) {
             e.AddListener([&e, &j] {
                 j.push_back("x");
                 e.RemoveAllListeners();
             });
             e.AddListener([&j] { j.push_back("y"); });
         },
         {"x", "y"},
         {}},
        {"a listener runs the event again",
         [](UiEvent<>& e, Journal& j) {
             auto later = std::make_shared<int>();
             // Depth is kept across nested and later runs. The outer run writes x0, then the inner
             // one writes x1 and z; back in the outer run y is still called, since it was there at
             // the start. The second run writes x2 and z.
             e.AddListener([&e, &j, later, depth = 0]() mutable {
                 j.push_back("x" + std::to_string(depth));
                 // Without this return the listener would invoke itself without end. It also keeps
                 // the second run from adding another z.
                 if (depth++ > 0) return;
                 e.RemoveListener(*later);
                 e.AddListener([&j] { j.push_back("z"); });
                 e.Invoke();  // a new run: it sees both changes
             });
             *later = e.AddListener([&j] { j.push_back("y"); });
         },
         {"x0", "x1", "z", "y"},
         {"x2", "z"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        // The listeners hold references to both the journal and the event, so the same two objects
        // serve both runs and only the journal's contents are cleared.
        UiEvent<> event;
        c.listen(event, journal);
        event.Invoke();
        EXPECT_EQ(journal, c.first_run);
        journal.clear();
        event.Invoke();
        EXPECT_EQ(journal, c.second_run);
    }
}

// Serves one component's fields from a map; ReadArray serves a list of such maps, and references
// resolve at once against the objects given by name.
class TableFields : public FieldReader {
public:
    // The transparent comparator lets find and count take a string_view without building a string
    // first.
    std::map<std::string, std::string, std::less<>> Texts;
    std::map<std::string, std::vector<TableFields>, std::less<>> Arrays;
    std::map<std::string, SceneObject*, std::less<>> Objects;
    std::vector<std::string> Errors;

    bool Has(std::string_view name) const override {
        return Texts.count(name) || Arrays.count(name) || Objects.count(name);
    }
    // A name that is not in the map leaves the value as it was, so the caller's default stands.
    void Read(std::string_view name, std::string& value) override {
        if (auto it = Texts.find(name); it != Texts.end()) value = it->second;
    }
    void ReadArray(std::string_view name,
                   const std::function<void(FieldReader&, std::size_t)>& read) override {
        auto it = Arrays.find(name);
        if (it == Arrays.end()) return;
        for (std::size_t i = 0; i < it->second.size(); ++i) {
            read(it->second[i], i);
            // Each element collects its own errors; they are copied up in list order so that a
            // test need look only at the outermost object.
            for (auto& e : it->second[i].Errors) Errors.push_back(e);
        }
    }
    void ReportError(std::string_view name, std::string_view problem) override {
        Errors.push_back(std::string(name) + ": " + std::string(problem));
    }
    void ReadReference(std::string_view name, ReferenceSetter assign) override {
        auto it = Objects.find(name);
        // An absent name is no error. An object that is present but turned down by the setter is
        // one.
        if (it != Objects.end() && !assign(*it->second)) ReportError(name, "does not fit");
    }
    // The kinds of field from here on are accepted and ignored, so a component that asks for them
    // keeps the values it had.
    void Read(std::string_view, bool&) override {}
    void Read(std::string_view, int&) override {}
    void Read(std::string_view, float&) override {}
    void Read(std::string_view, Vec2&) override {}
    void Read(std::string_view, Vec3&) override {}
    void Read(std::string_view, Vec4&) override {}
    void Read(std::string_view, Quat&) override {}
    void Read(std::string_view, std::vector<float>&) override {}
    void Read(std::string_view, std::vector<std::string>&) override {}
    void ReadRecord(std::string_view, const std::function<void(FieldReader&)>&) override {}
    void ReadReferenceList(std::string_view, const std::function<void(std::size_t)>&,
                           const std::function<ReferenceSetter(std::size_t)>&) override {}
};

struct SettingsPanel : Component {
    int SoundToggles = 0;
};

TEST(UiActions, ContentBindsWidgetEventsToRegisteredActions) {
    // The registration is made before ReadFields, which looks the action up by name and reports a
    // name it does not find.
    UiActions::Register<SettingsPanel>("SettingsPanel.SoundToggle",
                                       [](SettingsPanel& p) { ++p.SoundToggles; });
    World world;
    SceneObject& panel_object = world.CreateObject("Settings");
    auto& panel = panel_object.AddComponent<SettingsPanel>();
    SceneObject& bare = world.CreateObject("Bare");

    TableFields good;
    good.Texts["Action"] = "SettingsPanel.SoundToggle";
    good.Objects["Target"] = &panel_object;
    // Each bad entry is a copy of the good one with a single field changed, so its error can come
    // only from that field.
    TableFields unknown = good;
    unknown.Texts["Action"] = "SettingsPanel.Nope";
    TableFields wrong_target = good;
    wrong_target.Objects["Target"] = &bare;
    TableFields fields;
    fields.Arrays["OnValueChanged"] = {good, unknown, wrong_target};

    auto& toggle = world.CreateObject("SoundToggle").AddComponent<Toggle>();
    toggle.ReadFields(fields);
    // Clearing here keeps the action from reaching other tests. It also shows that a bound
    // listener no longer needs the registry, since the toggle below still reaches the panel.
    UiActions::Clear();

    ASSERT_EQ(fields.Errors.size(), 2u);
    EXPECT_EQ(fields.Errors[0], "Action: unknown action 'SettingsPanel.Nope'");
    EXPECT_EQ(fields.Errors[1], "Target: does not fit");
    ASSERT_EQ(toggle.OnValueChanged().ListenerCount(), 1u);
    toggle.SetIsOn(!toggle.IsOn());
    EXPECT_EQ(panel.SoundToggles, 1);
    toggle.SetIsOnWithoutNotify(!toggle.IsOn());
    EXPECT_EQ(panel.SoundToggles, 1);

    // The panel reference must not be used from here on, so the last toggle is not followed by a
    // look at its counter.
    world.Destroy(panel_object);
    world.Frame();
    toggle.SetIsOn(!toggle.IsOn());  // the target is gone: nothing happens, nothing breaks
}

}  // namespace
