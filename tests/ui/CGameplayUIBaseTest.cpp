/*
 * Checks the gameplay UI inside a scene built by UiTestScene: the panels each screen change shows,
 * the texts the setters write, and how the win effect, fail emoji, hints, loading screen and coin
 * counter behave over time. A test typically calls a method of scene.ui, runs frames if the result
 * depends on a per-frame step, and then reads the scene's objects by name. The UiKind matters,
 * because the product UI's per-frame step replaces the base's. Tests of missing references empty a
 * Ref on the UI and read the outcome from a LogCapture.
 */
#include "ui/CGameplayUIBase.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/ui/Image.h"
#include "support/LogCapture.h"
#include "ui/UiTestScene.h"
#include "ui/anim/CUIAnimations.h"
#include "ui/hints/CScreenPoints.h"
#include "ui/hints/CTouchDragUI.h"

namespace {

using platform::SceneObject;
using platform::Vec3;
using uitest::UiKind;
using uitest::UiTestScene;

// The panels a screen change touches, in the order of the expectation strings below.
const char* const Panels[] = {"MainMenuPanel", "GamePlayPanel", "RestartPanel",
                              "PanalGameEndWithSuccess", "PanalGameEndWithFail"};

// Runs each change in a new scene four times: with and without the RestartPanel reference,
// starting from all panels shown and from all hidden. Both starts are needed to prove a '-', since
// a panel forced to one state would still match one of them.
TEST(GameplayUiScreens, EachChangeShowsAndHidesItsPanels) {
    // '1' shown, '0' hidden, '-' left as it was; the last column: result texts cleared.
    struct Case {
        const char* name;
        std::function<void(CGameplayUIBase&)> change;
        // One character for each entry of Panels, in the same order: "00100" shows RestartPanel
        // and hides the other four.
        const char* panels;
        bool clears_results;
    };
    const Case cases[] = {
        {"init", [](CGameplayUIBase& ui) { ui.Init(); }, "---00", true},
        {"main menu", [](CGameplayUIBase& ui) { ui.EnterMainMenu(); }, "10000", true},
        {"main menu over the running level",
         [](CGameplayUIBase& ui) { ui.EnterMainMenuInstantGameplayMode(); }, "11000", true},
        {"restart", [](CGameplayUIBase& ui) { ui.EnterRestartMenu(); }, "00100", true},
        {"level switch", [](CGameplayUIBase& ui) { ui.EnterLevelSwitchMenu(); }, "00100", true},
        {"gameplay", [](CGameplayUIBase& ui) { ui.ShowGamePlayUIs(); }, "010--", false},
        {"win", [](CGameplayUIBase& ui) { ui.ShowWinUIs(); }, "---10", false},
        {"fail", [](CGameplayUIBase& ui) { ui.ShowFailUIs(); }, "---01", false},
    };
    for (const Case& c : cases) {
        for (bool with_restart_panel : {true, false}) {
            for (bool start_shown : {true, false}) {
                SCOPED_TRACE(std::string(c.name) + (with_restart_panel ? "" : ", no RestartPanel") +
                             (start_shown ? ", from all shown" : ", from all hidden"));
                testsupport::LogCapture log;
                UiTestScene scene(UiKind::ProductSpecific, /*with_pool=*/true);
                for (const char* panel : Panels) scene.Object(panel).SetActive(start_shown);
                // Empties only the UI's reference. The object stays in the scene, so its state can
                // still be read below.
                if (!with_restart_panel) scene.ui->RestartPanel.Reset();
                // Fills both result texts first, so that a cleared text differs from one left
                // alone.
                scene.ui->SetGameResultText("You did it");

                c.change(*scene.ui);

                for (int i = 0; i < 5; ++i) {
                    SCOPED_TRACE(Panels[i]);
                    const char want = c.panels[i];
                    // Without a RestartPanel reference the restart object is never touched.
                    const bool untouched = want == '-' || (i == 2 && !with_restart_panel);
                    // For "win" ("---10") from all hidden, the first three stay hidden, the
                    // success panel is shown and the fail panel hidden.
                    const bool expected = untouched ? start_shown : want == '1';
                    EXPECT_EQ(scene.Shown(Panels[i]), expected);
                }
                const std::string result = c.clears_results ? "" : "You did it";
                EXPECT_EQ(scene.TextAt("GameResultTextSuccess").GetText(), result);
                EXPECT_EQ(scene.TextAt("GameResultTextFail").GetText(), result);
                // An absent RestartPanel must not be logged as an error either. The message is
                // evaluated only when the check fails, so front() is not called on an empty list.
                EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
            }
        }
    }
}

TEST(GameplayUiScreens, InitEmptiesTheFeverMeterAndWeaponInventoryFollowsItsButtons) {
    UiTestScene scene;
    // Starts from a filled meter, so the zero below has to come from Init.
    scene.ui->SetFeverModePercent(80.0f);
    scene.ui->Init();
    EXPECT_FLOAT_EQ(scene.ui->FeverModeSlider->Value(), 0.0f);

    scene.ui->ShowWeaponInventory();
    EXPECT_TRUE(scene.Shown("WeaponInventroy"));
    scene.ui->CloseWeaponInventory();
    EXPECT_FALSE(scene.Shown("WeaponInventroy"));
}

TEST(GameplayUiTexts, CoinCountsFillTheResultPanels) {
    struct Case {
        int coins;
        // Three times the coins, after a fixed first line: 7 coins give "Win 3X" and then 21.
        const char* multiplied;
        const char* base;
    };
    const Case cases[] = {
        {0, "Win 3X\n0", "0"}, {7, "Win 3X\n21", "7"}, {250, "Win 3X\n750", "250"}};
    UiTestScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        scene.ui->SetCoinCollected(c.coins);
        EXPECT_EQ(scene.ui->CoinCollected, c.coins);
        EXPECT_EQ(scene.TextAt("TextWinCointMultiplied").GetText(), c.multiplied);
        EXPECT_EQ(scene.TextAt("TextWinCoinBaseValue").GetText(), c.base);
        EXPECT_EQ(scene.TextAt("TextLooseCoinBaseValue").GetText(), c.base);
    }
}

TEST(GameplayUiTexts, PercentagesBecomeShares) {
    struct Case {
        const char* name;
        float fever_percent;
        float progress_percent;
        // The percentage divided by 100, for the slider as for the fill: 50 becomes 0.5.
        float slider;
        float fill;
    };
    const Case cases[] = {
        {"half", 50.0f, 50.0f, 0.5f, 0.5f},
        {"full", 100.0f, 100.0f, 1.0f, 1.0f},
        {"empty", 0.0f, 0.0f, 0.0f, 0.0f},
    };
    UiTestScene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.ui->SetFeverModePercent(c.fever_percent);
        scene.ui->SetProgressPercent(c.progress_percent);
        EXPECT_FLOAT_EQ(scene.ui->FeverModeSlider->Value(), c.slider);
        EXPECT_FLOAT_EQ(scene.ui->ImageProgressFill->FillAmount(), c.fill);
    }
}

TEST(GameplayUiTexts, LevelItemAndTotalsAreWrittenAsGiven) {
    UiTestScene scene;
    // UpdateTotalCoins takes its number from the ledger, so the total is set before the call.
    scene.ledger.Total = 1234;
    scene.ui->SetLevel("LV. 12");
    scene.ui->SetItemName("Scarf");
    scene.ui->SetItemCount(3);
    scene.ui->UpdateTotalCoins();
    EXPECT_EQ(scene.TextAt("LevelText").GetText(), "LV. 12");
    EXPECT_EQ(scene.TextAt("ItemName").GetText(), "Scarf");
    EXPECT_EQ(scene.TextAt("ItemCount").GetText(), "3");
    EXPECT_EQ(scene.TextAt("MainMenuTotalCoins").GetText(), "1234");
    // Writes the number it is given: the text shows 1500 while the ledger still holds 1234.
    scene.ui->SetMainMenuTotalCoins(1500);
    EXPECT_EQ(scene.TextAt("MainMenuTotalCoins").GetText(), "1500");

    // The item texts are optional: without them the calls do nothing, and say nothing.
    testsupport::LogCapture log;
    scene.ui->ItemName.Reset();
    scene.ui->ItemCount.Reset();
    scene.ui->SetItemName("Hat");
    scene.ui->SetItemCount(4);
    // The text object is still in the scene and keeps "Scarf", because only the UI's reference to
    // it was emptied.
    EXPECT_EQ(scene.TextAt("ItemName").GetText(), "Scarf");
    EXPECT_TRUE(log.Errors().empty());
}

TEST(GameplayUiTexts, InPlayCounterShowsLevelCoinsOrTheTotal) {
    struct Case {
        const char* name;
        UiKind kind;
        // True shows the coins of the level, held by the manager; false shows the ledger's total.
        bool session_count;
        const char* after_show;   // after ShowGamePlayUIs
        const char* after_frame;  // after the total grew and a frame ran
    };
    const Case cases[] = {
        {"level coins", UiKind::Base, true, "9", "9"},
        {"total, refreshed each frame", UiKind::Base, false, "120", "130"},
        // The product UI's per-frame step replaces the base's, so the total is not refreshed.
        {"total, product UI", UiKind::ProductSpecific, false, "120", "120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene(c.kind);
        scene.Frames(1);
        // The total (120) and the level's coins (9) differ, so the text tells which of the two was
        // shown.
        scene.ledger.Total = 120;
        scene.manager->SetCoinCollected(9);
        scene.ui->ShowSessionCoinCountInGamePlay = c.session_count;
        scene.ui->ShowGamePlayUIs();
        EXPECT_EQ(scene.TextAt("CollectedCoinsText").GetText(), c.after_show);
        // Raised after the screen is already up, so 130 can appear only if the per-frame step
        // writes the text again.
        scene.ledger.Total = 130;
        scene.Frames(1);
        EXPECT_EQ(scene.TextAt("CollectedCoinsText").GetText(), c.after_frame);
    }
}

TEST(GameplayUiSteps, ForcedOffPanelsAndTheSkipButtonStayHidden) {
    struct Case {
        const char* name;
        UiKind kind;
        bool panels_hidden;  // by the base's per-frame step only
    };
    const Case cases[] = {{"base UI", UiKind::Base, true},
                          {"product UI", UiKind::ProductSpecific, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene(c.kind);
        scene.ui->ForceFeverModeOff = true;
        scene.ui->ForceProgressBarOff = true;
        scene.ui->SetSkipButtonHideEnabled(true);
        scene.Frames(1);
        EXPECT_EQ(scene.Shown("FeverModePanel"), !c.panels_hidden);
        EXPECT_EQ(scene.Shown("ProgressBar"), !c.panels_hidden);
        // The after-frame step is shared.
        EXPECT_FALSE(scene.Shown("SkipButton"));

        scene.ui->SetSkipButtonHideEnabled(false);
        // Shown by hand, so that the next frame proves the after-frame step leaves the button
        // alone once hiding is switched off.
        scene.Object("SkipButton").SetActive(true);
        scene.Frames(1);
        EXPECT_TRUE(scene.Shown("SkipButton")) << "the UI never hides it unasked";
    }
}

TEST(GameplayUiSteps, CreationTakesTheInstanceAndHidesTheTapHint) {
    UiTestScene scene;
    // No frame has run yet, so both effects must come from building the scene and not from a
    // per-frame step.
    EXPECT_EQ(CGameplayUIBase::Instance.Get(), scene.ui);
    EXPECT_FALSE(scene.Shown("TapAndDragIndicator"));
}

// Active copies of the win effect in the scene.
int LiveWinEffects(const UiTestScene& scene) {
    int live = 0;
    // Looks at root objects only, so a copy placed under a parent would not be counted.
    for (const SceneObject* object : scene.world.RootObjects()) {
        // The whole name must match, which leaves out a template named "ParticlesWin", and an
        // inactive copy adds 0.
        live += object->Name() == "cloned ParticlesWin" && object->ActiveInHierarchy() ? 1 : 0;
    }
    return live;
}

TEST(GameplayUiWinEffect, OneEffectUntilGameplayForgetsIt) {
    UiTestScene scene(UiKind::ProductSpecific, /*with_pool=*/true);
    scene.Frames(1);

    scene.ui->ShowWinUIs();
    const SceneObject* first = scene.ui->ParticlesWinInstance.Get();
    ASSERT_NE(first, nullptr);
    scene.ui->ShowWinUIs();
    EXPECT_EQ(scene.ui->ParticlesWinInstance.Get(), first);
    EXPECT_EQ(LiveWinEffects(scene), 1);

    // Handed back to the pool it is out of sight, but still the UI's: no second one yet.
    scene.ui->DestroyWinParticles();
    EXPECT_FALSE(first->ActiveSelf());
    scene.ui->ShowWinUIs();
    EXPECT_EQ(scene.ui->ParticlesWinInstance.Get(), first);
    // The UI still holds the pooled effect, so showing the win screen again neither makes a copy
    // nor switches the old one back on.
    EXPECT_EQ(LiveWinEffects(scene), 0);

    // A Ref becomes empty when its object is destroyed, which the raw pointer `first` cannot tell.
    const platform::Ref<SceneObject> old = scene.ui->ParticlesWinInstance;
    scene.ui->ShowGamePlayUIs();
    EXPECT_FALSE(scene.ui->ParticlesWinInstance);
    // Gives a destruction put off to the end of the frame time to happen before the Ref is read.
    scene.Frames(1);
    EXPECT_FALSE(old) << "destroyed outright, not kept by the pool";

    scene.ui->ShowWinUIs();
    ASSERT_TRUE(scene.ui->ParticlesWinInstance);
    // With the reference emptied by ShowGamePlayUIs, the next win screen makes a new effect.
    EXPECT_NE(scene.ui->ParticlesWinInstance.Get(), first);
    EXPECT_EQ(LiveWinEffects(scene), 1);
}

TEST(GameplayUiWinEffect, CameraRelativeEffectFollowsForThreeSecondsThenStays) {
    UiTestScene scene(UiKind::ProductSpecific, /*with_pool=*/true);
    platform::Transform& cam = scene.main_camera->GetTransform();
    cam.SetEulerAngles(Vec3(0.0f, 90.0f, 0.0f));  // looking along +x
    scene.Frames(1);

    scene.ui->ShowWinUIs();
    SceneObject& effect = *scene.ui->ParticlesWinInstance;
    const float distance = scene.ui->WinParticleDistFromCam;
    // Computed once for the whole test, which holds because the camera is moved below but not
    // turned again.
    const Vec3 ahead = cam.Forward() * distance;
    EXPECT_NEAR(glm::distance(effect.GetTransform().Position(), cam.Position() + ahead), 0.0f,
                1e-4f)
        << "placed in the frame it starts";

    const float start = CTime::GetInstance().GetTime();
    Vec3 last = effect.GetTransform().Position();
    for (int frame = 0; frame < 80; ++frame) {
        // Moves the camera before each frame, so an effect that no longer follows falls behind at
        // once.
        cam.Translate(Vec3(0.0f, 0.0f, 1.0f));
        scene.Frames(1);
        const float elapsed = CTime::GetInstance().GetTime() - start;
        const Vec3 now = effect.GetTransform().Position();
        SCOPED_TRACE(elapsed);
        // Nothing is checked between 2.9 and 3.1 s, which leaves room for the frame in which
        // following stops. Before that the effect must sit at the camera's new place; after it, it
        // must not move at all.
        if (elapsed <= 2.9f) {
            EXPECT_NEAR(glm::distance(now, cam.Position() + ahead), 0.0f, 1e-4f);
        } else if (elapsed >= 3.1f) {
            EXPECT_EQ(now, last) << "stays where it was last put";
        }
        last = now;
    }
}

TEST(GameplayUiWinEffect, FixedEffectStandsAtTheGivenPosition) {
    UiTestScene scene(UiKind::ProductSpecific, /*with_pool=*/true);
    // With this off, the effect takes the position given below and not one in front of the camera.
    scene.ui->WinParticlesRelToCam = false;
    scene.Frames(1);
    scene.ui->SetWinParticlesPosition(Vec3(4.0f, 1.0f, 80.0f));
    scene.ui->ShowWinUIs();
    // Moves the camera after the effect has started: an effect still tied to it would leave its
    // place during the next frames.
    scene.main_camera->GetTransform().Translate(Vec3(0.0f, 0.0f, 5.0f));
    scene.Frames(3);
    EXPECT_EQ(scene.ui->ParticlesWinInstance->GetTransform().Position(), Vec3(4.0f, 1.0f, 80.0f));
}

TEST(GameplayUiFailEmoji, StandsInFrontOfTheCameraAtTheUiScaleAndGoesAfterItsLife) {
    UiTestScene scene(UiKind::ProductSpecific, /*with_pool=*/true);
    platform::Transform& cam = scene.main_camera->GetTransform();
    cam.SetPosition(Vec3(1.0f, 5.0f, -3.0f));
    cam.SetEulerAngles(Vec3(20.0f, 30.0f, 0.0f));
    scene.ui->FailEmojiUDistMeter = 0.5f;
    scene.Frames(1);

    scene.ui->ShowFailUIs();
    // Finds the emoji as the camera's only child. With no child or several the pointer stays null
    // and the next check stops the test.
    SceneObject* emoji = cam.ChildCount() == 1 ? &cam.GetChild(0).GetSceneObject() : nullptr;
    ASSERT_NE(emoji, nullptr) << "the emoji rides on the main camera";
    // 0.5 along the camera's own up axis and 2 along its view. The camera is tilted, so using the
    // world's up axis would give another point.
    const Vec3 expected = cam.Position() + cam.Up() * 0.5f + cam.Forward() * 2.0f;
    EXPECT_NEAR(glm::distance(emoji->GetTransform().Position(), expected), 0.0f, 1e-4f);
    // The effect manager's own test sees a scale of 2, so 0.75 shows that the UI sets its own
    // scale on the copy.
    EXPECT_EQ(emoji->GetTransform().LocalScale(), Vec3(0.75f));
    EXPECT_TRUE(emoji->ActiveInHierarchy());

    // 30 s later it is out of sight and waits on the pool's list for destruction.
    const int frames_to_end = static_cast<int>(30.0f / UiTestScene::FrameSec) + 2;
    scene.Frames(frames_to_end);
    // The object can still be read here because the pool has only put it on its list and not yet
    // destroyed it.
    EXPECT_FALSE(emoji->ActiveSelf());
    ASSERT_EQ(scene.pool->DestroyedObjects.size(), 1u);
    EXPECT_EQ(scene.pool->DestroyedObjects[0].Get(), emoji);
}

TEST(GameplayUiFailEmoji, WithoutAnEffectManagerThePanelsStillChange) {
    testsupport::LogCapture log;
    UiTestScene scene;
    // Destroyed at once, without waiting for a frame, so ShowFailUIs already finds no effect
    // manager.
    scene.world.DestroyNow(scene.effects->GetSceneObject());
    scene.ui->ShowFailUIs();
    EXPECT_TRUE(scene.Shown("PanalGameEndWithFail"));
    // No emoji was made: one would hang under the main camera.
    EXPECT_EQ(scene.main_camera->GetTransform().ChildCount(), 0u);
    EXPECT_TRUE(log.Errors().empty());
}

TEST(GameplayUiIndicators, ShowAndHideEachHintAndNameAMissingOne) {
    struct Case {
        const char* field;
        void (CGameplayUIBase::*show)();
        void (CGameplayUIBase::*hide)();
        // A pointer to the member, so the loop can empty the very reference that the row's show
        // and hide methods use.
        platform::Ref<SceneObject> CGameplayUIBase::*ref;
    };
    const Case cases[] = {
        {"HorizontalDragIndicator", &CGameplayUIBase::ShowHorizontalDragIndicator,
         &CGameplayUIBase::HideHorizontalDragIndicator, &CGameplayUIBase::HorizontalDragIndicator},
        {"HorizontalSwipeIndicator", &CGameplayUIBase::ShowHorizontalSwipeIndicator,
         &CGameplayUIBase::HideHorizontalSwipeIndicator,
         &CGameplayUIBase::HorizontalSwipeIndicator},
        {"TapAndDragIndicator", &CGameplayUIBase::ShowTapAndDragIndicator,
         &CGameplayUIBase::HideTapAndDragIndicator, &CGameplayUIBase::TapAndDragIndicator},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        UiTestScene scene(UiKind::Base);
        CGameplayUIBase& ui = *scene.ui;
        (ui.*c.show)();
        EXPECT_TRUE(scene.Shown(c.field));
        (ui.*c.hide)();
        EXPECT_FALSE(scene.Shown(c.field));

        // Starts only now, so it holds nothing from the scene's creation or from the calls made
        // while the hint was there.
        testsupport::LogCapture log;
        (ui.*c.ref).Reset();
        (ui.*c.hide)();
        EXPECT_TRUE(log.Errors().empty()) << "hiding a missing hint is quiet";
        (ui.*c.show)();
        (ui.*c.show)();
        const std::string line = std::string(c.field) + " is not assigned!";
        // Two calls give two errors, unlike the panel and text references in the next test, which
        // are reported once however often they are used.
        ASSERT_EQ(log.Errors().size(), 2u) << "every show request is reported";
        EXPECT_EQ(log.Errors()[0], line);
    }
}

TEST(GameplayUiMissingReferences, AreReportedOnceByNameAndTheRestOfTheStepRuns) {
    testsupport::LogCapture log;
    UiTestScene scene;
    scene.ui->GamePlayPanel.Reset();
    scene.ui->LevelText.Reset();
    scene.ui->GamePlayPanelRunModeAddOnsVisibility.Reset();
    scene.ui->ParticlesWin.Reset();

    // The second round meets the same four gaps again, so a count of 1 below proves that the
    // repeats are suppressed.
    for (int round = 0; round < 2; ++round) {
        scene.ui->EnterMainMenu();
        scene.ui->ShowGamePlayUIs();
        scene.ui->SetLevel("LV. 3");
        scene.ui->ShowGamePlayRunModeAddOnUIs(true);
        scene.ui->ShowWinUIs();
        scene.Frames(1);
    }

    for (const char* field :
         {"GamePlayPanel", "LevelText", "GamePlayPanelRunModeAddOnsVisibility", "ParticlesWin"}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(log.Count(std::string(field) + " is not assigned!"), 1);
    }
    // One error for each emptied reference and no others, so the gaps cause no further errors.
    EXPECT_EQ(log.Errors().size(), 4u);
    // ShowGamePlayUIs hides this panel although the GamePlayPanel it should show in the same step
    // is missing.
    EXPECT_FALSE(scene.Shown("MainMenuPanel")) << "the steps went on past the missing ones";
    EXPECT_TRUE(scene.Shown("PanalGameEndWithSuccess"));
    EXPECT_FALSE(scene.ui->ParticlesWinInstance);
}

TEST(GameplayUiBanner, ShowsTheTextInWhiteAndReplaysTheAnimation) {
    testsupport::LogCapture log;
    UiTestScene scene;
    // Lets time pass first, so a clip already playing would be past its start and the time of 0
    // below means a restart.
    scene.Frames(4);
    platform::Text& text = scene.TextAt("AchivementText");
    // A half-transparent red, so the opaque white expected below has to be set by
    // PlayAchivementAnim.
    text.SetColor(platform::Vec4(1.0f, 0.0f, 0.0f, 0.5f));
    auto& anim = *scene.Object("Achivement").GetComponent<platform::Animation>();

    scene.ui->PlayAchivementAnim("3");
    EXPECT_EQ(text.GetText(), "3");
    EXPECT_EQ(text.Color(), platform::Vec4(1.0f));
    EXPECT_TRUE(anim.IsPlaying("Show"));
    EXPECT_FLOAT_EQ(anim.GetState("Show")->TimeSec, 0.0f);

    // Entering gameplay plays its own banner, which replaces the "3".
    scene.ui->ShowGamePlayUIs();
    EXPECT_EQ(text.GetText(), "Good Luck");
    scene.ui->ShowGoodLuckAnim = false;
    // With ShowGoodLuckAnim off, "Start" must survive the next ShowGamePlayUIs.
    scene.ui->PlayAchivementAnim("Start");
    scene.ui->ShowGamePlayUIs();
    EXPECT_EQ(text.GetText(), "Start");
}

TEST(GameplayUiLoading, TheLoadingScreenShowsItsShareAndGoes) {
    UiTestScene scene;
    // The test scene brings no loading screen, which the next test relies on, so its three parts
    // are made and assigned by hand here.
    auto& panel = scene.world.CreateObject("LoadingPanel");
    // Hidden at first, so that ShowLoadingMenu has to switch it on.
    panel.SetActive(false);
    auto& fill = scene.world.CreateObject("LoadingFill", &panel).AddComponent<platform::Image>();
    auto& text = scene.world.CreateObject("LoadingText", &panel).AddComponent<platform::Text>();
    scene.ui->LoadingPanel = &panel;
    scene.ui->LoadingProgressFill = &fill;
    scene.ui->LoadingProgressText = &text;

    scene.ui->ShowLoadingMenu();
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.0f);
    struct Case {
        float percent;
        float fill;
        const char* text;
    };
    // The app's share can pass 100 on a slow frame; the bar stops full.
    for (const Case c : {Case{0, 0.0f, "0%"}, Case{37.5f, 0.375f, "37%"}, Case{100, 1.0f, "100%"},
                         Case{140, 1.0f, "100%"}, Case{-5, 0.0f, "0%"}}) {
        // The text drops the fraction while the bar keeps it: 37.5 gives "37%" and 0.375. Values
        // outside 0 to 100 are held at the ends, so 140 reads as 100 and -5 as 0.
        scene.ui->SetLoadingProgressPercent(c.percent);
        EXPECT_FLOAT_EQ(fill.FillAmount(), c.fill) << c.percent;
        EXPECT_EQ(text.GetText(), c.text) << c.percent;
    }
    scene.ui->HideLoadingMenu();
    EXPECT_FALSE(panel.ActiveSelf());
}

TEST(GameplayUiLoading, WithoutALoadingScreenTheHooksDoNothing) {
    testsupport::LogCapture log;
    UiTestScene scene;
    scene.ui->ShowLoadingMenu();
    scene.ui->SetLoadingProgressPercent(50);
    scene.ui->HideLoadingMenu();
    // The loading screen is optional, so its absence must not be reported the way a missing panel
    // is.
    EXPECT_FALSE(log.Contains("not assigned"));
}

TEST(GameplayUiTotals, TheMenusCounterCountsUpToTheTotalInsteadOfJumping) {
    UiTestScene scene(UiKind::Base);
    // Has to be in place before the first frame, because the UI does not look for the counter
    // again afterwards in this test.
    scene.Object("MainMenuTotalCoins").AddComponent<CUIAnimations>();
    scene.Frames(1);  // the base takes the counter before its first frame
    ASSERT_TRUE(scene.ui->MainMenuTotalCoinsCounter);

    scene.ui->SetMainMenuTotalCoins(120);
    scene.Frames(2);
    const int shown = std::stoi(scene.TextAt("MainMenuTotalCoins").GetText());
    // Two frames in, the number must lie strictly between 0 and 120: 120 would mean a jump, 0 that
    // counting had not begun.
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 120);
    // Asked again every frame of the menu, it keeps counting rather than starting over.
    for (int i = 0; i < 20; ++i) {
        // The same total is passed again before each frame. If a call restarted the count, the
        // text would not reach 120 within these 20 frames.
        scene.ui->SetMainMenuTotalCoins(120);
        scene.Frames(1);
    }
    EXPECT_EQ(scene.TextAt("MainMenuTotalCoins").GetText(), "120");
}

TEST(GameplayUiTotals, WithoutACounterTheTotalIsWrittenAtOnce) {
    UiTestScene scene(UiKind::Base);
    scene.Frames(1);
    EXPECT_FALSE(scene.ui->MainMenuTotalCoinsCounter);
    scene.ui->SetMainMenuTotalCoins(120);
    // Read without running a frame, so the call itself must have written the text.
    EXPECT_EQ(scene.TextAt("MainMenuTotalCoins").GetText(), "120");
}

TEST(GameplayUiIndicators, TheTapAndDragHintIsAimedAtTheTwoWorldPoints) {
    UiTestScene scene;
    // Added to the hint object before the call, since SetTapAndDragPositions writes its result
    // into this component.
    auto& hint = scene.Object("TapAndDragIndicator").AddComponent<CTouchDragUI>();
    scene.main_camera->GetTransform().SetPosition(Vec3(0.0f, 2.0f, -5.0f));
    const Vec3 tap(0.5f, 0.0f, 4.0f);
    const Vec3 drag_end(-1.0f, 0.0f, 6.0f);
    scene.ui->SetTapAndDragPositions(tap, drag_end);
    // The hint stores viewport coordinates, not world ones. The expected values come from the same
    // camera position as the call above, so the camera must not move in between.
    const auto tap_view = CScreenPoints::WorldToViewport(scene.world, tap);
    const auto end_view = CScreenPoints::WorldToViewport(scene.world, drag_end);
    // Either conversion can come back empty, so both are checked before they are read.
    ASSERT_TRUE(tap_view && end_view);
    EXPECT_FLOAT_EQ(hint.TouchPosition.x, tap_view->x);
    EXPECT_FLOAT_EQ(hint.TouchPosition.y, tap_view->y);
    EXPECT_FLOAT_EQ(hint.DragPosition.x, end_view->x);
    EXPECT_FLOAT_EQ(hint.DragPosition.y, end_view->y);
}

TEST(GameplayUiIndicators, AimingAHintThatIsNotThereIsReported) {
    testsupport::LogCapture log;
    UiTestScene scene;
    scene.ui->TapAndDragIndicator.Reset();
    // With the reference emptied there is nothing to aim, and the call reports the hint by its
    // field name.
    scene.ui->SetTapAndDragPositions(Vec3(0.0f), Vec3(1.0f));
    EXPECT_TRUE(log.Contains("TapAndDragIndicator is not assigned!"));
}

}  // namespace
