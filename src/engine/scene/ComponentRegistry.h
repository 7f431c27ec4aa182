#pragma once
// The component types that data prefabs may name. Each type registers one loader
// that reads its own fields through the ContentReader it is handed (which rejects
// unknown keys when the loader returns). Look-up and registration are separate:
// Find never creates.
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"

namespace dw {

class ContentReader;

/// One registered type: checks prefab fields and adds loaded components.
class ComponentType {
public:
    const std::string& name() const { return name_; }
    /// Loads `fields` into a detached instance to find errors early; true when none.
    bool Validate(const nlohmann::json& fields, LoadContext& context) const;
    /// Adds a component to `object` and loads `fields` into it (errors go to `context`,
    /// the component stays with the defaults it could not read).
    Component* Add(GameObject& object, const nlohmann::json& fields, LoadContext& context) const;

private:
    friend class ComponentRegistry;
    using LoadFn = std::function<void(Component&, ContentReader&, LoadContext&)>;
    bool Run(Component& component, const nlohmann::json& fields, LoadContext& context) const;

    std::string name_;
    std::function<std::unique_ptr<Component>()> make_;
    std::function<Component*(GameObject&)> add_;
    LoadFn load_;
};

class ComponentRegistry {
public:
    /// Reads the fields through `reader` (pointer style, messages " in <Type>");
    /// `context` gives the layer table and the entry's place.
    template <typename T>
    using Loader = std::function<void(T&, ContentReader&, LoadContext&)>;

    /// Registers `T` as `typeName` (replacing an earlier registration of the name).
    /// The loader must only set fields: it also runs on a detached instance, with no
    /// object or engine, when prefabs are checked at load time.
    template <typename T>
    void Register(const std::string& typeName, Loader<T> loader) {
        static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>);
        ComponentType& type = types_[typeName];
        type.name_ = typeName;
        type.make_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        type.add_ = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
        type.load_ = [loader = std::move(loader)](Component& c, ContentReader& fields,
                                                  LoadContext& context) {
            loader(static_cast<T&>(c), fields, context);
        };
    }

    /// The type registered as `typeName`, or nullptr. Pointers stay valid for the
    /// registry's life, re-registration included.
    const ComponentType* Find(std::string_view typeName) const;

private:
    std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace dw
