#pragma once
// Spawns the game's one-off effects; for now the fail emoji shown in front of the camera.
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CEffectManagerBase : public platform::Component {
public:
    // The single instance; the last one created wins.
    static inline platform::Ref<CEffectManagerBase> EffectManagerBaseInstance;

    // Per scene: the template of the fail emoji (an object of the scene, usually inactive).
    platform::Ref<platform::SceneObject> FailEmoji;

    static constexpr float FailEmojiLifeTimeSec = 30.0f;
    static constexpr float FailEmojiScaleFactor = 4.0f;

    // A copy of FailEmoji at `position`, four times its scale, riding on the main camera, gone
    // after 30 s; null (with an error line) when there is no template or it cannot be copied.
    virtual platform::SceneObject* StartFailEmojiEffect(platform::Vec3 position);

    void ReadFields(platform::FieldReader& fields) override;
    void Awake() override;
};
