#pragma once
// This game's sound effects: one variant list per moment of the game (EGameSound), each played
// on an audio source of its own (added at creation), so that one moment's volume and pitch never
// change another's sound while it plays. Gameplay asks the single instance to play a moment; a
// scene without one stays silent. A list may pick its variants at random ("PickAtRandom") rather
// than in turn, with the world's seeded generator so runs stay reproducible. Every button and
// toggle below ClickSoundWidgets clicks when pressed.
#include <array>
#include <cstddef>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "services/sound/CAudioVariant.h"
#include "services/sound/EGameSound.h"

class CProductSpecificSoundEffects : public platform::Component {
public:
    static inline platform::Ref<CProductSpecificSoundEffects> Instance;

    // The single instance's Play; nothing in a scene without one.
    static void PlayOfInstance(EGameSound sound) {
        if (CProductSpecificSoundEffects* effects = Instance.Get()) effects->Play(sound);
    }

    void Awake() override;
    void Start() override;
    void Play(EGameSound sound);

    // Fields: one variant list per moment, named as in EGameSound ("SuitcasePickUp": {"Clips":
    // [...], "PickAtRandom": true}, ...), and "ClickSoundWidgets" (an object).
    void ReadFields(platform::FieldReader& fields) override;

    struct Moment {
        CAudioVariant Variants;
        bool PickAtRandom = false;
    };
    static constexpr std::size_t MomentCount = static_cast<std::size_t>(EGameSound::Count);
    std::array<Moment, MomentCount> Moments;
    platform::Ref<platform::SceneObject> ClickSoundWidgets;

private:
    void ListenToWidgetClicks(platform::SceneObject& root);

    std::array<platform::Ref<platform::AudioSource>, MomentCount> sources_;
};
