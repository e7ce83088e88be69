/*
 * Carries three colour texts for one player slot. Columns() passes them to io as plain strings,
 * and neither it nor the accessors check or convert them.
 */
#pragma once

#include <string>

#include "platform/data/DataRowBase.h"

namespace arena {

// Colours of one player slot as hexadecimal texts without the leading "#".
class DRNameColor : public platform::DataRow<DRNameColor> {
public:
    // Code that needs the leading "#" has to add it itself.
    const std::string& NameColor() const { return m_NameColor; }
    const std::string& HpColor() const { return m_HpColor; }
    const std::string& LoadNameColor() const { return m_LoadNameColor; }

    bool operator==(const DRNameColor&) const = default;

private:
    friend class platform::DataRow<DRNameColor>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_NameColor);
        io(self.m_HpColor);
        io(self.m_LoadNameColor);
    }

    std::string m_NameColor;
    std::string m_HpColor;
    std::string m_LoadNameColor;
};

}  // namespace arena
