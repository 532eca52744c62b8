#pragma once
// A numbered list of observers that a notification is handed to, one after the other.
class IObserver;
class CObserverArgs;

class ISubject {
public:
    virtual ~ISubject() = default;
    virtual void Subscribe(IObserver* observer, bool unsubscribe_when_scene_unload) = 0;
    virtual void Unsubscribe(IObserver* observer) = 0;
    virtual void SetKey(int val) = 0;
    virtual void Notify(CObserverArgs* args) = 0;
    virtual void RemoveAllObservers() = 0;
    // Drops the observers that belong to the scene being unloaded.
    virtual void UnsubscribeAllSceneDependentSubscribers() = 0;
};
