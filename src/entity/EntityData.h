#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace arena {

// Base of every spawn-data object: what an entity is shown with. It travels to the entity as
// std::shared_ptr<EntityData> and stays with it for the life of that show, so logics may read and write it.
class EntityData {
public:
    // A fresh serial id from EntityExtension::GenerateSerialId.
    explicit EntityData(int typeId);
    EntityData(int entityId, int typeId) : m_Id(entityId), m_TypeId(typeId) {}
    EntityData(const EntityData&) = default;
    EntityData& operator=(const EntityData&) = default;
    // Pure so only the concrete spawn-data classes are made.
    virtual ~EntityData() = 0;

    int Id() const { return m_Id; }
    // Row id of the DREntity table that names the model asset.
    int TypeId() const { return m_TypeId; }
    const glm::vec3& Position() const { return m_Position; }
    void SetPosition(const glm::vec3& position) { m_Position = position; }
    const glm::quat& Rotation() const { return m_Rotation; }
    void SetRotation(const glm::quat& rotation) { m_Rotation = rotation; }

protected:
    int m_Id = 0;
    int m_TypeId = 0;
    glm::vec3 m_Position{0.0f};
    glm::quat m_Rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace arena
