#pragma once

#include <functional>
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/IOverlaySource.h"
#include "platform/render/UIDrawList.h"

namespace platform {

// The panels of every overlay source, on top of the UI: turns them into UI quads and takes the presses that land
// on them before the UI and the 3D view see them. Presses are matched against the panels last drawn, which is what
// the player saw.
class OverlayLayer {
public:
    // Not owned; drawn in the order added, later ones on top.
    void AddSource(IOverlaySource* source);
    void RemoveSource(IOverlaySource* source);

    // Asks the sources for this frame's panels.
    void Refresh(const glm::vec2& screenSize);
    const std::vector<OverlayPanel>& Panels() const { return m_Panels; }
    // A panel that takes every press is up (a full-screen ad): nothing under it may be worked by keys either.
    bool HasModal() const;
    // The panels as quads, drawn after (over) everything else.
    std::vector<UIQuad> BuildQuads() const;

    // True when the press belongs to the overlay (the UI and the 3D view must not see it).
    bool PointerDown(int pointerId, const glm::vec2& position);
    // True when the press was the overlay's; clicks the button (or panel) it started on if it ends there.
    bool PointerUp(int pointerId, const glm::vec2& position);
    // Forgets a press without clicking.
    void PointerCancel(int pointerId) { m_Presses.erase(pointerId); }

private:
    // What the press started on, kept so that a panel gone by the release cannot be mixed up with another.
    struct Press {
        UIRect Rect;
        std::function<void()> OnClick;
    };

    std::vector<IOverlaySource*> m_Sources;
    std::vector<OverlayPanel> m_Panels;
    std::map<int, Press> m_Presses;
};

}  // namespace platform
