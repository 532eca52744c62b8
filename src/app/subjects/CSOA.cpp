/*
 * Forwards each static call to the container of one shared instance, so a subject must be added
 * before anyone can subscribe or publish to it.
 */
#include "app/subjects/CSOA.h"

#include "app/subjects/ISubject.h"

CSOA& CSOA::GetInstance() {
    static CSOA instance;
    return instance;
}

// The container takes ownership; the returned pointer is borrowed and dangles after Reset().
ISubject* CSOA::AddSubject(int key, std::unique_ptr<ISubject> subject) {
    return GetInstance().Container.AddSubject(key, std::move(subject));
}

void CSOA::Reset() { GetInstance().Container.Reset(); }

void CSOA::Subscribe(int subject_key, IObserver* subscriber, bool unsubscribe_when_scene_unload) {
    if (ISubject* subject = GetInstance().Container.GetSubject(subject_key)) {
        subject->Subscribe(subscriber, unsubscribe_when_scene_unload);
    }
}

void CSOA::Publish(int subject_key, CObserverArgs* args) {
    if (ISubject* subject = GetInstance().Container.GetSubject(subject_key)) subject->Notify(args);
}

void CSOA::Unsubscribe(int subject_key, IObserver* observer) {
    GetInstance().Container.Unsubscribe(subject_key, observer);
}

// Reads only the stored flags, not the observers, but must run before a Publish() that would reach
// a destroyed one.
void CSOA::OnSceneDestroyed() { GetInstance().Container.UnsubscribeAllSceneDependentSubscribers(); }
