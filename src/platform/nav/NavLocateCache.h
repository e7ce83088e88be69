#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include <glm/glm.hpp>

#include "platform/nav/NavTypes.h"

namespace platform {

struct NavLocation;

// Answers of nearest-polygon searches for one mesh revision. Agents ask again and again for the same points (a
// goal that stays put, a corner they stand on), and a search over a wide box is far dearer than a look-up. Keys are
// exact, so a hit gives the very answer the search would.
class NavLocateCache {
public:
    struct Answer {
        bool Found = false;
        std::uint32_t Polygon = 0;
        glm::vec3 Position{0.0f};
    };

    // nullopt: not known for this revision.
    std::optional<Answer> Find(std::uint64_t revision, const glm::vec3& position, const glm::vec3& halfExtents,
                               NavAreaMask mask) const;
    void Store(std::uint64_t revision, const glm::vec3& position, const glm::vec3& halfExtents, NavAreaMask mask,
               const Answer& answer);

private:
    struct Entry {
        std::uint64_t Revision = 0;  // 0: empty; mesh revisions start at 1
        glm::vec3 Position{0.0f};
        glm::vec3 HalfExtents{0.0f};
        NavAreaMask Mask = 0;
        Answer Result;
    };
    static constexpr std::size_t Size = 256;

    static std::size_t SlotOf(const glm::vec3& position, const glm::vec3& halfExtents, NavAreaMask mask);

    std::array<Entry, Size> m_Entries{};
};

}  // namespace platform
