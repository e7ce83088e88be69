#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace arena {

// Put on a node of a layout that belongs on the side away from the thumb: for a left-handed player its place
// is mirrored across the screen (anchors, pivot and offset), and it moves back when the choice is undone.
class HandedMirror : public platform::Component {
public:
    static constexpr const char* TypeName = "HandedMirror";

    bool Mirrored() const { return m_Mirrored; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply(bool leftHanded);

    glm::vec2 m_AnchorMin{0.5f};
    glm::vec2 m_AnchorMax{0.5f};
    glm::vec2 m_Pivot{0.5f};
    glm::vec2 m_Position{0.0f};
    bool m_Mirrored = false;
    std::uint64_t m_Subscription = 0;
};

}  // namespace arena
