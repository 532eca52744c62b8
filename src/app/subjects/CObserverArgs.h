#pragma once
// The argument record of a notification. Publishers may pass a subclass with more fields;
// observers recognise it by its type (dynamic_cast).
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

class CObserverArgs {
public:
    CObserverArgs() = default;
    virtual ~CObserverArgs() = default;

    int GetKey() const { return Key; }
    // Set by the subject when it notifies, whatever the publisher put there.
    void SetKey(int val) { Key = val; }
    platform::Ref<platform::SceneObject> GetObject() const { return ObjectVal; }
    void SetObject(platform::Ref<platform::SceneObject> val) { ObjectVal = val; }

    int Key = 0;
    std::string StringVal;
    int IntVal = 0;
    bool BoolVal = false;
    platform::Ref<platform::SceneObject> ObjectVal;
};
