/*
 * Turns action names in content into calls through one process-wide registry. ReadBinding looks
 * the name up at once but leaves the target to a reference callback, which tests it before
 * binding. Actions must therefore be registered before content that names them is read.
 */
#include "platform/ui/UiActions.h"

#include <map>

#include "platform/core/Log.h"

namespace platform {

namespace {
std::map<std::string, std::shared_ptr<const UiActions::Action>, std::less<>>& Registry() {
    // The transparent std::less<> lets Find search by string_view without building a string.
    static std::map<std::string, std::shared_ptr<const UiActions::Action>, std::less<>> actions;
    return actions;
}
}  // namespace

void UiActions::Register(std::string name, Action action) {
    if (name.empty() || !action.Accepts || !action.Invoke) {
        Log::Error("UiActions: action '" + name + "' needs a name, a target test and a call");
        return;
    }
    // A repeated name replaces the entry. Bindings made earlier share ownership of the old action
    // and keep calling it, also after Clear.
    Registry()[std::move(name)] = std::make_shared<const Action>(std::move(action));
}

void UiActions::Clear() { Registry().clear(); }

std::shared_ptr<const UiActions::Action> UiActions::Find(std::string_view name) {
    const auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void UiActions::ReadBinding(
    FieldReader& entry,
    const std::function<void(std::shared_ptr<const Action>, Ref<SceneObject>)>& bind) {
    std::string name;
    entry.Read("Action", name);
    std::shared_ptr<const Action> action = Find(name);
    if (!action) {
        entry.ReportError(
            "Action", name.empty() ? "a binding needs an action" : "unknown action '" + name + "'");
        return;
    }
    if (!entry.Has("Target")) {
        entry.ReportError("Target", "a binding needs a target object");
        return;
    }
    // Captures by value, because the callback may run after this function has returned.
    entry.ReadReference("Target", [action, bind](SceneObject& target) {
        if (!action->Accepts(target)) return false;
        bind(action, Ref<SceneObject>(target));
        return true;
    });
}

}  // namespace platform
