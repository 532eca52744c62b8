/*
 * Maps each button to its scene object and gives the middle of its rectangle. Menu, level end and
 * skip buttons are reached through the gameplay UI, the others through the settings panel. A
 * missing link anywhere on the way gives an empty answer, not an error.
 */
#include "main/autoplay/ScreenButtons.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/CGameplayUIBase.h"
#include "ui/settings/CSettingsUI.h"

using platform::SceneObject;

namespace {

// The path is relative to the holder and may go through several children, as "Card/CloseButton"
// does.
SceneObject* Below(const platform::Ref<SceneObject>& holder, const char* path) {
    const SceneObject* object = holder.Get();
    return object ? object->FindChild(path) : nullptr;
}

// For fields that refer to a component, not to a scene object: the toggles, unlike the skip
// button.
template <class T>
SceneObject* ObjectOf(const platform::Ref<T>& component) {
    T* target = component.Get();
    return target ? &target->GetSceneObject() : nullptr;
}

SceneObject* Find(EScreenButton button) {
    CGameplayUIBase* ui = CGameplayUIBase::Instance.Get();
    CSettingsUI* settings = CSettingsUI::Instance.Get();
    switch (button) {
        case EScreenButton::Play:
            return ui ? Below(ui->MainMenuPanel, "PlayBadge") : nullptr;
        case EScreenButton::Settings:
            return ui ? Below(ui->MainMenuPanel, "SettingsButton") : nullptr;
        case EScreenButton::Next:
            return ui ? Below(ui->PanalGameEndWithSuccess, "NextButton") : nullptr;
        case EScreenButton::Multiply:
            return ui ? Below(ui->PanalGameEndWithSuccess, "MultiplyButton") : nullptr;
        case EScreenButton::Restart:
            return ui ? Below(ui->PanalGameEndWithFail, "RestartButton") : nullptr;
        case EScreenButton::Skip:
            return ui ? ui->SkipButton.Get() : nullptr;
        case EScreenButton::SettingsClose:
            return settings ? Below(settings->SettingsUI, "Card/CloseButton") : nullptr;
        case EScreenButton::SoundToggle:
            return settings ? ObjectOf(settings->SoundToggleButton) : nullptr;
        case EScreenButton::VibrationToggle:
            return settings ? ObjectOf(settings->VibrationToggleButton) : nullptr;
        case EScreenButton::AdsToggle:
            return settings ? ObjectOf(settings->AdsToggle) : nullptr;
    }
    // Reached only by a value outside the enum, since each named button returns above.
    return nullptr;
}

}  // namespace

std::optional<platform::Vec2> ScreenButtons::Centre(EScreenButton button) {
    SceneObject* object = Find(button);
    // A button can exist while a panel above it is hidden, so finding it is not enough: its whole
    // chain of parents must be active.
    if (!object || !object->ActiveInHierarchy()) return std::nullopt;
    auto* rect = object->GetComponent<platform::RectTransform>();
    if (!rect) return std::nullopt;
    return rect->ScreenRect().Center();
}
