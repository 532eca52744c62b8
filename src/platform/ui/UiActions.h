#pragma once
// Named actions that content can bind to widget events, so that a layout file wires a button to
// game code: "OnClick": [{"Target": "Canvas/Settings", "Action": "CSettingsUI.SoundToggle"}].
// The game registers each action once at start-up with the component type it needs on the
// target; a binding to an unknown action, or to a target without that component, is reported
// where the content names it. A bound listener whose target has been destroyed does nothing.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/FieldReader.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class UiActions {
public:
    struct Action {
        std::function<bool(const SceneObject&)> Accepts;
        std::function<void(SceneObject&)> Invoke;
    };

    static void Register(std::string name, Action action);
    // An action that calls `call(T&)` on the target's component T.
    template <class T, class Call>
    static void Register(std::string name, Call call) {
        Register(std::move(name),
                 Action{[](const SceneObject& o) { return o.GetComponent<T>() != nullptr; },
                        [call](SceneObject& o) {
                            if (T* t = o.GetComponent<T>()) call(*t);
                        }});
    }
    static bool Has(std::string_view name) { return Find(name) != nullptr; }
    static void Clear();

    // Reads a list of bindings {"Target", "Action"} and adds one listener per binding to
    // `event`; the event's arguments are not passed on.
    template <class... Args>
    static void ReadBindings(FieldReader& fields, std::string_view field, UiEvent<Args...>& event);

private:
    static std::shared_ptr<const Action> Find(std::string_view name);
    // Reads one binding; `bind` is called with the action and the target once the scene is built.
    static void ReadBinding(
        FieldReader& entry,
        const std::function<void(std::shared_ptr<const Action>, Ref<SceneObject>)>& bind);
};

template <class... Args>
void UiActions::ReadBindings(FieldReader& f, std::string_view field, UiEvent<Args...>& event) {
    f.ReadArray(field, [&event](FieldReader& entry, std::size_t) {
        ReadBinding(entry, [&event](std::shared_ptr<const Action> action, Ref<SceneObject> target) {
            event.AddListener([action, target](Args...) {
                if (SceneObject* o = target.Get()) action->Invoke(*o);
            });
        });
    });
}

}  // namespace platform
