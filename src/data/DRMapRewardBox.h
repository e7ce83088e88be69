/*
 * Holds the level, coin amount and preview image path of one map reward box; Columns() passes them
 * to io in that order.
 */
#pragma once

#include <string>

#include "platform/data/DataRowBase.h"

namespace arena {

// A reward box on the level map.
class DRMapRewardBox : public platform::DataRow<DRMapRewardBox> {
public:
    int Level() const { return m_Level; }
    int Coin() const { return m_Coin; }
    // The path is handed out as stored, and the reference is valid only as long as the row exists.
    const std::string& PreviewImagePath() const { return m_PreviewImagePath; }

    bool operator==(const DRMapRewardBox&) const = default;

private:
    friend class platform::DataRow<DRMapRewardBox>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_Level);
        io(self.m_Coin);
        io(self.m_PreviewImagePath);
    }

    int m_Level = 0;
    int m_Coin = 0;
    std::string m_PreviewImagePath;
};

}  // namespace arena
