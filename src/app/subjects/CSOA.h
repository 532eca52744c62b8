#pragma once
// The process-wide registry of subjects, reached through static operations so that publishers
// and observers need no reference to each other. An unknown key is reported on the error log
// and the call does nothing.
#include <memory>

#include "app/subjects/CSubjectContainer.h"

class CObserverArgs;
class IObserver;

class CSOA {
public:
    // The single instance, created on first use.
    static CSOA& GetInstance();

    static ISubject* AddSubject(int key, std::unique_ptr<ISubject> subject);
    // Removes every subject, and every subscription with them.
    static void Reset();
    static void Subscribe(int subject_key, IObserver* subscriber,
                          bool unsubscribe_when_scene_unload);
    // Returns after the last observer has run; `args` may be null.
    static void Publish(int subject_key, CObserverArgs* args = nullptr);
    static void Publish(int subject_key, CObserverArgs& args) { Publish(subject_key, &args); }
    static void Unsubscribe(int subject_key, IObserver* observer);
    // Drops every observer that subscribed with unsubscribe_when_scene_unload.
    static void OnSceneDestroyed();

    CSubjectContainer Container;
};
