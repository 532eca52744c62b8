#pragma once
// The game-specific half of a running level. The game manager calls it at fixed moments of
// every level; this base does nothing at any of them.
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class CLevelProcessorBase : public platform::Component {
public:
    static inline platform::Ref<CLevelProcessorBase> Instance;

    void Awake() override;

    virtual void StartLevel() {}
    virtual void RunLevelAtTabToStartWait() {}
    virtual void PrerunOnce() {}
    virtual void RunLevel() {}
    virtual void EndLevel() {}
    virtual void LevelEndingStarted() {}
    virtual void OnMouseDownStart() {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void ReturnedToMainMenu() {}
    virtual void OnRestartEntered() {}
    virtual void OnLevelSkipped() {}
};
