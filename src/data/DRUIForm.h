/*
 * Describes one form by two names and two switches, read through getters and passed to io by
 * Columns. Both switches are off in a row that has not been filled.
 */
#pragma once

#include <string>

#include "platform/data/DataRowBase.h"

namespace arena {

// A UI form the UI manager opens by form id.
class DRUIForm : public platform::DataRow<DRUIForm> {
public:
    // Both names are returned by reference and stay valid only as long as the row.
    const std::string& AssetName() const { return m_AssetName; }
    const std::string& UIGroupName() const { return m_UIGroupName; }
    bool AllowMultiInstance() const { return m_AllowMultiInstance; }
    bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }

    bool operator==(const DRUIForm&) const = default;

private:
    friend class platform::DataRow<DRUIForm>;

    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_AssetName);
        io(self.m_UIGroupName);
        io(self.m_AllowMultiInstance);
        io(self.m_PauseCoveredUIForm);
    }

    std::string m_AssetName;
    std::string m_UIGroupName;
    bool m_AllowMultiInstance = false;
    bool m_PauseCoveredUIForm = false;
};

}  // namespace arena
