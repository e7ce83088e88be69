/*
 * A direct-mapped table: a query hashes to one of 256 slots, and Store overwrites whatever the
 * slot held. Find compares the whole key, so two queries sharing a slot cost a repeated search,
 * not a wrong answer.
 */
#include "platform/nav/NavLocateCache.h"

#include <bit>

namespace platform {

namespace {

std::uint64_t Mix(std::uint64_t hash, float value) {
    hash ^= std::bit_cast<std::uint32_t>(value);
    return hash * 0x100000001b3ull;
}

// Compares bits as the hash does: 0.0 and -0.0 are different keys, and a NaN matches the same NaN,
// which == would refuse.
bool SameBits(const glm::vec3& a, const glm::vec3& b) {
    return std::bit_cast<std::uint32_t>(a.x) == std::bit_cast<std::uint32_t>(b.x) &&
           std::bit_cast<std::uint32_t>(a.y) == std::bit_cast<std::uint32_t>(b.y) &&
           std::bit_cast<std::uint32_t>(a.z) == std::bit_cast<std::uint32_t>(b.z);
}

}  // namespace

std::size_t NavLocateCache::SlotOf(const glm::vec3& position, const glm::vec3& halfExtents, NavAreaMask mask) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (int i = 0; i < 3; ++i) {
        hash = Mix(hash, position[i]);
        hash = Mix(hash, halfExtents[i]);
    }
    hash ^= mask;
    hash *= 0x100000001b3ull;
    // The modulo keeps only the low eight bits, so higher bits are folded into them first.
    return static_cast<std::size_t>((hash ^ (hash >> 29u)) % Size);
}

std::optional<NavLocateCache::Answer> NavLocateCache::Find(std::uint64_t revision, const glm::vec3& position,
                                                           const glm::vec3& halfExtents, NavAreaMask mask) const {
    const Entry& entry = m_Entries[SlotOf(position, halfExtents, mask)];
    // Revision 0 marks an unused entry, so a query carrying it must miss even if its key matches
    // the defaults.
    if (entry.Revision != revision || revision == 0 || entry.Mask != mask || !SameBits(entry.Position, position) ||
        !SameBits(entry.HalfExtents, halfExtents)) {
        return std::nullopt;
    }
    return entry.Result;
}

void NavLocateCache::Store(std::uint64_t revision, const glm::vec3& position, const glm::vec3& halfExtents,
                           NavAreaMask mask, const Answer& answer) {
    Entry& entry = m_Entries[SlotOf(position, halfExtents, mask)];
    entry.Revision = revision;
    entry.Position = position;
    entry.HalfExtents = halfExtents;
    entry.Mask = mask;
    entry.Result = answer;
}

}  // namespace platform
