#pragma once
// The subjects by key. An unknown key is reported on the error log and the call does nothing.
#include <map>
#include <memory>

#include "app/subjects/ISubject.h"

class CSubjectContainer {
public:
    // Stores `subject` under `key` and gives it the key; an existing subject under that key is
    // kept and returned instead. Null when the subject could not be stored.
    ISubject* AddSubject(int key, std::unique_ptr<ISubject> subject);
    // Null, with an error line naming the key, when there is no such subject.
    ISubject* GetSubject(int key) const;
    void SubscribeToSubject(int key, IObserver* observer);
    void Unsubscribe(int key, IObserver* observer);
    void Reset() { Subjects.clear(); }
    void RemoveAllObservers();
    void UnsubscribeAllSceneDependentSubscribers();

    std::map<int, std::unique_ptr<ISubject>> Subjects;
};
