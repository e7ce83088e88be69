/*
 * Strings up to seven food waves together into one plan. Columns() gives io the seven ids in
 * order, and GeneratePropertyArray() makes the same ids available by wave number, with key 1 for
 * the first wave.
 */
#pragma once

#include "platform/data/DataRowBase.h"
#include "platform/data/DataRowPropertyArray.h"

namespace arena {

// The successive food waves (FoodsRefreshType ids, 0 ends the plan) of one level plan.
class DRFoodsRefreshId : public platform::DataRow<DRFoodsRefreshId> {
public:
    int Type1() const { return m_Type1; }
    int Type2() const { return m_Type2; }
    int Type3() const { return m_Type3; }
    int Type4() const { return m_Type4; }
    int Type5() const { return m_Type5; }
    int Type6() const { return m_Type6; }
    int Type7() const { return m_Type7; }

    bool operator==(const DRFoodsRefreshId&) const = default;

protected:
    void GeneratePropertyArray() override;

private:
    friend class platform::DataRow<DRFoodsRefreshId>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_Type1);
        io(self.m_Type2);
        io(self.m_Type3);
        io(self.m_Type4);
        io(self.m_Type5);
        io(self.m_Type6);
        io(self.m_Type7);
    }

    // Since 0 ends the plan, the ids 5, 8, 0 mean two waves, and a row still at its start values
    // means none.
    int m_Type1 = 0;
    int m_Type2 = 0;
    int m_Type3 = 0;
    int m_Type4 = 0;
    int m_Type5 = 0;
    int m_Type6 = 0;
    int m_Type7 = 0;

    PLATFORM_DATA_ROW_ARRAY(int, Type);
};

}  // namespace arena
