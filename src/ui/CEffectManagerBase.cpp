#include "ui/CEffectManagerBase.h"

#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/World.h"
#include "ui/CLifeController.h"

using platform::SceneObject;

void CEffectManagerBase::ReadFields(platform::FieldReader& fields) {
    fields.Read("FailEmoji", FailEmoji);
}

void CEffectManagerBase::Awake() { EffectManagerBaseInstance = this; }

SceneObject* CEffectManagerBase::StartFailEmojiEffect(platform::Vec3 position) {
    SceneObject* source = FailEmoji.Get();
    if (!source) {
        platform::Log::Error("FailEmoji is not assigned!");
        return nullptr;
    }
    // A plain copy: the emoji is rare and long-lived, so it is not worth a pool list.
    SceneObject* emoji = GetWorld().Clone(*source);
    if (!emoji) return nullptr;  // the engine has said why
    // The template waits inactive in the scene; its copy is meant to be seen.
    emoji->SetActive(true);
    platform::Transform& placement = emoji->GetTransform();
    placement.SetLocalScale(placement.LocalScale() * FailEmojiScaleFactor);
    placement.SetPosition(position);
    if (platform::Camera* cam = platform::Camera::Main(GetWorld())) {
        placement.SetParent(&cam->GetTransform(), true);
    }
    auto& life = emoji->AddComponent<CLifeController>();
    life.LifeTimeSec = FailEmojiLifeTimeSec;
    return emoji;
}
