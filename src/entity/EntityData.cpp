/*
 * Supplies the serial-id constructor and the destructor body that derived classes need despite the
 * pure declaration.
 */
#include "entity/EntityData.h"

#include "entity/EntityExtension.h"

namespace arena {

EntityData::EntityData(int typeId) : m_Id(EntityExtension::GenerateSerialId()), m_TypeId(typeId) {}

EntityData::~EntityData() = default;

}  // namespace arena
