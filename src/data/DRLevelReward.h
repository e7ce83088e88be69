/*
 * Pairs three rewards with the order in which they are revealed. Columns() hands io the rewards
 * first and the order second, and GeneratePropertyArray() turns each group into an array with keys
 * 1 to 3.
 */
#pragma once

#include "platform/data/DataRowBase.h"
#include "platform/data/DataRowPropertyArray.h"

namespace arena {

// The three reward cards offered at a level, and which of them the n-th opened card reveals (1-based).
class DRLevelReward : public platform::DataRow<DRLevelReward> {
public:
    int Reward1() const { return m_Reward1; }
    int Reward2() const { return m_Reward2; }
    int Reward3() const { return m_Reward3; }
    int Get1() const { return m_Get1; }
    int Get2() const { return m_Get2; }
    int Get3() const { return m_Get3; }

    bool operator==(const DRLevelReward&) const = default;

protected:
    void GeneratePropertyArray() override;

private:
    friend class platform::DataRow<DRLevelReward>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_Reward1);
        io(self.m_Reward2);
        io(self.m_Reward3);
        io(self.m_Get1);
        io(self.m_Get2);
        io(self.m_Get3);
    }

    int m_Reward1 = 0;
    int m_Reward2 = 0;
    int m_Reward3 = 0;
    int m_Get1 = 0;
    int m_Get2 = 0;
    int m_Get3 = 0;

    PLATFORM_DATA_ROW_ARRAY(int, Reward);
    // A value in this array is a key into the Reward array: with m_Get1 = 3, the first opened card
    // shows m_Reward3.
    PLATFORM_DATA_ROW_ARRAY(int, Get);
};

}  // namespace arena
