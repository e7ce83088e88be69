/*
 * Holds factories that build entity logics from a type name; the template overload wraps
 * make_unique into such a factory and passes it to the other Register.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/entity/EntityLogic.h"

namespace platform {

// Entity logic types by name; game code registers its logics at start-up.
class EntityLogicRegistry {
public:
    using Factory = std::function<std::unique_ptr<EntityLogic>()>;

    bool Register(std::string typeName, Factory factory);
    template <typename T>
    bool Register(std::string typeName) {
        return Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    bool Has(std::string_view typeName) const { return m_Factories.find(typeName) != m_Factories.end(); }
    std::unique_ptr<EntityLogic> Create(std::string_view typeName) const;

private:
    // The transparent comparator lets find take a string_view without building a string.
    std::map<std::string, Factory, std::less<>> m_Factories;
};

}  // namespace platform
