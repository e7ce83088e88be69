/*
 * Describes one enemy wave kind in six whole numbers: the soldier and the times and counts of its
 * batches. Columns() presents the soldier first, then the first batch, then the repeats.
 */
#pragma once

#include "platform/data/DataRowBase.h"

namespace arena {

// One enemy wave kind: which soldier, the first batch, then the repeating batches.
class DREnemyType : public platform::DataRow<DREnemyType> {
public:
    int Enemy() const { return m_Enemy; }
    int StartRefreshTime() const { return m_StartRefreshTime; }
    int StartRefreshCount() const { return m_StartRefreshCount; }
    int RefreshTime() const { return m_RefreshTime; }
    int RefreshCount() const { return m_RefreshCount; }
    int RefreshWave() const { return m_RefreshWave; }

    bool operator==(const DREnemyType&) const = default;

private:
    friend class platform::DataRow<DREnemyType>;

    // All six columns are int, so nothing but the order of these calls keeps a time from landing
    // in a count.
    template <typename Self, typename Io>
    static void Columns(Self& self, Io& io) {
        io(self.m_Enemy);
        io(self.m_StartRefreshTime);
        io(self.m_StartRefreshCount);
        io(self.m_RefreshTime);
        io(self.m_RefreshCount);
        io(self.m_RefreshWave);
    }

    int m_Enemy = 0;
    int m_StartRefreshTime = 0;
    int m_StartRefreshCount = 0;
    int m_RefreshTime = 0;
    int m_RefreshCount = 0;
    int m_RefreshWave = 0;
};

}  // namespace arena
