/*
 * Keeps two maps in step: from a type name to its class and factory, read by Has and Create, and
 * from a class back to one name, read by NameOf. Register alone writes to them, so a change there
 * has to treat both.
 */
#include "platform/scene/content/ComponentRegistry.h"

#include "platform/core/Log.h"

namespace platform {

ComponentRegistry& ComponentRegistry::Default() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Register(std::string type_name, std::type_index type, Factory factory) {
    if (type_name.empty() || !factory) {
        Log::Error(std::string("component type ") + type.name() +
                   ": a registration needs a name and a factory; not registered");
        return;
    }
    auto found = entries_.find(type_name);
    if (found != entries_.end()) {
        if (found->second.Type != type) {
            Log::Warning("component type '" + type_name + "' registered again for another class");
        }
        // The old class loses its reverse entry only if that entry holds this very name; an entry
        // under another name stays.
        auto named = names_.find(found->second.Type);
        if (named != names_.end() && named->second == type_name) names_.erase(named);
        entries_.erase(found);
    }
    // Has to come before type_name is moved from below. A class registered as "A" and then as "B"
    // keeps "A" here, though Create accepts both.
    names_.try_emplace(type, type_name);
    entries_.emplace(std::move(type_name), Entry{type, std::move(factory)});
}

bool ComponentRegistry::Has(std::string_view type_name) const {
    return entries_.find(type_name) != entries_.end();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view type_name) const {
    auto found = entries_.find(type_name);
    if (found == entries_.end()) return nullptr;
    return found->second.Make();
}

std::string ComponentRegistry::NameOf(const Component& component) const {
    auto found = names_.find(std::type_index(typeid(component)));
    return found == names_.end() ? std::string() : found->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

}  // namespace platform
