/*
 * Stores the combat profile of one soldier kind: its type number, health, attack and movement
 * figures, and the ids of its entity, weapon and bullet. Columns() hands the nine fields to io in
 * order, and the accessors give them out unchanged.
 */
#pragma once

#include "platform/data/DataRowBase.h"

namespace arena {

// One enemy soldier kind of the championship waves (EnemyType: 2 melee, 4 archer).
class DREnemy : public platform::DataRow<DREnemy> {
public:
    int EnemyType() const { return m_EnemyType; }
    int EntityID() const { return m_EntityID; }
    int Hp() const { return m_Hp; }
    int AttrackPower() const { return m_AttrackPower; }
    float AttrackSpeed() const { return m_AttrackSpeed; }
    float AttrackRange() const { return m_AttrackRange; }
    float MoveSpeed() const { return m_MoveSpeed; }
    int WeaponId() const { return m_WeaponId; }
    int BulletId() const { return m_BulletId; }

    bool operator==(const DREnemy&) const = default;

private:
    friend class platform::DataRow<DREnemy>;

    // The types run four int, three float, two int; a swap inside one run still compiles, and the
    // values end up in each other's fields.
    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_EnemyType);
        io(self.m_EntityID);
        io(self.m_Hp);
        io(self.m_AttrackPower);
        io(self.m_AttrackSpeed);
        io(self.m_AttrackRange);
        io(self.m_MoveSpeed);
        io(self.m_WeaponId);
        io(self.m_BulletId);
    }

    int m_EnemyType = 0;
    int m_EntityID = 0;
    int m_Hp = 0;
    int m_AttrackPower = 0;
    float m_AttrackSpeed = 0;
    float m_AttrackRange = 0;
    float m_MoveSpeed = 0;
    int m_WeaponId = 0;
    int m_BulletId = 0;
};

}  // namespace arena
