/*
 * Walks a scene's object tree depth first and turns the primitive meshes at or below a NavGround
 * into world-space triangles, handing the ground in force down from parent to child.
 */
#include "platform/nav/NavSceneGeometry.h"

#include "platform/base/Log.h"
#include "platform/nav/NavPrimitiveMesh.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/NavGround.h"
#include "platform/scene/Scene.h"

namespace platform {

namespace {

void CollectObject(const GameObject& object, const NavGround* ground, float maxSlope, NavGeometry& geometry,
                   int& grounds) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The pointer is a by-value parameter, so the change holds for this subtree and not for
    // siblings; a disabled NavGround leaves the parent's in force.
    if (const NavGround* own = object.GetComponent<NavGround>(); own && own->Enabled()) {
        ground = own;
        ++grounds;
    }
    if (ground != nullptr) {
        // AreaCode shifts ids up by one because 0 means blocked: area 0 gives 1, and area 70 is
        // clamped to 63.
        const unsigned char code = ground->Walkable ? NavGeometry::AreaCode(ground->Area) : NavGeometry::BlockedArea;
        const glm::mat4& toWorld = object.GetTransform().LocalToWorldMatrix();
        for (const MeshRenderer* mesh : object.GetComponents<MeshRenderer>()) {
            if (!mesh->Enabled()) {
                continue;
            }
            // The last column holds the translation, so the mesh turns about its own centre, then
            // moves to Center, then follows toWorld.
            glm::mat4 placement = glm::mat4_cast(mesh->Rotation);
            placement[3] = glm::vec4(mesh->Center, 1.0f);
            if (!AppendPrimitiveMesh(mesh->Primitive, mesh->Size, toWorld * placement, code, maxSlope, geometry)) {
                Log::Warning("Navigation ground '{0}' is a model file; it is left out of the navigation mesh.",
                             object.Name());
            }
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        CollectObject(child->GetGameObject(), ground, maxSlope, geometry, grounds);
    }
}

}  // namespace

int CollectSceneGeometry(const Scene& scene, float maxSlopeDegrees, NavGeometry& geometry) {
    int grounds = 0;
    for (const GameObject* root : scene.GetRootGameObjects()) {
        CollectObject(*root, nullptr, maxSlopeDegrees, geometry, grounds);
    }
    return grounds;
}

}  // namespace platform
