/*
 * Holds a skin row with a single unlock type and value, without numbered arrays, and hands its
 * three integers to io through Columns.
 */
#pragma once

#include "platform/data/DataRowBase.h"

namespace arena {

// A castle brick skin of the shop.
class DRShopPlayerWoodSkin : public platform::DataRow<DRShopPlayerWoodSkin> {
public:
    int UnlockType() const { return m_UnlockType; }
    int UnlockValue() const { return m_UnlockValue; }
    int UseAtShop() const { return m_UseAtShop; }

    // Compares the base part as well as the three fields.
    bool operator==(const DRShopPlayerWoodSkin&) const = default;

private:
    friend class platform::DataRow<DRShopPlayerWoodSkin>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_UnlockType);
        io(self.m_UnlockValue);
        io(self.m_UseAtShop);
    }

    int m_UnlockType = 0;
    int m_UnlockValue = 0;
    int m_UseAtShop = 0;
};

}  // namespace arena
