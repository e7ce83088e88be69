#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/Component.h"

namespace platform {

// Creates components from their type name, the way asset files name them. The framework's own types come from
// RegisterBuiltinComponents; game code registers its components at start-up.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // False (and an error) when the name is empty or taken.
    bool Register(std::string typeName, Factory factory);
    template <typename T>
    bool Register(std::string typeName) {
        return Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }

    bool Has(std::string_view typeName) const { return m_Factories.find(typeName) != m_Factories.end(); }
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    // A component filled from an asset's component object ("type" and "enabled" are not fields). On failure
    // returns nullptr and appends the problems (unknown type, bad field, unknown field) to errors.
    std::unique_ptr<Component> Create(std::string_view typeName, const nlohmann::json& fields,
                                      std::vector<std::string>& errors) const;
    std::vector<std::string> TypeNames() const;

private:
    std::map<std::string, Factory, std::less<>> m_Factories;
};

// MeshRenderer, BoxCollider, SphereCollider, CapsuleCollider, Rigidbody, NavMeshObstacle, NavGround, Animator,
// TextMesh, Camera.
void RegisterBuiltinComponents(ComponentRegistry& registry);

}  // namespace platform
