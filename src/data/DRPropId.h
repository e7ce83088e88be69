/*
 * Stores six prop ids as separate fields and also offers them as a numbered array. Columns passes
 * the fields to io, while GeneratePropertyArray fills the array under keys 1 to 6.
 */
#pragma once

#include "platform/data/DataRowBase.h"
#include "platform/data/DataRowPropertyArray.h"

namespace arena {

// The props (Prop ids, 0 = empty slot) of one level plan.
class DRPropId : public platform::DataRow<DRPropId> {
public:
    int Prop1() const { return m_Prop1; }
    int Prop2() const { return m_Prop2; }
    int Prop3() const { return m_Prop3; }
    int Prop4() const { return m_Prop4; }
    int Prop5() const { return m_Prop5; }
    int Prop6() const { return m_Prop6; }

    bool operator==(const DRPropId&) const = default;

protected:
    void GeneratePropertyArray() override;

private:
    friend class platform::DataRow<DRPropId>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_Prop1);
        io(self.m_Prop2);
        io(self.m_Prop3);
        io(self.m_Prop4);
        io(self.m_Prop5);
        io(self.m_Prop6);
    }

    // One more prop needs a field and getter, a line in Columns and an entry in
    // GeneratePropertyArray; without the last it is missing from the array.
    int m_Prop1 = 0;
    int m_Prop2 = 0;
    int m_Prop3 = 0;
    int m_Prop4 = 0;
    int m_Prop5 = 0;
    int m_Prop6 = 0;

    PLATFORM_DATA_ROW_ARRAY(int, Prop);
};

}  // namespace arena
