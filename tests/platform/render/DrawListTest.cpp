/*
 * Checks how DrawListBuilder sorts a scene's mesh renderers into opaque, transparent and blob
 * groups for one camera, and that the unit meshes those groups draw are well formed. The scene
 * tests share a fixture with a fresh scene and a camera at z = -10: a test adds objects, calls
 * Build and reads the returned list. Material colours double as name tags, because the tests tell
 * instances apart by colour. The mesh test needs no scene and walks the triangles of each
 * primitive directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/scene/Camera.h"
#include "platform/scene/MeshRenderer.h"
#include "platform/scene/SceneManager.h"

using namespace platform;

namespace {

class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() {
        scene = &scenes.AddLoadedScene(std::make_unique<Scene>("Level"));
        GameObject& object = scene->CreateGameObject("Cam");
        object.GetTransform().SetPosition({0, 0, -10});
        camera = &object.AddComponent<Camera>();
        camera->PixelSize = {100, 100};
    }
    // Shuts the scenes down while the fixture's members still exist, since members are destroyed
    // only after this body.
    ~DrawListTest() override { scenes.Shutdown(); }

    // The alpha of the colour picks the group: 1 is opaque, a value between 0 and 1 is
    // see-through, and 0 yields no instance. The returned reference lets a test adjust the object
    // further before Build.
    GameObject& Add(const char* name, glm::vec3 position, glm::vec4 color = glm::vec4(1), int layer = 0,
                    MeshPrimitive primitive = MeshPrimitive::Box) {
        GameObject& object = scene->CreateGameObject(name);
        object.SetLayer(layer);
        object.GetTransform().SetPosition(position);
        auto& mesh = object.AddComponent<MeshRenderer>();
        mesh.Primitive = primitive;
        mesh.Materials = {color};
        return object;
    }

    // Starts from an empty list, so counts from an earlier build in the same test cannot leak into
    // the next.
    DrawList Build() {
        DrawList list;
        DrawListBuilder::Build(scenes, *camera, list);
        return list;
    }

    SceneManager scenes;
    // Neither pointer owns anything: the scene was moved into the manager above, and the camera is
    // a component of an object in that scene.
    Scene* scene = nullptr;
    Camera* camera = nullptr;
};

TEST_F(DrawListTest, GroupsByPrimitiveAndKind) {
    Add("A", {0, 0, 0});
    Add("B", {1, 0, 0});
    Add("C", {0, 1, 0}, glm::vec4(1), 0, MeshPrimitive::Sphere);
    Add("Glass", {0, 0, 1}, {1, 1, 1, 0.5f});
    Add("Shadow", {0, -1, 0}, {0, 0, 0, 0.3f}, 0, MeshPrimitive::Cylinder);
    Add("Invisible", {0, 0, 2}, {1, 1, 1, 0});
    const DrawList list = Build();
    // Six objects give five instances, as the one with alpha 0 is dropped. The four batches are
    // opaque boxes (A and B), opaque spheres, see-through boxes and blobs; the see-through
    // cylinder is the one that lands in Blobs.
    EXPECT_EQ(list.Opaque[static_cast<int>(MeshPrimitive::Box)].size(), 2u);
    EXPECT_EQ(list.Opaque[static_cast<int>(MeshPrimitive::Sphere)].size(), 1u);
    EXPECT_EQ(list.Transparent[static_cast<int>(MeshPrimitive::Box)].size(), 1u);
    EXPECT_EQ(list.Blobs.size(), 1u);
    EXPECT_EQ(list.InstanceCount(), 5u);
    EXPECT_EQ(list.BatchCount(), 4u);
}

TEST_F(DrawListTest, CameraSkipsHiddenMaskedAndOutOfViewObjects) {
    Add("Seen", {0, 0, 0});
    Add("Menu", {0, 0, 0}, glm::vec4(1), 13);
    Add("Behind", {0, 0, -30});
    Add("FarAside", {200, 0, 0});
    Add("Inactive", {0, 0, 0}).SetActive(false);
    GameObject& parent = Add("Parent", {0, 0, 0});
    // The child stays active itself, so it disappears only if the builder respects its inactive
    // parent.
    parent.CreateChild("Child").AddComponent<MeshRenderer>();
    parent.SetActive(false);
    camera->CullingMask = Camera::AllLayers & ~Camera::LayerMask({13});
    DrawList list = Build();
    EXPECT_EQ(list.InstanceCount(), 1u);
    // Culled counts just the two objects outside the view, Behind and FarAside. Masked and
    // inactive ones are left out of it.
    EXPECT_EQ(list.Culled, 2u);

    // With the mask turned round, Menu on layer 13 is the one that remains; the others sit on
    // layer 0 and layer 14 is empty.
    camera->CullingMask = Camera::LayerMask({13, 14});
    list = Build();
    EXPECT_EQ(list.InstanceCount(), 1u);
}

TEST_F(DrawListTest, ObjectsStraddlingTheViewEdgeAreKept) {
    // Centre outside the view, but the 8 m wide box reaches into it.
    GameObject& wide = Add("Wide", {9, 0, 0});
    // The box now spans x = 5 to 13, so a check of its centre at x = 9 alone would drop it.
    wide.GetComponent<MeshRenderer>()->Size = {8, 1, 1};
    EXPECT_EQ(Build().InstanceCount(), 1u);
}

// Blending needs the farthest piece first. The depths from the camera are 5, 15 and 10 in the
// order added, so neither that order nor its reverse gives the expected 15, 10, 5.
TEST_F(DrawListTest, SeeThroughPiecesDrawFarToNear) {
    Add("Near", {0, 0, -5}, {1, 0, 0, 0.5f});
    Add("Far", {0, 0, 5}, {0, 1, 0, 0.5f});
    Add("Middle", {0, 0, 0}, {0, 0, 1, 0.5f});
    const DrawList list = Build();
    const auto& group = list.Transparent[static_cast<int>(MeshPrimitive::Box)];
    ASSERT_EQ(group.size(), 3u);
    EXPECT_EQ(group[0].Color, glm::vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(group[1].Color, glm::vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(group[2].Color, glm::vec4(1, 0, 0, 0.5f));
}

TEST_F(DrawListTest, OpaquePiecesDrawNearToFarAndTheWideGroundLast) {
    // The camera stands at z = -10 looking along +z.
    Add("Far", {0, 0, 8}, {0, 1, 0, 1});
    Add("Near", {0, 0, -4}, {1, 0, 0, 1});
    Add("Middle", {0, 0, 2}, {0, 0, 1, 1});
    // A wide ground whose centre is nearer than the far box: its far side reaches past everything.
    Add("Ground", {0, -1, 0}, {1, 1, 0, 1}, 0, MeshPrimitive::Cylinder).GetComponent<MeshRenderer>()->Size = {60, 1,
                                                                                                              60};
    Add("Ball", {0, 0, 6}, {1, 0, 1, 1}, 0, MeshPrimitive::Sphere);
    const DrawList list = Build();
    // Within the box group the depths from the camera are 6, 12 and 18, so red, blue, green is
    // near to far although Far was added first.
    const auto& boxes = list.Opaque[static_cast<int>(MeshPrimitive::Box)];
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].Color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(boxes[1].Color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(boxes[2].Color, glm::vec4(0, 1, 0, 1));

    std::vector<MeshPrimitive> drawn;
    // OpaqueOrder holds indices into Opaque. Empty groups are skipped here, as this check concerns
    // just the order of those with something to draw.
    for (const std::size_t slot : list.OpaqueOrder) {
        if (!list.Opaque[slot].empty()) {
            drawn.push_back(static_cast<MeshPrimitive>(slot));
        }
    }
    // Groups go by how far they reach, not by their nearest piece: the ball's centre is 16 deep
    // and the farthest box 18, so spheres precede boxes even though the nearest box is only 6
    // deep.
    EXPECT_EQ(drawn, (std::vector<MeshPrimitive>{MeshPrimitive::Sphere, MeshPrimitive::Box, MeshPrimitive::Cylinder}));
    // Every group is drawn exactly once, empty or not.
    std::vector<std::size_t> order(list.OpaqueOrder.begin(), list.OpaqueOrder.end());
    // Sorting a copy removes the depth order, so a repeated or missing slot shows up as a
    // difference from PrimitiveOrder.
    std::sort(order.begin(), order.end());
    const auto identity = DrawList::PrimitiveOrder();
    EXPECT_EQ(order, std::vector<std::size_t>(identity.begin(), identity.end()));
}

TEST_F(DrawListTest, SizeAndTransformScaleTheUnitMesh) {
    GameObject& object = Add("Scaled", {1, 2, 3});
    object.GetTransform().SetLocalScale({2, 2, 2});
    object.GetComponent<MeshRenderer>()->Size = {0.5f, 1, 3};
    const DrawList list = Build();
    // Slot 0 is Box, the default of Add; at() throws on an empty group instead of reading past its
    // end.
    const glm::mat4& model = list.Opaque[0].at(0).Model;
    EXPECT_EQ(glm::vec3(model[3]), glm::vec3(1, 2, 3));
    // A column's length is the mesh size times the object's scale: 0.5 * 2 = 1 along x and 3 * 2 =
    // 6 along z.
    EXPECT_NEAR(glm::length(glm::vec3(model[0])), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(glm::vec3(model[2])), 6.0f, 1e-5f);
}

TEST(PrimitiveMeshTest, EveryPrimitiveFitsTheUnitCubeAndFacesOutwards) {
    for (int i = 0; i < static_cast<int>(DrawList::PrimitiveCount); ++i) {
        const MeshData mesh = PrimitiveMesh::Build(static_cast<MeshPrimitive>(i));
        ASSERT_FALSE(mesh.Indices.empty()) << i;
        ASSERT_EQ(mesh.Indices.size() % 3, 0u) << i;
        for (const MeshVertex& v : mesh.Vertices) {
            // The largest absolute coordinate may be at most half a unit, which is what lets a
            // renderer's Size act directly as the extent of the drawn shape.
            EXPECT_LE(glm::max(glm::abs(v.Position.x), glm::max(glm::abs(v.Position.y), glm::abs(v.Position.z))),
                      0.5f + 1e-5f)
                << i;
        }
        // Counter-clockwise from outside: each face's winding normal points away from the centre.
        for (std::size_t t = 0; t < mesh.Indices.size(); t += 3) {
            const glm::vec3 a = mesh.Vertices[mesh.Indices[t]].Position;
            const glm::vec3 b = mesh.Vertices[mesh.Indices[t + 1]].Position;
            const glm::vec3 c = mesh.Vertices[mesh.Indices[t + 2]].Position;
            const glm::vec3 winding = glm::cross(b - a, c - a);
            // A triangle without area has no winding direction; its product with the centre would
            // be about 0 and fail the strict comparison below.
            if (glm::length(winding) < 1e-7f) {
                continue;  // degenerate pole triangles of the round shapes
            }
            const glm::vec3 centre = (a + b + c) / 3.0f;
            // A flat plane encloses nothing, so it has no outside to test against; its front must
            // face up instead.
            if (i == static_cast<int>(MeshPrimitive::Plane)) {
                EXPECT_GT(winding.y, 0.0f);
            } else {
                // The closed shapes surround the origin, so a triangle's centre also serves as its
                // outward direction.
                EXPECT_GT(glm::dot(winding, centre), 0.0f) << "primitive " << i << " triangle " << t / 3;
            }
        }
    }
}

}  // namespace

TEST_F(DrawListTest, SeveralMeshesOfOneObjectStandAtTheirOwnPlaceAndTurn) {
    // A turned, scaled object with two meshes: one at its origin, one placed half a metre up and turned about y.
    GameObject& object = Add("Body", {1, 0, 0});
    object.GetTransform().SetEulerAngles({0, 90, 0});
    object.GetTransform().SetLocalScale({2, 2, 2});
    auto& placed = object.AddComponent<MeshRenderer>();
    // Green sets this mesh apart from the white one that Add created.
    placed.Materials = {glm::vec4(0, 1, 0, 1)};
    placed.Size = {1, 1, 3};
    placed.Center = {0.5f, 0.5f, 0};
    placed.Rotation = Transform::EulerToQuat({0, 90, 0});
    const DrawList list = Build();
    const auto& boxes = list.Opaque[static_cast<int>(MeshPrimitive::Box)];
    ASSERT_EQ(boxes.size(), 2u);
    // Found by colour because the list is sorted by depth, so the position in the group says
    // nothing about which mesh it is.
    const DrawInstance& plain = boxes[0].Color == glm::vec4(1) ? boxes[0] : boxes[1];
    const DrawInstance& moved = boxes[0].Color == glm::vec4(1) ? boxes[1] : boxes[0];
    EXPECT_EQ(glm::vec3(plain.Model[3]), glm::vec3(1, 0, 0));
    // The object turns +x to -z: the placement (0.5, 0.5, 0) scaled by 2 lands at (1, 1, -1) from the object.
    const glm::vec3 at = glm::vec3(moved.Model[3]);
    EXPECT_NEAR(at.x, 1.0f, 1e-5f);
    EXPECT_NEAR(at.y, 1.0f, 1e-5f);
    EXPECT_NEAR(at.z, -1.0f, 1e-5f);
    // The mesh's turn takes its long side (3 m, scaled to 6) from z to x, the object's turn from x to -z.
    EXPECT_NEAR(moved.Model[2].z, -6.0f, 1e-4f);
    EXPECT_NEAR(std::fabs(moved.Model[2].x), 0.0f, 1e-4f);
    // The short side keeps its length through both turns: 1 scaled by 2.
    EXPECT_NEAR(glm::length(glm::vec3(moved.Model[0])), 2.0f, 1e-5f);
}
