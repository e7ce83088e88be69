/*
 * Describes six build sites by two parallel sets of columns, the camp number and the build kind.
 * Columns() passes first one whole set to io and then the other, and GeneratePropertyArray() makes
 * an array of each. A site is read by using its number, 1 to 6, as the key in both arrays.
 */
#pragma once

#include "platform/data/DataRowBase.h"
#include "platform/data/DataRowPropertyArray.h"

namespace arena {

// Camp number (0 = public) and build kind of each build site of one level.
class DRLevelCamp : public platform::DataRow<DRLevelCamp> {
public:
    int CampType1() const { return m_CampType1; }
    int CampType2() const { return m_CampType2; }
    int CampType3() const { return m_CampType3; }
    int CampType4() const { return m_CampType4; }
    int CampType5() const { return m_CampType5; }
    int CampType6() const { return m_CampType6; }
    int DinoBuildID1() const { return m_DinoBuildID1; }
    int DinoBuildID2() const { return m_DinoBuildID2; }
    int DinoBuildID3() const { return m_DinoBuildID3; }
    int DinoBuildID4() const { return m_DinoBuildID4; }
    int DinoBuildID5() const { return m_DinoBuildID5; }
    int DinoBuildID6() const { return m_DinoBuildID6; }

    bool operator==(const DRLevelCamp&) const = default;

protected:
    void GeneratePropertyArray() override;

private:
    friend class platform::DataRow<DRLevelCamp>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_CampType1);
        io(self.m_CampType2);
        io(self.m_CampType3);
        io(self.m_CampType4);
        io(self.m_CampType5);
        io(self.m_CampType6);
        // The second set starts at the seventh column, so site 2 is described by columns 2 and 8.
        io(self.m_DinoBuildID1);
        io(self.m_DinoBuildID2);
        io(self.m_DinoBuildID3);
        io(self.m_DinoBuildID4);
        io(self.m_DinoBuildID5);
        io(self.m_DinoBuildID6);
    }

    // Camp 0 means public, so a site whose camp is left at the start value counts as public, not
    // as absent.
    int m_CampType1 = 0;
    int m_CampType2 = 0;
    int m_CampType3 = 0;
    int m_CampType4 = 0;
    int m_CampType5 = 0;
    int m_CampType6 = 0;
    int m_DinoBuildID1 = 0;
    int m_DinoBuildID2 = 0;
    int m_DinoBuildID3 = 0;
    int m_DinoBuildID4 = 0;
    int m_DinoBuildID5 = 0;
    int m_DinoBuildID6 = 0;

    PLATFORM_DATA_ROW_ARRAY(int, CampType);
    PLATFORM_DATA_ROW_ARRAY(int, DinoBuildID);
};

}  // namespace arena
