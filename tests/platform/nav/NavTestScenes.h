/*
 * Builds small scenes for navigation tests out of ordinary scene objects. Ground and walls carry a
 * mesh plus a NavGround that says whether it can be walked on, while obstacles carry a
 * NavMeshObstacle and no mesh. GeometryOf reads the scene as it stands, so objects have to be
 * added and placed before it is called.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/nav/NavGeometry.h"
#include "platform/nav/NavSceneGeometry.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavGround.h"
#include "platform/scene/NavMeshObstacle.h"
#include "platform/scene/Scene.h"

namespace navtest {

// A flat square of ground centred on the origin at height 0.
inline platform::GameObject& AddGround(platform::Scene& scene, float size, int area = 0,
                                       const glm::vec3& position = glm::vec3(0.0f)) {
    platform::GameObject& ground = scene.CreateGameObject("Ground");
    ground.GetTransform().SetPosition(position);
    auto& mesh = ground.AddComponent<platform::MeshRenderer>();
    mesh.Primitive = platform::MeshPrimitive::Plane;
    // Size is the full edge length, so 20 at the origin covers -10 to 10 in x and z.
    mesh.Size = glm::vec3(size, 0.0f, size);
    ground.AddComponent<platform::NavGround>().Area = area;
    return ground;
}

// A solid block that nobody walks on or through.
inline platform::GameObject& AddWall(platform::Scene& scene, const glm::vec3& centre, const glm::vec3& size) {
    platform::GameObject& wall = scene.CreateGameObject("Wall");
    wall.GetTransform().SetPosition(centre);
    auto& mesh = wall.AddComponent<platform::MeshRenderer>();
    mesh.Primitive = platform::MeshPrimitive::Box;
    mesh.Size = size;
    // The box still counts as geometry; clearing Walkable is what keeps its top from becoming a
    // surface.
    wall.AddComponent<platform::NavGround>().Walkable = false;
    return wall;
}

inline platform::NavMeshObstacle& AddBoxObstacle(platform::Scene& scene, const glm::vec3& centre, const glm::vec3& size,
                                                 const std::string& name = "Obstacle") {
    platform::GameObject& object = scene.CreateGameObject(name);
    object.GetTransform().SetPosition(centre);
    auto& obstacle = object.AddComponent<platform::NavMeshObstacle>();
    obstacle.Shape = platform::ObstacleShape::Box;
    obstacle.Size = size;
    return obstacle;
}

inline platform::NavGeometry GeometryOf(const platform::Scene& scene) {
    platform::NavGeometry geometry;
    platform::CollectSceneGeometry(scene, 45.0f, geometry);
    return geometry;
}

// Inside the footprint of an axis-aligned box (centre, full size) grown by margin.
inline bool InsideFootprint(const glm::vec3& p, const glm::vec3& centre, const glm::vec3& size, float margin) {
    // Height is ignored, and a point exactly on the grown edge counts as outside. A 2 by 12 box at
    // the origin with margin 0 contains x = 0.9, z = 5.9 but not x = 1.
    return std::abs(p.x - centre.x) < size.x * 0.5f + margin && std::abs(p.z - centre.z) < size.z * 0.5f + margin;
}

}  // namespace navtest
