/*
 * Holds one typed row whose fields start at zero or false and are readable from outside only
 * through getters. Columns is the one place that lists the fields for the platform base, handing
 * each to an io object, so a single list can serve different passes over the row.
 */
#pragma once

#include "platform/data/DataRowBase.h"

namespace arena {

// One prop kind; EntityID is also the buff type, and the buff's entity type is EntityID + 1.
class DRProp : public platform::DataRow<DRProp> {
public:
    int EntityID() const { return m_EntityID; }
    int StartRefreshTime() const { return m_StartRefreshTime; }
    int StartRefreshCount() const { return m_StartRefreshCount; }
    int RefreshTime() const { return m_RefreshTime; }
    int RefreshCount() const { return m_RefreshCount; }
    float EmptyKeepTime() const { return m_EmptyKeepTime; }
    float BuffTime() const { return m_BuffTime; }
    float CaculateCount() const { return m_CaculateCount; }
    bool HideTips() const { return m_HideTips; }

    bool operator==(const DRProp&) const = default;

private:
    friend class platform::DataRow<DRProp>;

    // Self is a template parameter so that the same list works on a const or a mutable row. An io
    // that works by position depends on this order.
    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_EntityID);
        io(self.m_StartRefreshTime);
        io(self.m_StartRefreshCount);
        io(self.m_RefreshTime);
        io(self.m_RefreshCount);
        io(self.m_EmptyKeepTime);
        io(self.m_BuffTime);
        io(self.m_CaculateCount);
        io(self.m_HideTips);
    }

    int m_EntityID = 0;
    int m_StartRefreshTime = 0;
    int m_StartRefreshCount = 0;
    int m_RefreshTime = 0;
    int m_RefreshCount = 0;
    float m_EmptyKeepTime = 0;
    float m_BuffTime = 0;
    float m_CaculateCount = 0;
    bool m_HideTips = false;
};

}  // namespace arena
