#pragma once

#include <cstdint>

namespace platform {

// A reference to one showing of an entity: its id and the serial of that show. Once the entity hides, the
// reference goes stale and EntityManager::Resolve returns nullptr, even if the id or instance is reused.
struct EntityRef {
    int Id = 0;
    std::uint32_t Generation = 0;

    bool IsNull() const { return Generation == 0; }
    friend bool operator==(const EntityRef&, const EntityRef&) = default;
};

}  // namespace platform
