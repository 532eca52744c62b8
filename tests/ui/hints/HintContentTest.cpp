// The hints and the touch visualiser as content builds them: the game's templates hold together,
// and a gesture script reads its flags by name.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "main/GameComponents.h"
#include "platform/scene/World.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/EngineComponents.h"
#include "platform/scene/content/SceneLoader.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiParticleSystem.h"
#include "support/LogCapture.h"
#include "ui/hints/CTouchDragUI.h"
#include "ui/hints/CTouchGestureUI.h"
#include "ui/touch/CTouchGrabIndicator.h"
#include "ui/touch/CTouchGrabInput.h"

using platform::SceneObject;
using Flag = ETouchGestureActionType;

namespace {

// gtest makes a fresh fixture for each test, so a world filled by one test never reaches the next.
// Member order matters: each loader is constructed from a library and the registry, which must
// therefore be declared above it. The log comes first so that it is already there while the rest
// is set up.
class HintContent : public testing::Test {
protected:
    HintContent() {
        platform::RegisterEngineComponents(registry);
        RegisterGameComponents(registry);
    }
    // A missing template fails the EXPECT with the loader's own error text. It then throws,
    // because gtest's ASSERT macros cannot be used in a function that returns a value and there is
    // no object to refer to. gtest reports the exception as a failure of that test alone.
    SceneObject& Build(const char* name) {
        std::string error;
        const auto blueprint = game_loader.TemplateBlueprint(name, error);
        EXPECT_NE(blueprint, nullptr) << error;
        SceneObject* built = blueprint ? world.Instantiate(*blueprint) : nullptr;
        if (!built) throw std::runtime_error(std::string("no ") + name);
        return *built;
    }

    testsupport::LogCapture log;
    platform::ComponentRegistry registry;
    platform::ContentLibrary game_content{std::string(CARRYON_SOURCE_DIR) + "/content"};
    platform::ContentLibrary fixtures{std::string(CARRYON_SOURCE_DIR) + "/tests/fixtures/content"};
    platform::SceneLoader game_loader{game_content, registry};
    platform::SceneLoader fixture_loader{fixtures, registry};
    platform::World world;
};

TEST_F(HintContent, TheGamesHintTemplatesFindEveryPartTheyName) {
    auto* gesture = Build("TouchGestureHint").GetComponent<CTouchGestureUI>();
    ASSERT_NE(gesture, nullptr);
    // One expectation covers all the references, so a failure says that some part was not found
    // but not which one.
    EXPECT_TRUE(gesture->TouchTransform && gesture->TouchAlpha && gesture->HoldFill &&
                gesture->HoldDilate && gesture->ParticlesParent && gesture->TouchEffect &&
                gesture->Title && gesture->TitleAlpha);
    // No frame has run since Build, so the three trails must already be idle when Instantiate
    // returns.
    EXPECT_EQ(gesture->Trails().Idle().size(), 3u) << "a trail template with a particle effect";
    EXPECT_GE(gesture->GestureActions.size(), 3u) << "tap, swipe and hold";

    auto* drag = Build("TouchDragHint").GetComponent<CTouchDragUI>();
    ASSERT_NE(drag, nullptr);
    EXPECT_TRUE(drag->TouchDragTransform && drag->GrowTransform && drag->FillImage &&
                drag->DragParticles);
    // ActiveSelf reads the object's own flag, so an inactive parent could not make this pass by
    // accident.
    EXPECT_FALSE(drag->GrowTransform->GetSceneObject().ActiveSelf()) << "until a hold";

    SceneObject& visualiser = Build("TouchGrabIndicator");
    auto* grab = visualiser.GetComponent<CTouchGrabIndicator>();
    ASSERT_NE(grab, nullptr);
    EXPECT_NE(visualiser.GetComponent<CTouchGrabInput>(), nullptr) << "wired to the pointer";
    EXPECT_TRUE(grab->TouchGrabUI && grab->FistImage && grab->HandImage && grab->FingerImage &&
                grab->Finger && grab->Ring && grab->RingOutline && grab->RingImage &&
                grab->DragParticles);
    // Checked last so that it covers all three builds. The streamed front() is evaluated only when
    // the expectation fails, that is, when there is an error to show.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(HintContent, AGestureScriptReadsItsFlagsByNameAndAimsAtSceneObjects) {
    const platform::SceneLoadResult result = fixture_loader.LoadScene(world, "GestureScript");
    ASSERT_TRUE(result.Ok()) << result.Errors.front();
    EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();
    // The tests rely on the order of roots in the fixture: root 0 is the object aimed at and root
    // 1 carries the hint.
    const auto* hint = result.Roots.at(1)->GetComponent<CTouchGestureUI>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->LoopLimit, 2);
    EXPECT_FLOAT_EQ(hint->StopOnSwipeLength, 0.25f);
    ASSERT_EQ(hint->GestureActions.size(), 2u) << "the file's list replaces the default one";
    const CTouchGestureAction& first = hint->GestureActions[0];
    // The whole value is compared, so a flag too many fails as surely as one missing.
    EXPECT_EQ(first.ActionType, Flag::Move | Flag::ParticleOn);
    EXPECT_FLOAT_EQ(first.Duration, 0.5f);
    EXPECT_EQ(first.Position, platform::Vec2(0.1f, 0.2f));
    EXPECT_FALSE(first.ScenePosition);
    const CTouchGestureAction& second = hint->GestureActions[1];
    EXPECT_EQ(second.ActionType, Flag::Move | Flag::Scale | Flag::SetAlpha | Flag::OverrideText);
    // Compares addresses: the reference must lead to the transform of the very object made by this
    // load, not to an equal one.
    EXPECT_EQ(second.ScenePosition.Get(), &result.Roots.at(0)->GetTransform());
    EXPECT_EQ(second.Scale, platform::Vec2(0.5f, 0.5f));
    EXPECT_FLOAT_EQ(second.Alpha, 0.5f);
    EXPECT_FLOAT_EQ(second.Duration, 1.0f) << "the default";
    EXPECT_EQ(second.OverrideText, "GO");
}

TEST_F(HintContent, AnUnknownFlagIsAnErrorThatNamesItAndWhereItIs) {
    const platform::SceneLoadResult result =
        fixture_loader.LoadScene(world, "GestureScriptBadFlag");
    ASSERT_FALSE(result.Ok());
    const std::string& error = result.Errors.front();
    // The path counts from zero: the first object's first action. Searching for a part of the
    // message leaves the wording around it free to change.
    EXPECT_NE(error.find("/objects/0/components/CTouchGestureUI/GestureActions/0/ActionType"),
              std::string::npos)
        << error;
    EXPECT_NE(error.find("unknown flag 'Jump'"), std::string::npos) << error;
}

}  // namespace
