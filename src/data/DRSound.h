/*
 * Carries the playback settings of one sound as plain values, read through getters and passed to
 * io by Columns in a fixed order. The asset is kept by name only, so nothing is loaded here.
 */
#pragma once

#include <string>

#include "platform/data/DataRowBase.h"

namespace arena {

// A sound the sound manager plays by id.
class DRSound : public platform::DataRow<DRSound> {
public:
    // Returns a reference into the row, so it is valid only while the row lives.
    const std::string& AssetName() const { return m_AssetName; }
    int Priority() const { return m_Priority; }
    bool Loop() const { return m_Loop; }
    float Volume() const { return m_Volume; }
    float SpatialBlend() const { return m_SpatialBlend; }
    float MaxDistance() const { return m_MaxDistance; }

    bool operator==(const DRSound&) const = default;

private:
    friend class platform::DataRow<DRSound>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_AssetName);
        io(self.m_Priority);
        io(self.m_Loop);
        io(self.m_Volume);
        io(self.m_SpatialBlend);
        io(self.m_MaxDistance);
    }

    std::string m_AssetName;
    int m_Priority = 0;
    bool m_Loop = false;
    float m_Volume = 0;
    float m_SpatialBlend = 0;
    float m_MaxDistance = 0;
};

}  // namespace arena
