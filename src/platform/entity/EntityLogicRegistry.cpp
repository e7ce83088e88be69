/*
 * Register fills a map from type names to factories, and Create runs the matching factory, giving
 * nullptr for an unknown name.
 */
#include "platform/entity/EntityLogicRegistry.h"

#include "platform/base/Log.h"

namespace platform {

bool EntityLogicRegistry::Register(std::string typeName, Factory factory) {
    if (typeName.empty() || !factory) {
        Log::Error("Entity logic type name or factory is invalid.");
        return false;
    }
    // A duplicate name is refused, so the first factory stays in use.
    if (Has(typeName)) {
        Log::Error("Entity logic type '{0}' is already registered.", typeName);
        return false;
    }
    m_Factories.emplace(std::move(typeName), std::move(factory));
    return true;
}

std::unique_ptr<EntityLogic> EntityLogicRegistry::Create(std::string_view typeName) const {
    auto it = m_Factories.find(typeName);
    return it == m_Factories.end() ? nullptr : it->second();
}

}  // namespace platform
