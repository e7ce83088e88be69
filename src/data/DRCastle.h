/*
 * Carries one castle upgrade row: two camera texts, three whole numbers and an item text, none of
 * them parsed here. Columns() passes them to io in a fixed order, and the accessors hand them out
 * read-only.
 */
#pragma once

#include <string>

#include "platform/data/DataRowBase.h"

namespace arena {

// One castle upgrade step. The camera texts stay texts: the castle reads them leniently itself.
class DRCastle : public platform::DataRow<DRCastle> {
public:
    const std::string& CameraPosition() const { return m_CameraPosition; }
    const std::string& CameraRotation() const { return m_CameraRotation; }
    int Price() const { return m_Price; }
    int Level() const { return m_Level; }
    int Exp() const { return m_Exp; }
    const std::string& GoDownItems() const { return m_GoDownItems; }

    bool operator==(const DRCastle&) const = default;

private:
    friend class platform::DataRow<DRCastle>;

    // Price, level and exp are all int, so swapping two of these calls would still compile and
    // silently cross their values over.
    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_CameraPosition);
        io(self.m_CameraRotation);
        io(self.m_Price);
        io(self.m_Level);
        io(self.m_Exp);
        io(self.m_GoDownItems);
    }

    std::string m_CameraPosition;
    std::string m_CameraRotation;
    int m_Price = 0;
    int m_Level = 0;
    int m_Exp = 0;
    std::string m_GoDownItems;
};

}  // namespace arena
