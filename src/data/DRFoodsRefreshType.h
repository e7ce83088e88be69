/*
 * Spells out one food wave: a time, a range and count for the camps, one flag per camp, and
 * separate settings for the public area. Columns() passes all thirteen fields to io.
 * GeneratePropertyArray() turns the six camp flags into an array, so that a camp can be looked up
 * by its number.
 */
#pragma once

#include "platform/data/DataMath.h"
#include "platform/data/DataRowBase.h"
#include "platform/data/DataRowPropertyArray.h"

namespace arena {

// One food wave: which camps and whether the public area take part, and how much each gets.
class DRFoodsRefreshType : public platform::DataRow<DRFoodsRefreshType> {
public:
    int Time() const { return m_Time; }
    float RefreshRange() const { return m_RefreshRange; }
    int RefreshCount() const { return m_RefreshCount; }
    bool Camp1() const { return m_Camp1; }
    bool Camp2() const { return m_Camp2; }
    bool Camp3() const { return m_Camp3; }
    bool Camp4() const { return m_Camp4; }
    bool Camp5() const { return m_Camp5; }
    bool Camp6() const { return m_Camp6; }
    bool PublicCamp() const { return m_PublicCamp; }
    float PubRange() const { return m_PubRange; }
    int PubCount() const { return m_PubCount; }
    const glm::vec3& PubPos() const { return m_PubPos; }

    bool operator==(const DRFoodsRefreshType&) const = default;

protected:
    void GeneratePropertyArray() override;

private:
    friend class platform::DataRow<DRFoodsRefreshType>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_Time);
        io(self.m_RefreshRange);
        io(self.m_RefreshCount);
        io(self.m_Camp1);
        io(self.m_Camp2);
        io(self.m_Camp3);
        io(self.m_Camp4);
        io(self.m_Camp5);
        io(self.m_Camp6);
        // Seventh flag in a row and also a bool, but not part of the camp array, which stops at
        // key 6.
        io(self.m_PublicCamp);
        io(self.m_PubRange);
        io(self.m_PubCount);
        io(self.m_PubPos);
    }

    int m_Time = 0;
    float m_RefreshRange = 0;
    int m_RefreshCount = 0;
    bool m_Camp1 = false;
    bool m_Camp2 = false;
    bool m_Camp3 = false;
    bool m_Camp4 = false;
    bool m_Camp5 = false;
    bool m_Camp6 = false;
    bool m_PublicCamp = false;
    float m_PubRange = 0;
    int m_PubCount = 0;
    glm::vec3 m_PubPos;

    // The element type is bool because these are flags, not ids: true at key 2 means that camp 2
    // takes part.
    PLATFORM_DATA_ROW_ARRAY(bool, Camp);
};

}  // namespace arena
