#pragma once
// A level's UI built in code: the app object carrying the gameplay UI, the game manager and the
// persistent data (as a level scene has them), every panel, text and widget the UI refers to, a
// main camera, the effect manager and the templates of the win effect and the fail emoji.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/game/CGameManagerBase.h"
#include "foundation/CObjectPoolingSystem.h"
#include "foundation/CTime.h"
#include "foundation/FoundationTestSupport.h"
#include "support/NamedBlueprint.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "progression/CUserPersistentData.h"
#include "ui/CEffectManagerBase.h"
#include "ui/CGameplayUIBase.h"
#include "ui/CObjectVisibilityController.h"
#include "ui/CProductSpecificGamePlayUI.h"

namespace uitest {

using testsupport::NamedBlueprint;


// What reached the persistent total; outlives the scene so that credits made while the scene
// goes can still be read.
struct CoinLedger {
    int Total = 0;
    std::vector<int> Credits;
};

// Persistent data that keeps its balance in a ledger instead of the preference store.
class LedgerPersistentData : public CUserPersistentData {
public:
    CoinLedger* Ledger = nullptr;
    void Awake() override { Instance = this; }
    void Update() override {}
    void AddCoins(int val) override {
        Ledger->Total += val;
        Ledger->Credits.push_back(val);
    }
    int GetTotalCoins() override { return Ledger->Total; }
};

enum class UiKind { Base, ProductSpecific };

class UiTestScene {
public:
    // Binary-exact frames, so timed steps land on known frames.
    static constexpr float FrameSec = 0.0625f;

    explicit UiTestScene(UiKind kind = UiKind::ProductSpecific, bool with_pool = false)
        : world(foundationtest::FixedFrames(FrameSec)) {
        CTime::GetInstance().Zeroize();
        Build(kind, with_pool);
        // The pool switched the log off at its creation; the tests listen to the UI's lines.
        platform::Log::SetEnabled(true);
    }
    // The object pool switches the log off; the next test gets it back on.
    ~UiTestScene() {
        CTime::StartUpTime = 0.0f;
        platform::Log::SetEnabled(true);
    }
    UiTestScene(const UiTestScene&) = delete;
    UiTestScene& operator=(const UiTestScene&) = delete;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }
    // The object named `name` anywhere in the scene, active or not.
    platform::SceneObject& Object(const std::string& name) const { return *objects_.at(name); }
    platform::Text& TextAt(const std::string& name) const {
        return *Object(name).GetComponent<platform::Text>();
    }
    bool Shown(const std::string& name) const { return Object(name).ActiveSelf(); }

    CoinLedger ledger;  // before the world: the UI credits it while the world goes
    platform::World world;
    CGameplayUIBase* ui = nullptr;
    CProductSpecificGamePlayUI* product = nullptr;  // null for the base UI
    CGameManagerBase* manager = nullptr;
    CObjectVisibilityController* addons = nullptr;
    CEffectManagerBase* effects = nullptr;
    CObjectPoolingSystem* pool = nullptr;
    platform::Camera* main_camera = nullptr;

private:
    platform::SceneObject& Add(const std::string& name, platform::SceneObject* parent) {
        platform::SceneObject& object = world.CreateObject(name, parent);
        objects_[name] = &object;
        return object;
    }
    platform::Text& AddText(const std::string& name, platform::SceneObject* parent) {
        return Add(name, parent).AddComponent<platform::Text>();
    }
    platform::SceneObject& AddTemplate(const std::string& name) {
        platform::SceneObject& object = Add(name, nullptr);
        object.SetBlueprint(std::make_shared<NamedBlueprint>(name));
        object.SetActive(false);  // templates wait out of sight
        return object;
    }

    void Build(UiKind kind, bool with_pool) {
        using platform::SceneObject;
        platform::World::AwakeSuspension suspension(world);

        SceneObject& main_cam = Add("Main Camera", nullptr);
        main_cam.SetTag(platform::Camera::MainCameraTag);
        main_camera = &main_cam.AddComponent<platform::Camera>();

        SceneObject& particles = AddTemplate("ParticlesWin");
        SceneObject& emoji = AddTemplate("FailEmoji");
        emoji.GetTransform().SetLocalScale(platform::Vec3(0.5f));
        if (with_pool) {
            pool = &Add("ObjectPool", nullptr).AddComponent<CObjectPoolingSystem>();
            pool->SourceObjectInfo = {CSourceObjectInfo{&particles, 2, true, 2}};
        }
        effects = &Add("Effects", nullptr).AddComponent<CEffectManagerBase>();
        effects->FailEmoji = &emoji;

        SceneObject& app = Add("App", nullptr);
        SceneObject& ui_cam = Add("UICamera", &app);
        ui_cam.AddComponent<platform::Camera>();
        ui_cam.AddComponent<platform::AudioSource>();
        SceneObject& canvas = Add("Canvas", &app);

        SceneObject& menu = Add("MainMenuPanel", &canvas);
        AddText("MainMenuTotalCoins", &menu);
        SceneObject& play = Add("GamePlayPanel", &canvas);
        AddText("LevelText", &play);
        AddText("CollectedCoinsText", &play);
        AddText("ItemName", &play);
        AddText("ItemCount", &play);
        SceneObject& fever = Add("FeverModePanel", &play);
        auto& slider = Add("FeverModeSlider", &fever).AddComponent<platform::Slider>();
        SceneObject& progress = Add("ProgressBar", &play);
        auto& fill = Add("ImageProgressFill", &progress).AddComponent<platform::Image>();
        SceneObject& race = Add("RacePosition", &play);
        race.AddComponent<platform::Animation>().AddClip("Bump", 0.5f);
        AddText("RaceNumber", &race);
        AddText("RaceSuffix", &race);
        SceneObject& addon_a = Add("AddOnA", &play);
        SceneObject& addon_b = Add("AddOnB", &play);
        addon_b.GetTransform().SetLocalScale(platform::Vec3(2.0f));
        addons = &Add("RunModeAddOns", &play).AddComponent<CObjectVisibilityController>();
        addons->ObjectList = {&addon_a, &addon_b};
        Add("HorizontalDragIndicator", &play).SetActive(false);
        Add("HorizontalSwipeIndicator", &play).SetActive(false);
        Add("TapAndDragIndicator", &play);
        Add("SkipButton", &play);
        Add("RestartPanel", &canvas);
        SceneObject& win = Add("PanalGameEndWithSuccess", &canvas);
        AddText("GameResultTextSuccess", &win);
        AddText("TextWinCointMultiplied", &win);
        AddText("TextWinCoinBaseValue", &win);
        SceneObject& fail = Add("PanalGameEndWithFail", &canvas);
        AddText("GameResultTextFail", &fail);
        AddText("TextLooseCoinBaseValue", &fail);
        Add("WeaponInventroy", &canvas);
        SceneObject& banner = Add("Achivement", &canvas);
        banner.AddComponent<platform::Animation>().AddClip("Show", 1.0f);
        AddText("AchivementText", &banner);

        // The order of a level's app object: the game manager, the UI, the persistent data.
        manager = &app.AddComponent<CGameManagerBase>();
        if (kind == UiKind::ProductSpecific) {
            product = &app.AddComponent<CProductSpecificGamePlayUI>();
            ui = product;
            product->TextRacePositionNumberField = &TextAt("RaceNumber");
            product->TextRacePositionNumberSuffixField = &TextAt("RaceSuffix");
        } else {
            ui = &app.AddComponent<CGameplayUIBase>();
        }
        app.AddComponent<LedgerPersistentData>().Ledger = &ledger;

        ui->GameResultTextSuccess = &TextAt("GameResultTextSuccess");
        ui->GameResultTextFail = &TextAt("GameResultTextFail");
        ui->FeverModePanel = &fever;
        ui->MainMenuPanel = &menu;
        ui->GamePlayPanel = &play;
        ui->RestartPanel = &Object("RestartPanel");
        ui->GamePlayPanelRunModeAddOnsVisibility = addons;
        ui->FeverModeSlider = &slider;
        ui->ImageProgressFill = &fill;
        ui->ProgressBar = &progress;
        ui->LevelText = &TextAt("LevelText");
        ui->CollectedCoinsText = &TextAt("CollectedCoinsText");
        ui->PanalGameEndWithSuccess = &win;
        ui->PanalGameEndWithFail = &fail;
        ui->ParticlesWin = &particles;
        ui->TextWinCointMultiplied = &TextAt("TextWinCointMultiplied");
        ui->TextWinCoinBaseValue = &TextAt("TextWinCoinBaseValue");
        ui->TextLooseCoinBaseValue = &TextAt("TextLooseCoinBaseValue");
        ui->WeaponInventroy = &Object("WeaponInventroy");
        ui->ItemName = &TextAt("ItemName");
        ui->ItemCount = &TextAt("ItemCount");
        ui->MainMenuTotalCoins = &TextAt("MainMenuTotalCoins");
        ui->HorizontalDragIndicator = &Object("HorizontalDragIndicator");
        ui->HorizontalSwipeIndicator = &Object("HorizontalSwipeIndicator");
        ui->TapAndDragIndicator = &Object("TapAndDragIndicator");
        ui->SkipButton = &Object("SkipButton");
        ui->AchivementObject = &banner;
    }

    std::map<std::string, platform::SceneObject*> objects_;
};

}  // namespace uitest
