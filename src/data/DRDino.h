/*
 * Bundles the figures of one tower level: entity and bullet ids, fighting values, two scales and a
 * collider size. Columns() walks the twelve fields for io in a fixed order, and other code reads
 * them through const accessors. The row holds ids as plain numbers and resolves none of them.
 */
#pragma once

#include "platform/data/DataMath.h"
#include "platform/data/DataRowBase.h"

namespace arena {

// One dinosaur tower level.
class DRDino : public platform::DataRow<DRDino> {
public:
    int EntityId() const { return m_EntityId; }
    float CameraScale() const { return m_CameraScale; }
    int ArcherEntityId() const { return m_ArcherEntityId; }
    int BulletId() const { return m_BulletId; }
    int Hp() const { return m_Hp; }
    int Power() const { return m_Power; }
    float AttrackRange() const { return m_AttrackRange; }
    float AttrackSpeed() const { return m_AttrackSpeed; }
    int AttrackCount() const { return m_AttrackCount; }
    float ModuleScale() const { return m_ModuleScale; }
    int UpgradeCount() const { return m_UpgradeCount; }
    // Refers to the vector inside the row, so the reference must not outlive the row.
    const glm::vec3& ColliderSize() const { return m_ColliderSize; }

    bool operator==(const DRDino&) const = default;

private:
    friend class platform::DataRow<DRDino>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_EntityId);
        io(self.m_CameraScale);
        io(self.m_ArcherEntityId);
        io(self.m_BulletId);
        io(self.m_Hp);
        io(self.m_Power);
        io(self.m_AttrackRange);
        io(self.m_AttrackSpeed);
        io(self.m_AttrackCount);
        io(self.m_ModuleScale);
        io(self.m_UpgradeCount);
        // The vector goes over as a single column, so io must accept glm::vec3 besides int and
        // float.
        io(self.m_ColliderSize);
    }

    int m_EntityId = 0;
    float m_CameraScale = 0;
    int m_ArcherEntityId = 0;
    int m_BulletId = 0;
    int m_Hp = 0;
    int m_Power = 0;
    float m_AttrackRange = 0;
    float m_AttrackSpeed = 0;
    int m_AttrackCount = 0;
    float m_ModuleScale = 0;
    int m_UpgradeCount = 0;
    glm::vec3 m_ColliderSize;
};

}  // namespace arena
