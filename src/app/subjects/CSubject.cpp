/*
 * Keeps a list of observers, matched by address, and calls them in turn. Subscribing refuses null
 * and duplicates, so an observer hears each notification once and Notify() can call every entry
 * without a null check.
 */
#include "app/subjects/CSubject.h"

#include <algorithm>
#include <string>

#include "app/subjects/CObserverArgs.h"
#include "app/subjects/IObserver.h"
#include "platform/core/Log.h"

void CSubject::Subscribe(IObserver* observer, bool unsubscribe_when_scene_unload) {
    if (!observer) {
        platform::Log::Error("Subject " + std::to_string(SubjectKey) + ": no observer given");
        return;
    }
    for (const CObserverContainer& entry : observers_) {
        if (entry.Observer == observer) {
            platform::Log::Info("Already Added Observer");
            return;
        }
    }
    observers_.push_back({observer, unsubscribe_when_scene_unload});
}

void CSubject::Unsubscribe(IObserver* observer) {
    auto it =
        std::find_if(observers_.begin(), observers_.end(),
                     [observer](const CObserverContainer& e) { return e.Observer == observer; });
    // An observer that is not listed is ignored; erasing keeps the others in subscription order.
    if (it != observers_.end()) observers_.erase(it);
}

void CSubject::Notify(CObserverArgs* obj) {
    // All observers get this same record, so a change one of them makes to it is seen by the next.
    if (obj) obj->SetKey(SubjectKey);
    // By index, so that a list changed from inside a notification is never walked past its end.
    for (std::size_t i = 0; i < observers_.size(); ++i) observers_[i].Observer->UpdateObserver(obj);
}

void CSubject::UnsubscribeAllSceneDependentSubscribers() {
    observers_.erase(
        std::remove_if(observers_.begin(), observers_.end(),
                       [](const CObserverContainer& e) { return e.UnsubscribeWhenSceneUnload; }),
        observers_.end());
}
