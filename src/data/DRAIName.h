/*
 * Holds one nickname row as six separate texts behind read-only accessors. The base class gets at
 * the fields through the private Columns(), which hands them to an io object one by one.
 */
#pragma once

#include <string>

#include "platform/data/DataRowBase.h"

namespace arena {

// One computer-player nickname in the six languages the game ships.
class DRAIName : public platform::DataRow<DRAIName> {
public:
    const std::string& EnName() const { return m_EnName; }
    const std::string& CnName() const { return m_CnName; }
    const std::string& PuName() const { return m_PuName; }
    const std::string& SbyName() const { return m_SbyName; }
    const std::string& YnName() const { return m_YnName; }
    const std::string& TiName() const { return m_TiName; }

    bool operator==(const DRAIName&) const = default;

private:
    friend class platform::DataRow<DRAIName>;

    // io receives no column name, just the field, so the order of these calls is what tells six
    // texts of the same type apart.
    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_EnName);
        io(self.m_CnName);
        io(self.m_PuName);
        io(self.m_SbyName);
        io(self.m_YnName);
        io(self.m_TiName);
    }

    std::string m_EnName;
    std::string m_CnName;
    std::string m_PuName;
    std::string m_SbyName;
    std::string m_YnName;
    std::string m_TiName;
};

}  // namespace arena
