#pragma once
// Builds components by their type name, the way content files name them ("CLuggage").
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
    // A plain function rather than a std::function: there is one per component type, and each
    // std::function brings its own type-erasure code and type names into the browser build.
    using Factory = std::unique_ptr<Component> (*)();

    // The registry the game registers its components in at start-up.
    static ComponentRegistry& Default();

    template <class T>
    void Register(std::string type_name) {
        static_assert(std::is_base_of_v<Component, T>, "only components can be registered");
        Register(std::move(type_name), std::type_index(typeid(T)), &Make<T>);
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
    template <class T>
    static std::unique_ptr<Component> Make() {
        return std::make_unique<T>();
    }

    struct Entry {
        std::type_index Type;
        Factory Make;
    };
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::type_index, std::string> names_;
};

}  // namespace platform
