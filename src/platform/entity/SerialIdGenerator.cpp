#include "platform/entity/SerialIdGenerator.h"

#include <limits>

#include "platform/base/Log.h"

namespace platform {

int SerialIdGenerator::Next() {
    if (m_Last == std::numeric_limits<int>::min()) {
        // Two billion shows in one process; going on would overflow. The manager refuses a repeated live id.
        Log::Error("Entity serial ids are used up.");
        return m_Last;
    }
    return --m_Last;
}

}  // namespace platform
