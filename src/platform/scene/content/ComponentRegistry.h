#pragma once
// Builds components by their type name, the way content files name them ("CLuggage").
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // The registry the game registers its components in at start-up.
    static ComponentRegistry& Default();

    template <class T>
    void Register(std::string type_name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        Register(std::move(type_name), std::type_index(typeid(T)),
                 [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    // A later registration of the same name replaces the earlier one; an empty name is refused
    // (logged).
    void Register(std::string type_name, std::type_index type, Factory factory);

    bool Has(std::string_view type_name) const;
    // Null for a name nobody registered.
    std::unique_ptr<Component> Create(std::string_view type_name) const;
    // The registered name of a component's type; empty for a type registered under no name.
    std::string NameOf(const Component& component) const;
    std::vector<std::string> Names() const;  // sorted

private:
    struct Entry {
        std::type_index Type;
        Factory Make;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::type_index, std::string> names_;
};

}  // namespace platform
