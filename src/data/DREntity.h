#pragma once

#include <string>

#include "platform/data/DataRowBase.h"

namespace arena {

// The model asset of an entity type id.
class DREntity : public platform::DataRow<DREntity> {
public:
    const std::string& AssetName() const { return m_AssetName; }

    bool operator==(const DREntity&) const = default;

private:
    friend class platform::DataRow<DREntity>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_AssetName);
    }

    std::string m_AssetName;
};

}  // namespace arena
