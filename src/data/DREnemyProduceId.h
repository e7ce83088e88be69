/*
 * Lists up to six enemy wave kinds for one producer. Columns() hands the numbered fields to io,
 * and GeneratePropertyArray() builds the numbered array from them, which is why the fields must be
 * filled first.
 */
#pragma once

#include "platform/data/DataRowBase.h"
#include "platform/data/DataRowPropertyArray.h"

namespace arena {

// The enemy wave kinds (EnemyType ids, 0 = none) of one producer.
class DREnemyProduceId : public platform::DataRow<DREnemyProduceId> {
public:
    int EnemyType1() const { return m_EnemyType1; }
    int EnemyType2() const { return m_EnemyType2; }
    int EnemyType3() const { return m_EnemyType3; }
    int EnemyType4() const { return m_EnemyType4; }
    int EnemyType5() const { return m_EnemyType5; }
    int EnemyType6() const { return m_EnemyType6; }

    bool operator==(const DREnemyProduceId&) const = default;

protected:
    void GeneratePropertyArray() override;

private:
    friend class platform::DataRow<DREnemyProduceId>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_EnemyType1);
        io(self.m_EnemyType2);
        io(self.m_EnemyType3);
        io(self.m_EnemyType4);
        io(self.m_EnemyType5);
        io(self.m_EnemyType6);
    }

    // Zero doubles as the start value and as the mark for no wave, so an unfilled slot asks for
    // nothing.
    int m_EnemyType1 = 0;
    int m_EnemyType2 = 0;
    int m_EnemyType3 = 0;
    int m_EnemyType4 = 0;
    int m_EnemyType5 = 0;
    int m_EnemyType6 = 0;

    PLATFORM_DATA_ROW_ARRAY(int, EnemyType);
};

}  // namespace arena
