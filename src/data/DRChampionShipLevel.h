/*
 * Describes one championship level as a typed row whose fields are passed to io by Columns(). The
 * four producer ids exist twice: as single fields with their own accessors and as a numbered array
 * built by GeneratePropertyArray(). That step reads the fields, so it has to come after they are
 * filled.
 */
#pragma once

#include <string>

#include "platform/data/DataRowBase.h"
#include "platform/data/DataRowPropertyArray.h"

namespace arena {

// One championship level: scene, match length in seconds, set-up ids and its four enemy producers.
class DRChampionShipLevel : public platform::DataRow<DRChampionShipLevel> {
public:
    const std::string& AssetName() const { return m_AssetName; }
    int GameTime() const { return m_GameTime; }
    int CrossbowRefreshLevel() const { return m_CrossbowRefreshLevel; }
    int CrossbowId() const { return m_CrossbowId; }
    int PropId() const { return m_PropId; }
    int FoodRefreshId() const { return m_FoodRefreshId; }
    int StarRefreshCount() const { return m_StarRefreshCount; }
    int EnemyProduceId1() const { return m_EnemyProduceId1; }
    int EnemyProduceId2() const { return m_EnemyProduceId2; }
    int EnemyProduceId3() const { return m_EnemyProduceId3; }
    int EnemyProduceId4() const { return m_EnemyProduceId4; }

    bool operator==(const DRChampionShipLevel&) const = default;

protected:
    void GeneratePropertyArray() override;

private:
    friend class platform::DataRow<DRChampionShipLevel>;

    // Self is deduced from the argument, so this one list works on a const row as well as on a
    // mutable one.
    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_AssetName);
        io(self.m_GameTime);
        io(self.m_CrossbowRefreshLevel);
        io(self.m_CrossbowId);
        io(self.m_PropId);
        io(self.m_FoodRefreshId);
        io(self.m_StarRefreshCount);
        io(self.m_EnemyProduceId1);
        io(self.m_EnemyProduceId2);
        io(self.m_EnemyProduceId3);
        io(self.m_EnemyProduceId4);
    }

    std::string m_AssetName;
    int m_GameTime = 0;
    int m_CrossbowRefreshLevel = 0;
    int m_CrossbowId = 0;
    int m_PropId = 0;
    int m_FoodRefreshId = 0;
    int m_StarRefreshCount = 0;
    int m_EnemyProduceId1 = 0;
    int m_EnemyProduceId2 = 0;
    int m_EnemyProduceId3 = 0;
    int m_EnemyProduceId4 = 0;

    // The name given here must match the m_EnemyProduceIdArray that GeneratePropertyArray()
    // assigns; key 3 there stands for m_EnemyProduceId3.
    PLATFORM_DATA_ROW_ARRAY(int, EnemyProduceId);
};

}  // namespace arena
