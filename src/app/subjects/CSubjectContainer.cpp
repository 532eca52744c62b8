/*
 * Owns the subjects and finds them by key for the calls that subscribe, unsubscribe or publish.
 * Calls for one key go through GetSubject(), which logs a missing key; the sweeps visit every
 * subject instead.
 */
#include "app/subjects/CSubjectContainer.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

ISubject* CSubjectContainer::AddSubject(int key, std::unique_ptr<ISubject> subject) {
    // With key 5 taken, a second subject offered for 5 is discarded and the first is returned with
    // its observers intact.
    if (auto it = Subjects.find(key); it != Subjects.end()) return it->second.get();
    if (!subject) {
        platform::Log::Error("Subject Creation error during at no subject given, key " +
                             std::to_string(key));
        return nullptr;
    }
    try {
        // The key is known to be free here, so emplace() inserts and the iterator leads to the new
        // subject.
        ISubject* stored = Subjects.emplace(key, std::move(subject)).first->second.get();
        stored->SetKey(key);
        return stored;
    } catch (const std::exception& error) {
        platform::Log::Error("Subject Creation error during at " + std::string(error.what()) +
                             std::to_string(key));
        return nullptr;
    }
}

ISubject* CSubjectContainer::GetSubject(int key) const {
    auto it = Subjects.find(key);
    if (it == Subjects.end()) {
        platform::Log::Error("No subject with key " + std::to_string(key));
        return nullptr;
    }
    return it->second.get();
}

void CSubjectContainer::SubscribeToSubject(int key, IObserver* observer) {
    // Passing true ties the subscription to the scene; CSOA::Subscribe() goes to the subject
    // directly and leaves that choice to its caller.
    if (ISubject* subject = GetSubject(key)) subject->Subscribe(observer, true);
}

void CSubjectContainer::Unsubscribe(int key, IObserver* observer) {
    if (ISubject* subject = GetSubject(key)) subject->Unsubscribe(observer);
}

void CSubjectContainer::RemoveAllObservers() {
    // Empties the lists but keeps the subjects, so their keys still work, unlike after Reset().
    for (auto& [key, subject] : Subjects) subject->RemoveAllObservers();
}

void CSubjectContainer::UnsubscribeAllSceneDependentSubscribers() {
    for (auto& [key, subject] : Subjects) subject->UnsubscribeAllSceneDependentSubscribers();
}
