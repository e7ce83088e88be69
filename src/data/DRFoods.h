/*
 * Keeps the entity id, material flag and module height of one food kind; Columns() passes them to
 * io and the accessors read them back.
 */
#pragma once

#include "platform/data/DataRowBase.h"

namespace arena {

// One food kind.
class DRFoods : public platform::DataRow<DRFoods> {
public:
    int EntityId() const { return m_EntityId; }
    bool UsePublicMat() const { return m_UsePublicMat; }
    float ModuleHeight() const { return m_ModuleHeight; }

    // The height is compared exactly, without rounding.
    bool operator==(const DRFoods&) const = default;

private:
    friend class platform::DataRow<DRFoods>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_EntityId);
        io(self.m_UsePublicMat);
        io(self.m_ModuleHeight);
    }

    int m_EntityId = 0;
    bool m_UsePublicMat = false;
    float m_ModuleHeight = 0;
};

}  // namespace arena
