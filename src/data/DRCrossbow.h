/*
 * Keeps the figures of one crossbow kind, five whole numbers and two fractional ones, and exposes
 * them read-only. Columns() lists them for the base class in the order io is to see them.
 */
#pragma once

#include "platform/data/DataRowBase.h"

namespace arena {

// A crossbow kind of the cannon sites.
class DRCrossbow : public platform::DataRow<DRCrossbow> {
public:
    int EntityId() const { return m_EntityId; }
    int BulletId() const { return m_BulletId; }
    int Power() const { return m_Power; }
    float AttrackRange() const { return m_AttrackRange; }
    float AttrackSpeed() const { return m_AttrackSpeed; }
    int UnlockCount() const { return m_UnlockCount; }
    int UnlockFill() const { return m_UnlockFill; }

    // Compares every member and the base part; the two float columns must match exactly, with no
    // tolerance.
    bool operator==(const DRCrossbow&) const = default;

private:
    friend class platform::DataRow<DRCrossbow>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_EntityId);
        io(self.m_BulletId);
        io(self.m_Power);
        io(self.m_AttrackRange);
        io(self.m_AttrackSpeed);
        io(self.m_UnlockCount);
        io(self.m_UnlockFill);
    }

    int m_EntityId = 0;
    int m_BulletId = 0;
    int m_Power = 0;
    float m_AttrackRange = 0;
    float m_AttrackSpeed = 0;
    int m_UnlockCount = 0;
    int m_UnlockFill = 0;
};

}  // namespace arena
