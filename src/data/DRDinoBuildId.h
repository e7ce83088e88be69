/*
 * Maps the levels of a build site kind to dinosaur ids. Columns() offers the seven fields to io,
 * and GeneratePropertyArray() regroups them so that a level number can serve as the key: level 4
 * leads to m_Level4.
 */
#pragma once

#include "platform/data/DataRowBase.h"
#include "platform/data/DataRowPropertyArray.h"

namespace arena {

// The dinosaur (Dino id) of each level of one build site kind; the site's top level is the array length.
class DRDinoBuildId : public platform::DataRow<DRDinoBuildId> {
public:
    int Level1() const { return m_Level1; }
    int Level2() const { return m_Level2; }
    int Level3() const { return m_Level3; }
    int Level4() const { return m_Level4; }
    int Level5() const { return m_Level5; }
    int Level6() const { return m_Level6; }
    int Level7() const { return m_Level7; }

    bool operator==(const DRDinoBuildId&) const = default;

protected:
    // Works from the seven fields, so they must hold their values before it runs.
    void GeneratePropertyArray() override;

private:
    friend class platform::DataRow<DRDinoBuildId>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_Level1);
        io(self.m_Level2);
        io(self.m_Level3);
        io(self.m_Level4);
        io(self.m_Level5);
        io(self.m_Level6);
        io(self.m_Level7);
    }

    int m_Level1 = 0;
    int m_Level2 = 0;
    int m_Level3 = 0;
    int m_Level4 = 0;
    int m_Level5 = 0;
    int m_Level6 = 0;
    int m_Level7 = 0;

    // Levels count from 1, so no entry is assigned for level 0.
    PLATFORM_DATA_ROW_ARRAY(int, Level);
};

}  // namespace arena
