/*
 * Turns the scene model into sorted groups of instances for one camera. A build clears the list,
 * takes one set of view planes, and walks every root object depth first, putting each visible
 * renderer's matrix and colour into the blob, transparent or opaque group. Sorting follows once
 * all scenes are in, because a group mixes pieces from different scenes. The opaque sort borrows
 * buffers held per thread, and both culling and that sort measure size with the same cached unit
 * radii.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/render/PrimitiveMesh.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace platform {

namespace {

// The six planes of the view volume, inward normals, from a view-projection matrix (GL clip space).
struct Frustum {
    std::array<glm::vec4, 6> Planes;

    // GLM stores columns, so the transpose makes t[i] the matrix's i-th row. A point is inside GL
    // clip space when -w <= x, y, z <= w, and each sum or difference with the w row is one of
    // those six tests as a plane. Dividing by the normal's length turns the plane's result into a
    // true distance, which can then be compared with a radius.
    explicit Frustum(const glm::mat4& m) {
        const glm::mat4 t = glm::transpose(m);
        Planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
        for (glm::vec4& plane : Planes) {
            const float length = glm::length(glm::vec3(plane));
            if (length > 0.0f) {
                plane /= length;
            }
        }
    }

    bool TouchesSphere(const glm::vec3& centre, float radius) const {
        for (const glm::vec4& plane : Planes) {
            // The distance is negative outside the plane. With radius 1, a centre at -0.5 still
            // reaches in, while one at -1.5 is wholly out. A sphere near a corner can pass all six
            // tests without being in view, which costs a draw but loses nothing visible.
            if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) {
                return false;
            }
        }
        return true;
    }
};

// Scratch space for sorting, kept between frames so that a running match sorts without allocating.
struct SortScratch {
    std::vector<std::pair<float, std::uint32_t>> Keys;
    std::vector<DrawInstance> Instances;
};

SortScratch& Scratch() {
    thread_local SortScratch scratch;
    return scratch;
}

// The longest column is the largest scale along a local axis: a rotated piece scaled by (1, 2, 3)
// gives 3, so a radius multiplied by it covers the stretched mesh.
float MaxAxisLength(const glm::mat4& model) {
    return std::max(
        {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
}

void Collect(const GameObject& object, const Camera& camera, const Frustum& frustum, DrawList& out) {
    // Returning here skips the children too, so an inactive object hides its whole subtree.
    if (!object.ActiveInHierarchy()) {
        return;
    }
    // The layer hides only this object's own renderers; the children are still visited below and
    // judged by their own layers.
    if (camera.SeesLayer(object.Layer())) {
        for (const auto& component : object.Components()) {
            const auto* renderer = dynamic_cast<const MeshRenderer*>(component.get());
            if (renderer == nullptr || !renderer->Enabled() || renderer->IsDestroyed() || renderer->Materials.empty()) {
                continue;
            }
            // The renderer's local matrix applies first, then the object's world matrix. Column 3
            // of the product is the world position used as the sphere's centre.
            const glm::mat4 model = object.GetTransform().LocalToWorldMatrix() * renderer->LocalMatrix();
            const float radius = DrawListBuilder::UnitRadius(renderer->Primitive) * MaxAxisLength(model);
            if (!frustum.TouchesSphere(glm::vec3(model[3]), radius)) {
                ++out.Culled;
                continue;
            }
            const glm::vec4 color = renderer->Materials.front();
            // Fully clear pieces are dropped without counting as culled, since Culled only counts
            // those outside the view.
            if (color.a <= 0.0f) {
                continue;
            }
            DrawInstance instance{model, color};
            const auto slot = static_cast<std::size_t>(renderer->Primitive);
            // The name is tested before alpha, so a shadow object lands in Blobs whether its
            // colour is opaque or see-through.
            if (object.Name() == DrawList::BlobShadowName) {
                out.Blobs.push_back(instance);
            } else if (color.a < 1.0f) {
                out.Transparent[slot].push_back(instance);
            } else {
                out.Opaque[slot].push_back(instance);
            }
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        Collect(child->GetGameObject(), camera, frustum, out);
    }
}

}  // namespace

void DrawList::Clear() {
    // Clearing a vector keeps its capacity, so a list reused each frame refills without growing
    // again.
    for (auto& group : Opaque) {
        group.clear();
    }
    for (auto& group : Transparent) {
        group.clear();
    }
    Blobs.clear();
    OpaqueOrder = PrimitiveOrder();
    Culled = 0;
}

std::size_t DrawList::InstanceCount() const {
    std::size_t count = Blobs.size();
    for (const auto& group : Opaque) {
        count += group.size();
    }
    for (const auto& group : Transparent) {
        count += group.size();
    }
    return count;
}

std::size_t DrawList::BatchCount() const {
    // All blobs together count as one batch. For example, 5 blobs, 2 opaque groups with pieces and
    // 1 transparent group give 4.
    std::size_t count = Blobs.empty() ? 0 : 1;
    for (const auto& group : Opaque) {
        count += group.empty() ? 0 : 1;
    }
    for (const auto& group : Transparent) {
        count += group.empty() ? 0 : 1;
    }
    return count;
}

float DrawListBuilder::UnitRadius(MeshPrimitive primitive) {
    // The first call builds every primitive's mesh once to measure it; later calls only index the
    // array.
    static const std::array<float, DrawList::PrimitiveCount> radii = [] {
        std::array<float, DrawList::PrimitiveCount> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] = PrimitiveMesh::Build(static_cast<MeshPrimitive>(i)).BoundingRadius();
        }
        return values;
    }();
    return radii[static_cast<std::size_t>(primitive)];
}

// Appends to the list without clearing or sorting it, so the caller does both where needed. The
// planes come from the matrix passed in; the camera only decides which layers are seen.
void DrawListBuilder::BuildObject(const GameObject& root, const Camera& camera, const glm::mat4& viewProjection,
                                  DrawList& out) {
    Collect(root, camera, Frustum(viewProjection), out);
}

void DrawListBuilder::Build(const SceneManager& scenes, const Camera& camera, DrawList& out) {
    Build(scenes, {}, camera, out);
}

void DrawListBuilder::Build(const SceneManager& scenes, const std::vector<const Scene*>& extraScenes,
                            const Camera& camera, DrawList& out) {
    out.Clear();
    const Frustum frustum(camera.ViewProjectionMatrix());
    auto collectScene = [&](const Scene& scene) {
        for (const GameObject* root : scene.GetRootGameObjects()) {
            Collect(*root, camera, frustum, out);
        }
    };
    for (const Scene* scene : scenes.LoadedScenes()) {
        collectScene(*scene);
    }
    for (const Scene* scene : extraScenes) {
        // Null entries are allowed among the extra scenes and skipped.
        if (scene != nullptr) {
            collectScene(*scene);
        }
    }
    SortOpaque(out, camera.GetTransform().Position());
    SortTransparent(out, camera.GetTransform().Position());
}

void DrawListBuilder::SortOpaque(DrawList& list, const glm::vec3& cameraPosition) {
    SortScratch& scratch = Scratch();
    std::array<float, DrawList::PrimitiveCount> farthest{};
    for (std::size_t slot = 0; slot < list.Opaque.size(); ++slot) {
        std::vector<DrawInstance>& group = list.Opaque[slot];
        const float unitRadius = UnitRadius(static_cast<MeshPrimitive>(slot));
        scratch.Keys.clear();
        for (std::size_t i = 0; i < group.size(); ++i) {
            const glm::mat4& model = group[i].Model;
            // The key is the far side of the bounding sphere. A crate 10 away with radius 2 gets
            // 12, while ground 5 away with radius 50 gets 55 and so is drawn after it.
            const float reach = glm::length(glm::vec3(model[3]) - cameraPosition) + unitRadius * MaxAxisLength(model);
            scratch.Keys.emplace_back(reach, static_cast<std::uint32_t>(i));
        }
        // Ties keep the scene's order, so the picture does not flicker between equal frames.
        std::sort(scratch.Keys.begin(), scratch.Keys.end());
        scratch.Instances.clear();
        for (const auto& key : scratch.Keys) {
            scratch.Instances.push_back(group[key.second]);
        }
        // The swap hands the sorted pieces to the group and leaves its old buffer as scratch for
        // the next one, so no second copy is made.
        group.swap(scratch.Instances);
        // The keys are ascending, so the last is the group's farthest. An empty group gets 0 and
        // sorts to the front, where it has nothing to draw.
        farthest[slot] = scratch.Keys.empty() ? 0.0f : scratch.Keys.back().first;
    }
    list.OpaqueOrder = DrawList::PrimitiveOrder();
    // Equal distances fall back to the slot number, which keeps the group order the same from
    // frame to frame.
    std::sort(list.OpaqueOrder.begin(), list.OpaqueOrder.end(), [&farthest](std::size_t a, std::size_t b) {
        return farthest[a] != farthest[b] ? farthest[a] < farthest[b] : a < b;
    });
}

// Squared distances order the same way as distances and need no square root. Pieces equally far
// away keep the order they were collected in. Only pieces within a group are ordered; the groups
// are not sorted against each other.
void DrawListBuilder::SortTransparent(DrawList& list, const glm::vec3& cameraPosition) {
    auto farther = [&cameraPosition](const DrawInstance& a, const DrawInstance& b) {
        const glm::vec3 da = glm::vec3(a.Model[3]) - cameraPosition;
        const glm::vec3 db = glm::vec3(b.Model[3]) - cameraPosition;
        return glm::dot(da, da) > glm::dot(db, db);
    };
    for (auto& group : list.Transparent) {
        std::stable_sort(group.begin(), group.end(), farther);
    }
}

}  // namespace platform
