/*
 * Keeps row types in a plain list searched by class name; replacing an entry leaves its position
 * unchanged.
 */
#include "platform/data/DataRowTypeRegistry.h"

namespace platform {

void DataRowTypeRegistry::Add(DataRowType type) {
    for (auto& existing : m_Types) {
        if (existing.ClassName == type.ClassName) {
            existing = std::move(type);
            return;
        }
    }
    m_Types.push_back(std::move(type));
}

const DataRowType* DataRowTypeRegistry::Find(std::string_view className) const {
    for (const auto& type : m_Types) {
        // The pointer leads into the vector, so a later Add may invalidate it.
        if (type.ClassName == className) {
            return &type;
        }
    }
    return nullptr;
}

}  // namespace platform
