#pragma once
// A subject: its observers in subscription order, each remembered with whether it goes when the
// scene is unloaded. Notifying is synchronous.
#include <vector>

#include "app/subjects/ISubject.h"

class CSubject : public ISubject {
public:
    struct CObserverContainer {
        IObserver* Observer = nullptr;
        bool UnsubscribeWhenSceneUnload = false;
    };

    // A second subscription of the same observer is logged and ignored (the first flag stays).
    void Subscribe(IObserver* observer, bool unsubscribe_when_scene_unload) override;
    void Unsubscribe(IObserver* observer) override;
    void SetKey(int val) override { SubjectKey = val; }
    int GetKey() const { return SubjectKey; }
    // Stamps the record with this subject's key, then calls every observer in order. An
    // observer must not subscribe or unsubscribe here from inside the notification.
    void Notify(CObserverArgs* obj) override;
    void UnsubscribeAllSceneDependentSubscribers() override;
    void RemoveAllObservers() override { observers_.clear(); }

    const std::vector<CObserverContainer>& Observers() const { return observers_; }

    int SubjectKey = 0;
    bool IsResetable = false;

private:
    std::vector<CObserverContainer> observers_;
};
