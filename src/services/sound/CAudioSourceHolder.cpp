/*
 * Watches its audio source each frame and hands the whole object to the pool on the first frame
 * that finds it silent after it was seen playing.
 */
#include "services/sound/CAudioSourceHolder.h"

#include "foundation/CObjectPoolingSystem.h"
#include "platform/scene/FieldReader.h"

void CAudioSourceHolder::Awake() { mAudioSource = GetComponent<platform::AudioSource>(); }

void CAudioSourceHolder::Update() {
    if (!DestroyOnClipEnded) return;
    const platform::AudioSource* source = mAudioSource.Get();
    if (!source) return;
    if (source->IsPlaying()) {
        PlayedOnce = true;
        return;
    }
    if (!PlayedOnce) return;
    // Cleared before the return, so an object taken from the pool again must be seen playing anew
    // before it can go back.
    PlayedOnce = false;
    if (CObjectPoolingSystem* pool = CObjectPoolingSystem::Instance.Get()) {
        pool->ReturnObject(platform::Ref<platform::SceneObject>(&GetSceneObject()), true);
    }
}

void CAudioSourceHolder::Stop() {
    if (platform::AudioSource* source = mAudioSource.Get()) source->Stop();
}

void CAudioSourceHolder::ReadFields(platform::FieldReader& fields) {
    fields.Read("DestroyOnClipEnded", DestroyOnClipEnded);
}
