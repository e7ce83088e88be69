#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Transform;

// What the game reads of an animated model when nobody watches it: the parts under the given names (fire points,
// anchors) and anything the physics, navigation or a camera takes a pose from. A rig posing for a reader only
// poses the parts whose subtree holds one of them, so every pose that is read comes out the same as in a window.
class ReadParts {
public:
    explicit ReadParts(std::vector<std::string> names);

    // Whether anything in part's subtree (part itself included) is read.
    bool Reads(const Transform& part) const;
    const std::vector<std::string>& Names() const { return m_Names; }

private:
    bool Named(const std::string& name) const;

    std::vector<std::string> m_Names;
    // Bit n set: some name is n characters long (n < 64); most parts are ruled out by their length alone.
    std::uint64_t m_Lengths = 0;
    bool m_LongName = false;
};

}  // namespace platform
