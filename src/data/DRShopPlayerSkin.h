/*
 * Keeps two unlock pairs side by side, UnlockType with UnlockValue and UnlockType1 with
 * UnlockValue1. Columns hands both pairs to io, but the arrays take just the numbered pair, so the
 * first is read through its own getters.
 */
#pragma once

#include "platform/data/DataRowBase.h"
#include "platform/data/DataRowPropertyArray.h"

namespace arena {

// A player skin: its unlock way and cost, a second way for progress skins, and progress per won level.
class DRShopPlayerSkin : public platform::DataRow<DRShopPlayerSkin> {
public:
    int UnlockType() const { return m_UnlockType; }
    int UnlockValue() const { return m_UnlockValue; }
    int UseAtShop() const { return m_UseAtShop; }
    int UnlockType1() const { return m_UnlockType1; }
    int UnlockValue1() const { return m_UnlockValue1; }
    int ProgressAddOnce() const { return m_ProgressAddOnce; }

    bool operator==(const DRShopPlayerSkin&) const = default;

protected:
    void GeneratePropertyArray() override;

private:
    friend class platform::DataRow<DRShopPlayerSkin>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_UnlockType);
        io(self.m_UnlockValue);
        io(self.m_UseAtShop);
        io(self.m_UnlockType1);
        io(self.m_UnlockValue1);
        io(self.m_ProgressAddOnce);
    }

    int m_UnlockType = 0;
    int m_UnlockValue = 0;
    int m_UseAtShop = 0;
    int m_UnlockType1 = 0;
    int m_UnlockValue1 = 0;
    int m_ProgressAddOnce = 0;

    // Both arrays are filled together with the same keys, so one key finds a type and its value:
    // key 1 gives m_UnlockType1 and m_UnlockValue1.
    PLATFORM_DATA_ROW_ARRAY(int, UnlockType);
    PLATFORM_DATA_ROW_ARRAY(int, UnlockValue);
};

}  // namespace arena
