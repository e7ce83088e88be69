/*
 * Maps the type names used in assets to factories and builds components from them. Creating from
 * JSON runs in a fixed order: make the component, let it read its fields through a
 * ComponentFields, gather that reader's errors and unread keys, and hand the component out only if
 * there were none. The component is not yet attached to a GameObject at that point, so a rejected
 * one is simply freed.
 */
#include "platform/scene/ComponentRegistry.h"

#include "platform/base/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/ComponentFields.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavGround.h"
#include "platform/scene/NavMeshObstacle.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/TextMesh.h"

namespace platform {

bool ComponentRegistry::Register(std::string typeName, Factory factory) {
    // An empty std::function would throw when Create calls it, so it is refused at registration.
    if (typeName.empty() || !factory) {
        Log::Error("Component type name or factory is invalid.");
        return false;
    }
    if (Has(typeName)) {
        Log::Error("Component type '{0}' is already registered.", typeName);
        return false;
    }
    m_Factories.emplace(std::move(typeName), std::move(factory));
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    auto it = m_Factories.find(typeName);
    return it == m_Factories.end() ? nullptr : it->second();
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName, const nlohmann::json& fields,
                                                     std::vector<std::string>& errors) const {
    std::unique_ptr<Component> component = Create(typeName);
    if (!component) {
        errors.push_back("unknown component '" + std::string(typeName) + "'");
        return nullptr;
    }
    ComponentFields reader(fields);
    // Marks "type" as read, since the component's own ReadFields need not know it and it would
    // otherwise be reported as an unknown field.
    reader.Raw("type");
    bool enabled = true;
    reader.Read("enabled", enabled);
    const bool ok = component->ReadFields(reader);
    const std::string prefix = "component '" + std::string(typeName) + "': ";
    for (const std::string& error : reader.Errors()) {
        errors.push_back(prefix + error);
    }
    // Has to follow ReadFields, because until then the component's own fields all count as unread.
    for (const std::string& key : reader.UnreadKeys()) {
        errors.push_back(prefix + "unknown field '" + key + "'");
    }
    if (!ok || !reader.Errors().empty() || !reader.UnreadKeys().empty()) {
        // ReadFields may return false without recording a reason; this makes sure that a nullptr
        // result comes with at least one message.
        if (reader.Errors().empty() && reader.UnreadKeys().empty()) {
            errors.push_back(prefix + "fields rejected");
        }
        return nullptr;
    }
    component->SetEnabled(enabled);
    return component;
}

// The names come out sorted, as the map keeps them, not in order of registration.
std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : m_Factories) {
        names.push_back(name);
    }
    return names;
}

void RegisterBuiltinComponents(ComponentRegistry& registry) {
    registry.Register<MeshRenderer>("MeshRenderer");
    // The three collider names share one class and differ only in the shape given to the
    // constructor, so they need their own factories; the template form passes no arguments.
    registry.Register("BoxCollider", [] { return std::make_unique<Collider>(ColliderShape::Box); });
    registry.Register("SphereCollider", [] { return std::make_unique<Collider>(ColliderShape::Sphere); });
    registry.Register("CapsuleCollider", [] { return std::make_unique<Collider>(ColliderShape::Capsule); });
    registry.Register<Rigidbody>("Rigidbody");
    registry.Register<NavMeshObstacle>("NavMeshObstacle");
    registry.Register<NavGround>("NavGround");
    registry.Register<Animator>("Animator");
    registry.Register<TextMesh>("TextMesh");
    registry.Register<Camera>("Camera");
}

}  // namespace platform
