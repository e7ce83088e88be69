#pragma once

#include "platform/nav/NavGeometry.h"

namespace platform {

class Scene;

// Gathers the navigation ground of a scene: every enabled MeshRenderer of an active object at or below an enabled
// NavGround, with the nearest such NavGround's walkable flag and area. Returns the number of NavGround components
// that contributed.
int CollectSceneGeometry(const Scene& scene, float maxSlopeDegrees, NavGeometry& geometry);

}  // namespace platform
