// The gameplay UI built from a scene file: every field is read under its own name and the
// references land on the objects the file names.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/CObjectPoolingSystem.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/scene/content/ComponentRegistry.h"
#include "platform/scene/content/ContentLibrary.h"
#include "platform/scene/content/EngineComponents.h"
#include "platform/scene/content/SceneLoader.h"
#include "platform/ui/Text.h"
#include "ui/CEffectManagerBase.h"
#include "ui/CLifeController.h"
#include "ui/CObjectVisibilityController.h"
#include "ui/CProductSpecificGamePlayUI.h"

namespace {

using platform::SceneObject;
using platform::Vec3;

// Loads the scene file into a fresh world for each test. GoogleTest builds a new fixture object
// per test, so components, registrations and objects do not carry over from one to the next.
class GameplayUiContent : public testing::Test {
protected:
    GameplayUiContent() {
        // Component types are looked up by name, so the engine's own and the game's have to be
        // registered before a scene is loaded. The string is the key for the type and has to match
        // the spelling used in the content.
        platform::RegisterEngineComponents(registry);
        registry.Register<CObjectPoolingSystem>("CObjectPoolingSystem");
        registry.Register<CGameplayUIBase>("CGameplayUIBase");
        registry.Register<CProductSpecificGamePlayUI>("CProductSpecificGamePlayUI");
        registry.Register<CObjectVisibilityController>("CObjectVisibilityController");
        registry.Register<CEffectManagerBase>("CEffectManagerBase");
        registry.Register<CLifeController>("CLifeController");
    }
    // Logging is a global switch, so it is put back on here, and a test that turned it off cannot
    // silence the ones after it.
    ~GameplayUiContent() override { platform::Log::SetEnabled(true); }

    // Finds an object by a path that starts with a root's name. For "App/Canvas/GamePlayPanel" the
    // root App matches the prefix "App/", and the rest, "Canvas/GamePlayPanel", goes to FindChild.
    // A path without a slash names the root itself. Root names are expected to be unique: of two
    // equal ones, the later decides. An unknown path throws, which ends the test with the path in
    // the message instead of a null reference.
    SceneObject& At(const std::string& path) const {
        SceneObject* object = nullptr;
        for (SceneObject* root : world.RootObjects()) {
            const std::string name = root->Name() + "/";
            if (path == root->Name()) object = root;
            // rfind with position 0 tests for a prefix. The slash in name keeps a root called App
            // from matching a path that begins with a longer name such as "Apple/".
            if (path.rfind(name, 0) == 0) object = root->FindChild(path.substr(name.size()));
        }
        if (!object) throw std::runtime_error("no object at " + path);
        return *object;
    }
    // Returns null when the object exists but has no Text; a wrong path throws in At.
    platform::Text* TextAt(const std::string& path) const {
        return At(path).GetComponent<platform::Text>();
    }

    // Members are built in this order, and the loader takes the library and the registry, so both
    // have to stand above it. The world comes last and is therefore destroyed first, while the
    // registry and library still exist.
    platform::ComponentRegistry registry;
    // CARRYON_SOURCE_DIR has to be defined by the build as the source root, so the fixtures are
    // found whatever directory the test runs from.
    platform::ContentLibrary library{std::string(CARRYON_SOURCE_DIR) + "/tests/fixtures/content"};
    platform::SceneLoader loader{library, registry};
    platform::World world;
};

TEST_F(GameplayUiContent, FieldsAndReferencesComeFromTheSceneFile) {
    const platform::SceneLoadResult result = loader.LoadScene(world, "GameplayUi");
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list. The same holds for the warnings below.
    ASSERT_TRUE(result.Ok()) << result.Errors.front();
    EXPECT_TRUE(result.Warnings.empty()) << result.Warnings.front();

    auto* ui = CProductSpecificGamePlayUI::ProductSpecificGamePlayUIInstance.Get();
    ASSERT_NE(ui, nullptr);
    // The product UI is also the base class's instance, so code that knows only the base reaches
    // the same object.
    EXPECT_EQ(CGameplayUIBase::Instance.Get(), ui);

    const std::string canvas = "App/Canvas/";
    const std::string play = canvas + "GamePlayPanel/";
    // Pairs the object a field refers to with the path it should have. Fields that hold a
    // component are compared through the object the component sits on.
    struct Link {
        const char* field;
        const SceneObject* target;
        std::string path;
    };
    // Several targets share a leaf name, such as the two GameResultText objects and the two called
    // Coins below the success and fail panels. Full paths tell them apart, so swapped references
    // fail. The last two rows are not read from the file: the UI finds them itself at creation,
    // starting from the race number text and the achievement object.
    const Link links[] = {
        {"GameResultTextSuccess", &ui->GameResultTextSuccess->GetSceneObject(),
         canvas + "PanalGameEndWithSuccess/GameResultText"},
        {"GameResultTextFail", &ui->GameResultTextFail->GetSceneObject(),
         canvas + "PanalGameEndWithFail/GameResultText"},
        {"FeverModePanel", ui->FeverModePanel.Get(), play + "FeverModePanel"},
        {"MainMenuPanel", ui->MainMenuPanel.Get(), canvas + "MainMenuPanel"},
        {"GamePlayPanel", ui->GamePlayPanel.Get(), canvas + "GamePlayPanel"},
        {"RestartPanel", ui->RestartPanel.Get(), canvas + "RestartPanel"},
        {"GamePlayPanelRunModeAddOnsVisibility",
         &ui->GamePlayPanelRunModeAddOnsVisibility->GetSceneObject(), play + "RunModeAddOns"},
        {"FeverModeSlider", &ui->FeverModeSlider->GetSceneObject(), play + "FeverModePanel/Slider"},
        {"ImageProgressFill", &ui->ImageProgressFill->GetSceneObject(), play + "ProgressBar/Fill"},
        {"ProgressBar", ui->ProgressBar.Get(), play + "ProgressBar"},
        {"LevelText", &ui->LevelText->GetSceneObject(), play + "LevelText"},
        {"CollectedCoinsText", &ui->CollectedCoinsText->GetSceneObject(), play + "Coins/CoinsText"},
        {"PanalGameEndWithSuccess", ui->PanalGameEndWithSuccess.Get(),
         canvas + "PanalGameEndWithSuccess"},
        {"PanalGameEndWithFail", ui->PanalGameEndWithFail.Get(), canvas + "PanalGameEndWithFail"},
        {"ParticlesWin", ui->ParticlesWin.Get(), "Templates/ParticlesWin"},
        {"TextWinCointMultiplied", &ui->TextWinCointMultiplied->GetSceneObject(),
         canvas + "PanalGameEndWithSuccess/MultipliedButton/Caption"},
        {"TextWinCoinBaseValue", &ui->TextWinCoinBaseValue->GetSceneObject(),
         canvas + "PanalGameEndWithSuccess/Coins"},
        {"TextLooseCoinBaseValue", &ui->TextLooseCoinBaseValue->GetSceneObject(),
         canvas + "PanalGameEndWithFail/Coins"},
        {"WeaponInventroy", ui->WeaponInventroy.Get(), canvas + "WeaponInventroy"},
        {"ItemName", &ui->ItemName->GetSceneObject(), play + "Item/Name"},
        {"ItemCount", &ui->ItemCount->GetSceneObject(), play + "Item/Count"},
        {"MainMenuTotalCoins", &ui->MainMenuTotalCoins->GetSceneObject(),
         canvas + "MainMenuPanel/TotalCoins"},
        {"HorizontalDragIndicator", ui->HorizontalDragIndicator.Get(),
         play + "HorizontalDragIndicator"},
        {"HorizontalSwipeIndicator", ui->HorizontalSwipeIndicator.Get(),
         play + "HorizontalSwipeIndicator"},
        {"TapAndDragIndicator", ui->TapAndDragIndicator.Get(), play + "TapAndDragIndicator"},
        {"SkipButton", ui->SkipButton.Get(), canvas + "PanalGameEndWithFail/SkipButton"},
        {"AchivementObject", ui->AchivementObject.Get(), play + "Achivement"},
        {"TextRacePositionNumberField", &ui->TextRacePositionNumberField->GetSceneObject(),
         play + "RacePosition/Number"},
        {"TextRacePositionNumberSuffixField",
         &ui->TextRacePositionNumberSuffixField->GetSceneObject(), play + "RacePosition/Suffix"},
        {"RacePositionAnim (found at creation)", &ui->RacePositionAnim->GetSceneObject(),
         play + "RacePosition"},
        {"achievement text (found at creation)", &ui->AchivementObjectCache.mText->GetSceneObject(),
         play + "Achivement/Text"},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.field);
        // Compares addresses, so an object that merely has the same name does not pass.
        EXPECT_EQ(link.target, &At(link.path));
    }

    // The two Force flags differ, and so do the distances 2.5, 1.25 and 0.25, so a value read into
    // its neighbour's field would show.
    EXPECT_TRUE(ui->ForceFeverModeOff);
    EXPECT_FALSE(ui->ForceProgressBarOff);
    EXPECT_FLOAT_EQ(ui->FailEmojiCamDistaceMeter, 2.5f);
    EXPECT_EQ(ui->FailEmojiScale, Vec3(0.6f));
    EXPECT_FLOAT_EQ(ui->WinParticleDistFromCam, 1.25f);
    EXPECT_FALSE(ui->WinParticlesRelToCam);
    EXPECT_FLOAT_EQ(ui->FailEmojiUDistMeter, 0.25f);
    EXPECT_EQ(ui->ParticlesWinPos, Vec3(0.0f, 1.0f, 90.0f));

    auto* addons = ui->GamePlayPanelRunModeAddOnsVisibility.Get();
    EXPECT_FALSE(addons->InitialVisibility);
    // Stops here on a wrong size, since the next line reads the second entry.
    ASSERT_EQ(addons->ObjectList.size(), 2u);
    EXPECT_EQ(addons->ObjectList[1].Get(), &At(play + "Item"));
    // Follows from InitialVisibility being false: the group switches its listed objects off as the
    // scene is created, so Item is inactive without a frame having run.
    EXPECT_FALSE(At(play + "Item").ActiveSelf()) << "hidden at creation";
    EXPECT_EQ(CEffectManagerBase::EffectManagerBaseInstance->FailEmoji.Get(),
              &At("Templates/FailEmoji"));
}

// Runs the loaded UI through one level in playing order, from start through menu, gameplay and win
// to fail. The steps build on each other: panels, texts and spawned objects from earlier calls are
// still there when the later ones are checked.
TEST_F(GameplayUiContent, TheLoadedUiPlaysALevelsCalls) {
    ASSERT_TRUE(loader.LoadScene(world, "GameplayUi").Ok());
    auto* ui = CProductSpecificGamePlayUI::ProductSpecificGamePlayUIInstance.Get();
    ASSERT_NE(ui, nullptr);
    // The drag hint is shown at scene start, which happens in the first frame and not during
    // loading.
    world.Frame();
    EXPECT_TRUE(At("App/Canvas/GamePlayPanel/HorizontalDragIndicator").ActiveSelf());

    ui->EnterMainMenu();
    ui->ShowGamePlayUIs();
    ui->ShowGamePlayRunModeAddOnUIs(true);
    // Item was hidden at creation as part of the add-ons group, so this shows that the call
    // reached the group through the loaded reference.
    EXPECT_TRUE(At("App/Canvas/GamePlayPanel/Item").ActiveSelf());
    ui->SetRacePosition(3);
    EXPECT_EQ(TextAt("App/Canvas/GamePlayPanel/RacePosition/Suffix")->GetText(), "RD PLACE");

    ui->SetGameResultText("Level Completed");
    // Set before ShowWinUIs, which creates the particles. The new position replaces the one from
    // the file, (0, 1, 90), and is checked as a world position below.
    ui->SetWinParticlesPosition(Vec3(0.0f, 2.0f, 95.0f));
    ui->ShowWinUIs();
    // Called after the win panel is up, so the caption has to follow a later change: 3 times 7
    // coins gives 21.
    ui->SetCoinCollected(7);
    EXPECT_TRUE(At("App/Canvas/PanalGameEndWithSuccess").ActiveSelf());
    EXPECT_EQ(TextAt("App/Canvas/PanalGameEndWithSuccess/MultipliedButton/Caption")->GetText(),
              "Win 3X\n21");
    // Stops the test if no particles were created, because the next line reads their transform.
    ASSERT_TRUE(ui->ParticlesWinInstance);
    EXPECT_EQ(ui->ParticlesWinInstance->GetTransform().Position(), Vec3(0.0f, 2.0f, 95.0f));

    ui->ShowFailUIs();
    EXPECT_TRUE(At("App/Canvas/PanalGameEndWithFail").ActiveSelf());
    // One child means that the emoji was attached to the camera and that the win particles were
    // not.
    EXPECT_EQ(At("Main Camera").ChildCount(), 1u) << "the fail emoji";
}

}  // namespace
