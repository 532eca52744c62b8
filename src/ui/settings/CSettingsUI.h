#pragma once
// The settings panel: sound, vibration and advertisement switches, the store's review request
// and developer buttons that reset progress or change the coin total. Its operations are the
// handlers the panel's toggles and buttons are bound to in content; the choices live in the
// preference store, which the app reads again at start-up.
//
// Showing the stored state on the toggles at start-up does not run their handlers: the ads
// handler flips "AdsOff" whatever the toggle shows, so opening a scene must not reach it.
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class CUserPersistentData;

class CSettingsUI : public platform::Component {
public:
    static inline platform::Ref<CSettingsUI> Instance;

    static inline const std::string SoundFxKey = "SoundFx";
    static inline const std::string VibrationOffKey = "VibrationOff";
    static inline const std::string AdsOffKey = "AdsOff";

    // On for every scene of a run started with --developer, whatever the scene says.
    static inline bool ForceDeveloperButtons = false;

    // --- per scene ---
    platform::Ref<platform::SceneObject> SettingsUI;
    platform::Ref<platform::Text> SoundButtonText;      // optional
    platform::Ref<platform::Text> VibrationButtonText;  // optional
    platform::Ref<platform::Toggle> SoundToggleButton;
    platform::Ref<platform::Toggle> VibrationToggleButton;
    platform::Ref<platform::Toggle> RateMyApp;
    platform::Ref<platform::Toggle> AdsToggle;
    // The reset and coin buttons; shown only when ShowDeveloperButtons (or --developer) is on.
    platform::Ref<platform::SceneObject> DeveloperButtons;  // optional
    bool ShowDeveloperButtons = false;
    int DeveloperCoinGift = 1000;  // what the add-coins button gives

    // --- handlers ---
    void ShowHideSettingsUI(bool show);
    void ShowSettingsUI() { ShowHideSettingsUI(true); }
    void HideSettingsUI() { ShowHideSettingsUI(false); }
    void SoundToggle();
    void VibrationToggle();
    void AdsToggleButton();
    void SetSoundButtonText();
    void SetVibrationButtonText();
    void ReviewApp();
    void ResetProgress();
    void ResetCoins();
    void AddCoins(int count);
    void AddDeveloperCoinGift() { AddCoins(DeveloperCoinGift); }
    void DeleteAllKeys();

    static const std::string& GetSoundFxKey() { return SoundFxKey; }
    static const std::string& GetVibrationOffKey() { return VibrationOffKey; }

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
    void Start() override;

private:
    static int ReadKey(const std::string& key);
    // Logs "<field> is not assigned!" and answers false when the reference is missing.
    static bool Present(bool present, const char* field);
    void ShowStoredState();

    CUserPersistentData* UserPersistentData = nullptr;
};
