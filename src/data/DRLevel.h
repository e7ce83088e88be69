/*
 * Describes one level: scene asset name, match length, the player in each of six camps and the ids
 * used for set-up. Columns() hands the fields to io, and GeneratePropertyArray() groups the six
 * player ids by camp number. The single accessors and the array show the same ids as long as the
 * array is rebuilt after the fields change.
 */
#pragma once

#include <string>

#include "platform/data/DataRowBase.h"
#include "platform/data/DataRowPropertyArray.h"

namespace arena {

// One normal level (or the tutorial, id -1): scene, match length in seconds, players (Player ids, 0 = none) and set-up
// ids.
class DRLevel : public platform::DataRow<DRLevel> {
public:
    const std::string& AssetName() const { return m_AssetName; }
    int GameTime() const { return m_GameTime; }
    int PlayerCamp1() const { return m_PlayerCamp1; }
    int PlayerCamp2() const { return m_PlayerCamp2; }
    int PlayerCamp3() const { return m_PlayerCamp3; }
    int PlayerCamp4() const { return m_PlayerCamp4; }
    int PlayerCamp5() const { return m_PlayerCamp5; }
    int PlayerCamp6() const { return m_PlayerCamp6; }
    int CrossbowRefreshLevel() const { return m_CrossbowRefreshLevel; }
    int CrossbowId() const { return m_CrossbowId; }
    int PropId() const { return m_PropId; }
    int FoodRefreshId() const { return m_FoodRefreshId; }
    int StarRefreshCount() const { return m_StarRefreshCount; }

    bool operator==(const DRLevel&) const = default;

protected:
    void GeneratePropertyArray() override;

private:
    friend class platform::DataRow<DRLevel>;

    // The player ids sit in the middle of the list, between the match length and the crossbow
    // columns; all of these are int, so the compiler does not notice a misplaced call.
    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_AssetName);
        io(self.m_GameTime);
        io(self.m_PlayerCamp1);
        io(self.m_PlayerCamp2);
        io(self.m_PlayerCamp3);
        io(self.m_PlayerCamp4);
        io(self.m_PlayerCamp5);
        io(self.m_PlayerCamp6);
        io(self.m_CrossbowRefreshLevel);
        io(self.m_CrossbowId);
        io(self.m_PropId);
        io(self.m_FoodRefreshId);
        io(self.m_StarRefreshCount);
    }

    std::string m_AssetName;
    int m_GameTime = 0;
    // Zero is the start value, so a camp is empty until a player id is filled in.
    int m_PlayerCamp1 = 0;
    int m_PlayerCamp2 = 0;
    int m_PlayerCamp3 = 0;
    int m_PlayerCamp4 = 0;
    int m_PlayerCamp5 = 0;
    int m_PlayerCamp6 = 0;
    int m_CrossbowRefreshLevel = 0;
    int m_CrossbowId = 0;
    int m_PropId = 0;
    int m_FoodRefreshId = 0;
    int m_StarRefreshCount = 0;

    PLATFORM_DATA_ROW_ARRAY(int, PlayerCamp);
};

}  // namespace arena
