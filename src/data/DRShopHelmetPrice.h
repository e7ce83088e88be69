#pragma once

#include "platform/data/DataRowBase.h"

namespace arena {

// Gold price of the shop's random helmet purchase at one step.
class DRShopHelmetPrice : public platform::DataRow<DRShopHelmetPrice> {
public:
    int Price() const { return m_Price; }

    bool operator==(const DRShopHelmetPrice&) const = default;

private:
    friend class platform::DataRow<DRShopHelmetPrice>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_Price);
    }

    int m_Price = 0;
};

}  // namespace arena
