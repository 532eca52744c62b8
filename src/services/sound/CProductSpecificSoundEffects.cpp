/*
 * Plays a sound for each game moment. ReadFields fills a variant list per moment, Awake adds an
 * audio source per moment, and Start connects the buttons and toggles under the configured root to
 * the click sound. Play uses the enum's value as the index into both the moments and the sources,
 * so the enum and the name table must keep the same order.
 */
#include "services/sound/CProductSpecificSoundEffects.h"

#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

namespace {

// The content names of the moments, in the order of EGameSound.
constexpr const char* MomentNames[] = {
    "SuitcasePickUp", "ItemPacked",   "ObstacleHit", "SuitcasesLost", "ConveyorDrop",
    "TowerPlace",     "PlaneTakeOff", "LevelWin",    "LevelFail",     "ButtonClick",
};
// Stops the build when the table and the moment count differ in length; two names in the wrong
// order would still pass.
static_assert(std::size(MomentNames) == CProductSpecificSoundEffects::MomentCount);

}  // namespace

void CProductSpecificSoundEffects::ReadFields(platform::FieldReader& fields) {
    for (std::size_t i = 0; i < MomentCount; ++i) {
        Moment& moment = Moments[i];
        fields.ReadRecord(MomentNames[i], [&moment](platform::FieldReader& record) {
            moment.Variants.ReadFields(record);
            record.Read("PickAtRandom", moment.PickAtRandom);
        });
    }
    fields.Read("ClickSoundWidgets", ClickSoundWidgets);
}

void CProductSpecificSoundEffects::Awake() {
    Instance = platform::Ref<CProductSpecificSoundEffects>(this);
    // Playing sets the volume and pitch on the source itself, so a shared one would let one moment
    // change another's sound while it is still heard.
    for (platform::Ref<platform::AudioSource>& source : sources_) {
        platform::AudioSource& added = GetSceneObject().AddComponent<platform::AudioSource>();
        added.SetPlayOnAwake(false);
        source = &added;
    }
}

void CProductSpecificSoundEffects::Start() {
    if (platform::SceneObject* root = ClickSoundWidgets.Get()) ListenToWidgetClicks(*root);
}

void CProductSpecificSoundEffects::ListenToWidgetClicks(platform::SceneObject& root) {
    // Once, before the first frame: widgets made later (none in this game) stay quiet.
    const platform::Ref<CProductSpecificSoundEffects> self(this);
    const auto click = [self] {
        if (CProductSpecificSoundEffects* effects = self.Get())
            effects->Play(EGameSound::ButtonClick);
    };
    for (platform::Button* button : root.GetComponentsInChildren<platform::Button>(true)) {
        button->OnClick().AddListener(click);
    }
    for (platform::Toggle* toggle : root.GetComponentsInChildren<platform::Toggle>(true)) {
        // The toggle's new value is dropped: switching on and switching off sound alike.
        toggle->OnValueChanged().AddListener([click](bool) { click(); });
    }
}

void CProductSpecificSoundEffects::Play(EGameSound sound) {
    const auto index = static_cast<std::size_t>(sound);
    // Also catches a negative value, which the cast turns into a huge index.
    if (index >= MomentCount) return;
    platform::AudioSource* source = sources_[index].Get();
    // Before Awake has added the sources, a call ends here without a sound.
    if (!source) return;
    Moment& moment = Moments[index];
    if (moment.PickAtRandom) {
        moment.Variants.PlayRandom(*source);
    } else {
        moment.Variants.PlayNext(*source);
    }
}
