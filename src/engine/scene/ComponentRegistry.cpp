/*
 * Loads prefab fields into components of a registered type. Validate fills a throwaway instance to
 * collect errors, while Add fills a component it has just put on an object. Both go through Run,
 * which also turns exceptions into recorded errors.
 */
#include "engine/scene/ComponentRegistry.h"

#include <nlohmann/json.hpp>

#include <exception>

#include "engine/scene/PrefabFields.h"

namespace dw {

bool ComponentType::Run(Component& component, const nlohmann::json& fields,
                        LoadContext& context) const {
    // The context may already hold errors from earlier entries, so only growth counts: 2 before
    // and 3 after gives false.
    std::size_t before = context.errors.size();
    // A loader that reads json directly may throw on a type mismatch: report, not crash.
    try {
        // Scoped to the try block, so the reader is destroyed before the error counts are
        // compared.
        ContentReader reader(fields, context.errors, FieldPlace(context));
        load_(component, reader, context);
    } catch (const std::exception& e) {
        context.Error(std::string("could not be read: ") + e.what());
    }
    return context.errors.size() == before;
}

bool ComponentType::Validate(const nlohmann::json& fields, LoadContext& context) const {
    std::unique_ptr<Component> scratch = make_();
    return Run(*scratch, fields, context);
}

Component* ComponentType::Add(GameObject& object, const nlohmann::json& fields,
                              LoadContext& context) const {
    Component* component = add_(object);
    Run(*component, fields, context);
    return component;
}

const ComponentType* ComponentRegistry::Find(std::string_view typeName) const {
    auto it = types_.find(typeName);
    return it == types_.end() ? nullptr : &it->second;
}

}  // namespace dw
