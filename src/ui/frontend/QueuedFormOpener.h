#pragma once

#include <any>
#include <cstddef>
#include <utility>
#include <vector>

#include "entity/SingletonMono.h"
#include "types/GameTypes.h"

namespace arena {

// Opens reward forms so that none is lost: the form manager refuses a form that is open or loading (a box tapped
// while the last one's reward is still fading out, say), so such an opening is kept and made when that form closes.
class QueuedFormOpener : public SingletonMono<QueuedFormOpener> {
public:
    // Opens the form now when it is neither open nor loading, else keeps the opening until it closes.
    void Open(UIFormId id, std::any userData);
    // A form calls this once it has closed: the opening kept longest for it is made.
    void OnFormClosed(UIFormId id);
    std::size_t PendingCount(UIFormId id) const;

private:
    static bool IsOpenOrLoading(UIFormId id);

    std::vector<std::pair<UIFormId, std::any>> m_Pending;
};

}  // namespace arena
