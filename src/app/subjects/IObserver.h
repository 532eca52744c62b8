#pragma once
// Something that hears of a subject's notifications. Observers are known to their subjects by
// address, not by a safe handle: an observer must unsubscribe (or be swept by
// CSOA::OnSceneDestroyed) before it is destroyed.
class CObserverArgs;

class IObserver {
public:
    virtual ~IObserver() = default;
    // `obj` is null when the publisher passed no record.
    virtual void UpdateObserver(CObserverArgs* obj) = 0;
};
