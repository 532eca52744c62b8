/*
 * Connects the settings panel's toggles and buttons to the preference store and to the running
 * sound, vibration and ad services. Start finds the player's data, sets the labels and then the
 * toggles from the current state without running their handlers. Each switch handler stores its
 * choice and applies it at once; the sound and vibration ones refresh their label last, because
 * the label reads the live state and not the key. The progress and coin handlers work on the data
 * found in Start.
 */
#include "ui/settings/CSettingsUI.h"

#include "app/game/CProductSpecificGameManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/PrefStore.h"
#include "progression/CPrefKeyManager.h"
#include "progression/CUserPersistentData.h"
#include "services/ads/CAdsManager.h"
#include "services/analytics/CAnalyticsManager.h"
#include "services/haptics/CVibrationManager.h"
#include "services/review/CAppReview.h"

using platform::Toggle;

void CSettingsUI::ReadFields(platform::FieldReader& fields) {
    fields.Read("SettingsUI", SettingsUI);
    fields.Read("SoundButtonText", SoundButtonText);
    fields.Read("VibrationButtonText", VibrationButtonText);
    fields.Read("SoundToggleButton", SoundToggleButton);
    fields.Read("VibrationToggleButton", VibrationToggleButton);
    fields.Read("RateMyApp", RateMyApp);
    fields.Read("AdsToggle", AdsToggle);
    fields.Read("DeveloperButtons", DeveloperButtons);
    fields.Read("ShowDeveloperButtons", ShowDeveloperButtons);
    fields.Read("DeveloperCoinGift", DeveloperCoinGift);
}

void CSettingsUI::Awake() { Instance = this; }

void CSettingsUI::Start() {
    if (auto* manager = CProductSpecificGameManager::ProductSpecificGameManagerInstance.Get()) {
        UserPersistentData = manager->GetUserPersistentData();
    }
    // Covers both a missing manager and one that has no data; the pointer may still be null
    // afterwards, which the coin handlers check.
    if (!UserPersistentData) UserPersistentData = CUserPersistentData::Instance.Get();
    SetSoundButtonText();
    SetVibrationButtonText();
    ShowStoredState();
    if (platform::SceneObject* buttons = DeveloperButtons.Get()) {
        buttons->SetActive(ShowDeveloperButtons || ForceDeveloperButtons);
    }
}

void CSettingsUI::ShowStoredState() {
    // Silently: the handlers would store the same values again, and the ads one would flip it.
    if (Toggle* sound = SoundToggleButton.Get()) {
        // Sound is taken from the listener and not from the stored key, which would read 0 when
        // missing and show the sound as off.
        sound->SetIsOnWithoutNotify(!platform::AudioListener::IsPaused());
    }
    if (Toggle* vibration = VibrationToggleButton.Get()) {
        // The key stores "off", so the toggle shows its inverse; a missing key reads 0 and shows
        // vibration as on.
        vibration->SetIsOnWithoutNotify(ReadKey(VibrationOffKey) != 1);
    }
    // Only a stored 1 changes this toggle; otherwise it stays as the scene set it.
    if (Toggle* ads = AdsToggle.Get(); ads && ReadKey(AdsOffKey) == 1) {
        ads->SetIsOnWithoutNotify(false);
    }
}

void CSettingsUI::ShowHideSettingsUI(bool show) {
    if (!Present(SettingsUI.Get() != nullptr, "SettingsUI")) return;
    SettingsUI->SetActive(show);
    // Only opening the panel counts as a screen visit.
    if (!show) return;
    if (auto* analytics = CAnalyticsManager::AnalyticsManagerInstance.Get()) {
        analytics->LogScreenVisit("settings", "main");
    }
}

void CSettingsUI::SoundToggle() {
    if (!Present(SoundToggleButton.Get() != nullptr, "SoundToggleButton")) return;
    const bool on = SoundToggleButton->IsOn();
    platform::AudioListener::SetPause(!on);
    // SoundFx stores 1 for on, the reverse of VibrationOff and AdsOff, where 1 means off.
    CPrefKeyManager::SetKeyVal(SoundFxKey, on ? 1 : 0);
    SetSoundButtonText();
}

void CSettingsUI::VibrationToggle() {
    if (!Present(VibrationToggleButton.Get() != nullptr, "VibrationToggleButton")) return;
    const bool off = !VibrationToggleButton->IsOn();
    CPrefKeyManager::SetKeyVal(VibrationOffKey, off ? 1 : 0);
    if (auto* vibration = CVibrationManager::Instance.Get()) vibration->VibrationOff = off;
    SetVibrationButtonText();
}

void CSettingsUI::AdsToggleButton() {
    // The stored flag decides, not the toggle: each press flips it.
    const bool now_off = ReadKey(AdsOffKey) == 0;
    // From a missing or 0 key the press writes 1 and disables ads; the next press finds 1, writes
    // 0 and enables them again.
    CPrefKeyManager::SetKeyVal(AdsOffKey, now_off ? 1 : 0);
    if (auto* ads = CAdsManager::Instance.Get()) ads->AdsEnabled = !now_off;
}

void CSettingsUI::SetSoundButtonText() {
    if (platform::Text* text = SoundButtonText.Get()) {
        text->SetText(platform::AudioListener::IsPaused() ? "Sound Off" : "Sound On");
    }
}

void CSettingsUI::SetVibrationButtonText() {
    platform::Text* text = VibrationButtonText.Get();
    if (!text) return;
    const auto* vibration = CVibrationManager::Instance.Get();
    text->SetText(vibration && vibration->VibrationOff ? "Vibrations Off" : "Vibrations On");
}

void CSettingsUI::ReviewApp() {
    const Toggle* rate = RateMyApp.Get();
    // Acts only while the toggle is on, so switching it off asks for nothing.
    if (!rate || !rate->IsOn()) return;
    if (auto* review = CAppReview::Instance.Get()) review->AskForReview();
}

void CSettingsUI::ResetProgress() {
    if (!Present(UserPersistentData != nullptr, "UserPersistentData")) return;
    UserPersistentData->Reset();
    // ResetCoins ends with a Save, so there is no separate one here.
    ResetCoins();
}

void CSettingsUI::ResetCoins() {
    if (!Present(UserPersistentData != nullptr, "UserPersistentData")) return;
    UserPersistentData->SpendCoins(UserPersistentData->GetTotalCoins());
    UserPersistentData->Save();
}

void CSettingsUI::AddCoins(int count) {
    if (!Present(UserPersistentData != nullptr, "UserPersistentData")) return;
    UserPersistentData->AddCoins(count);
    UserPersistentData->Save();
}

// Clears the whole store, not only this panel's keys; the toggles, the running services and the
// player data in memory are not updated here.
void CSettingsUI::DeleteAllKeys() { platform::Prefs().DeleteAll(); }

int CSettingsUI::ReadKey(const std::string& key) {
    int value = 0;  // a missing key reads as 0
    CPrefKeyManager::GetKeyVal(key, value);
    return value;
}

bool CSettingsUI::Present(bool present, const char* field) {
    if (!present) platform::Log::Error(std::string("CSettingsUI: ") + field + " is not assigned!");
    return present;
}
