// What the browser tests read of the game, in the test page only, as one JSON object: the app
// state, the level text and the coins; the frame count; the pointer as the game reads it;
// where the menu's, the result screens' and the settings panel's buttons (and the close button
// of a shown ad) are; what the settings panel shows; and the runner, when the level has one.
// Places are in CSS pixels of the canvas from its top-left corner, the units a test taps in.
#include <nlohmann/json.hpp>
#include <string>

#include "app/game/CProductSpecificLevelProcessor.h"
#include "app/shell/CAppBase.h"
#include "gameplay/runner/CPlayer.h"
#include "gameplay/runner/CPlayerInputController.h"
#include "platform/audio/AudioListener.h"
#include "platform/host/PointerPixels.h"
#include "platform/host/web/WebHost.h"
#include "platform/scene/World.h"
#include "platform/sdk/ads/SimulatedAdsNetwork.h"
#include "platform/spline/TrackSplineComponent.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "progression/CUserPersistentData.h"
#include "ui/CGameplayUIBase.h"
#include "ui/settings/CSettingsUI.h"

namespace {

platform::PixelScale CanvasScale() {
    const platform::WebHost* host = platform::WebHost::Current();
    return host ? host->CanvasScale() : platform::PixelScale{};
}

nlohmann::json PointerState(const platform::World& world, const platform::PixelScale& scale) {
    const platform::Input& input = world.GetInput();
    const platform::Vec2 css = platform::PixelsToWindow(input.PointerPosition(), scale);
    return {{"x", css.x}, {"y", css.y}, {"held", input.PointerHeld()}};
}

// {x, y, width, height} of the button `name` below `panel`, or null while it is not shown.
nlohmann::json ButtonRect(const platform::Ref<platform::SceneObject>& panel, const char* name,
                          const platform::PixelScale& scale) {
    const platform::SceneObject* holder = panel.Get();
    platform::SceneObject* button = holder ? holder->FindChild(name) : nullptr;
    if (!button || !button->ActiveInHierarchy()) return nullptr;
    platform::RectTransform* rect = button->GetComponent<platform::RectTransform>();
    if (!rect) return nullptr;
    const platform::Rect pixels = rect->ScreenRect();
    const platform::Vec2 top_left = platform::PixelsToWindow({pixels.Min.x, pixels.Max.y}, scale);
    const platform::Vec2 bottom_right =
        platform::PixelsToWindow({pixels.Max.x, pixels.Min.y}, scale);
    return {{"x", top_left.x},
            {"y", top_left.y},
            {"width", bottom_right.x - top_left.x},
            {"height", bottom_right.y - top_left.y}};
}

// The full-screen ad of the ads network's overlay (shown or not); empty without one.
platform::Ref<platform::SceneObject> AdFullScreen() {
    const platform::SimulatedAdsNetwork* network = platform::SimulatedAdsNetwork::Instance.Get();
    const platform::SimulatedAdView* view = network ? network->View.Get() : nullptr;
    return view ? view->FullScreen : platform::Ref<platform::SceneObject>();
}

nlohmann::json Buttons(const CGameplayUIBase* ui, const platform::PixelScale& scale) {
    if (!ui) return nlohmann::json::object();
    nlohmann::json buttons = {
        {"play", ButtonRect(ui->MainMenuPanel, "PlayBadge", scale)},
        {"settings", ButtonRect(ui->MainMenuPanel, "SettingsButton", scale)},
        {"next", ButtonRect(ui->PanalGameEndWithSuccess, "NextButton", scale)},
        {"multiply", ButtonRect(ui->PanalGameEndWithSuccess, "MultiplyButton", scale)},
        {"restart", ButtonRect(ui->PanalGameEndWithFail, "RestartButton", scale)},
        {"adClose", ButtonRect(AdFullScreen(), "CloseButton", scale)}};
    if (const CSettingsUI* settings = CSettingsUI::Instance.Get()) {
        buttons["settingsClose"] = ButtonRect(settings->SettingsUI, "Card/CloseButton", scale);
        buttons["sound"] = ButtonRect(settings->SettingsUI, "Card/SoundRow", scale);
        buttons["vibration"] = ButtonRect(settings->SettingsUI, "Card/VibrationRow", scale);
        buttons["ads"] = ButtonRect(settings->SettingsUI, "Card/AdsRow", scale);
    }
    return buttons;
}

// The settings panel: open or not, and what its toggles and captions show.
nlohmann::json SettingsState() {
    const CSettingsUI* settings = CSettingsUI::Instance.Get();
    if (!settings) return nullptr;
    auto on = [](const platform::Ref<platform::Toggle>& toggle) {
        return toggle.Get() && toggle.Get()->IsOn();
    };
    auto text = [](const platform::Ref<platform::Text>& label) {
        return label.Get() ? label.Get()->GetText() : std::string();
    };
    const platform::SceneObject* panel = settings->SettingsUI.Get();
    return {{"open", panel && panel->ActiveInHierarchy()},
            {"sound", on(settings->SoundToggleButton)},
            {"vibration", on(settings->VibrationToggleButton)},
            {"ads", on(settings->AdsToggle)},
            {"soundText", text(settings->SoundButtonText)},
            {"vibrationText", text(settings->VibrationButtonText)},
            {"audioPaused", platform::AudioListener::IsPaused()}};
}

// Where the level's runner is (world metres, and its sideways offset from the track's nearest
// centre point, which steering sets), its steering command and its stack; null in a level
// without one.
nlohmann::json RunnerState() {
    const auto* processor =
        CProductSpecificLevelProcessor::ProductSpecificLevelProcessorInstance.Get();
    const CPlayer* runner = processor ? processor->Player.Get() : nullptr;
    if (!runner) return nullptr;
    const platform::Vec3 position = runner->GetTransform().Position();
    const auto* steering = runner->GetComponent<CPlayerInputController>();
    const platform::TrackSplineComponent* track = processor->Spline.Get();
    const float offset = track && track->IsInitialised()
                             ? position.x - track->Spline().Project(position).Point.x
                             : 0.0f;
    return {{"x", position.x},
            {"offset", offset},
            {"z", position.z},
            {"command", steering ? steering->GetFilteredHorizontalCommandMagnitude() : 0.0f},
            {"suitcases", runner->GetCurrentCollectedLuggageCount()}};
}

}  // namespace

extern "C" const char* carryon_test_state() {
    static std::string text;
    nlohmann::json state = {{"appState", -1}, {"levelText", ""}, {"coins", -1}};
    const platform::PixelScale scale = CanvasScale();
    if (const platform::World* world = platform::World::Current()) {
        state["frame"] = world->Time().FrameCount();
        state["pointer"] = PointerState(*world, scale);
    }
    if (CAppBase* app = CAppBase::Instance.Get())
        state["appState"] = static_cast<int>(app->AppState);
    CGameplayUIBase* ui = CGameplayUIBase::Instance.Get();
    if (ui) {
        if (const platform::Text* level = ui->LevelText.Get())
            state["levelText"] = level->GetText();
    }
    state["buttons"] = Buttons(ui, scale);
    state["settings"] = SettingsState();
    state["runner"] = RunnerState();
    if (CUserPersistentData* data = CUserPersistentData::Instance.Get()) {
        state["coins"] = data->GetTotalCoins();
    }
    text = state.dump();
    return text.c_str();
}
