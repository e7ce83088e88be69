#pragma once

#include <glm/vec3.hpp>

#include "entity/LogicRef.h"

namespace arena {

class Entity;
class ILevelGuide;

// The pointer one guide object keeps over itself. Shows are asynchronous, so a pointer is "on its way" until its
// node hears it arrive (Remember); hiding takes away the shown pointer or cancels the one on its way, so a pointer
// that was taken away never turns up later.
class GuidePointer {
public:
    // Shows a pointer (entity 11002, group "GuideTips") at position for node; with showCameraAnim the tutorial's
    // camera visits it. False when the entity manager did not take the show.
    bool Show(ILevelGuide& node, const glm::vec3& position, bool showCameraAnim);
    // The pointer has arrived.
    void Remember(Entity* guide);
    void Hide();
    // Shown, or on its way.
    bool IsShowing() const;
    // The arrived pointer while it is shown.
    Entity* Get() const;

private:
    LogicRef<Entity> m_Guide;
    int m_PendingId = 0;
};

}  // namespace arena
