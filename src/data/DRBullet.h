#pragma once

#include "platform/data/DataRowBase.h"

namespace arena {

// A bullet kind: model, flight time in seconds and whether it hurts everyone it touches.
class DRBullet : public platform::DataRow<DRBullet> {
public:
    int EntityId() const { return m_EntityId; }
    bool IsMove() const { return m_IsMove; }
    float MoveInterval() const { return m_MoveInterval; }
    bool IsDamageRange() const { return m_IsDamageRange; }

    bool operator==(const DRBullet&) const = default;

private:
    friend class platform::DataRow<DRBullet>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_EntityId);
        io(self.m_IsMove);
        io(self.m_MoveInterval);
        io(self.m_IsDamageRange);
    }

    int m_EntityId = 0;
    bool m_IsMove = false;
    float m_MoveInterval = 0;
    bool m_IsDamageRange = false;
};

}  // namespace arena
