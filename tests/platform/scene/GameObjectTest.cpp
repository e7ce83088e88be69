/*
 * Checks how GameObject and Component behave inside a bare Scene: lookups through the tree,
 * activity inherited from ancestors, the order of lifecycle hooks and delayed destruction. Tracer
 * components write their hook names through g_Trace into the fixture's vector, so a test can
 * compare the order as strings. Destroy leaves its target in place until FlushDestroyed, which the
 * tests call themselves to play the end of a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Scene.h"

using namespace platform;

namespace {

// Points at the running test's trace and is null between tests, when Note drops what it is given.
std::vector<std::string>* g_Trace = nullptr;

class Tracer : public Component {
public:
    explicit Tracer(std::string tag = "T") : Tag(std::move(tag)) {}
    std::string Tag;
    // Counted rather than traced, so the hook list stays the same however many frames run.
    int Updates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update(float) override { ++Updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) {
        if (g_Trace != nullptr) {
            g_Trace->push_back(Tag + "." + hook);
        }
    }
};

// SubMarker derives from Marker so that a lookup by the base type can be seen to match both, and
// one by the derived type only one.
class Marker : public Component {};
class SubMarker : public Marker {};

class GameObjectTest : public ::testing::Test {
protected:
    void SetUp() override { g_Trace = &trace; }
    // A test's local scene is gone before this runs, so hooks fired while the scene is torn down
    // still find a valid vector.
    void TearDown() override { g_Trace = nullptr; }
    std::vector<std::string> trace;
};

TEST_F(GameObjectTest, ComponentLookupsHonourInactiveObjects) {
    Scene scene("s");
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& hidden = root.CreateChild("Hidden");
    GameObject& shown = root.CreateChild("Shown");
    auto& inHidden = hidden.AddComponent<Marker>();
    auto& inShown = shown.AddComponent<SubMarker>();
    hidden.SetActive(false);

    // GetComponent looks at the object itself only, and Root has no Marker of its own.
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &inShown);
    // Hidden is the first child, so once inactive objects count, its Marker is met before the one
    // in Shown.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &inHidden);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
    EXPECT_EQ(root.GetComponentsInChildren<SubMarker>(true).size(), 1u);
    // From inside the inactive branch only includeInactive finds anything.
    GameObject& below = hidden.CreateChild("Below");
    EXPECT_FALSE(below.ActiveInHierarchy());
    EXPECT_EQ(below.GetComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(below.GetComponentInParent<Marker>(true), &inHidden);
    // The search upwards begins at the object itself, not at its parent.
    EXPECT_EQ(shown.GetComponentInParent<Marker>(), &inShown);
    EXPECT_EQ(shown.GetComponents<Marker>().size(), 1u);
}

TEST_F(GameObjectTest, ActiveInHierarchyFollowsAncestors) {
    Scene scene("s");
    GameObject& root = scene.CreateGameObject("Root");
    GameObject& child = root.CreateChild("Child");
    GameObject& other = scene.CreateGameObject("Other");
    root.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // Only Root was switched off; Child kept its own flag, so moving it under an active parent is
    // enough to bring it back.
    child.GetTransform().SetParent(&other.GetTransform());
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(GameObjectTest, HooksRunInOrderAndAwakeWaitsForActivation) {
    Scene scene("s");
    GameObject& object = scene.CreateGameObject("O");
    // Switched off before the component joins, so that Awake has to wait for the first activation.
    object.SetActive(false);
    object.AddComponent<Tracer>();
    EXPECT_TRUE(trace.empty());
    object.SetActive(true);
    scene.Update(0.1f);
    // A second update must add nothing to the trace, since Start runs once. Switching off and on
    // later repeats OnEnable but neither Awake nor Start.
    scene.Update(0.1f);
    object.SetActive(false);
    object.SetActive(true);
    GameObject::Destroy(&object);
    EXPECT_EQ(scene.RootCount(), 1u) << "destroy waits for the end of the frame";
    scene.FlushDestroyed();
    EXPECT_EQ(scene.RootCount(), 0u);
    const std::vector<std::string> expected = {"T.Awake",    "T.OnEnable",  "T.Start",    "T.OnDisable",
                                               "T.OnEnable", "T.OnDisable", "T.OnDestroy"};
    EXPECT_EQ(trace, expected);
}

TEST_F(GameObjectTest, DisabledComponentGetsNoUpdates) {
    Scene scene("s");
    auto& tracer = scene.CreateGameObject("O").AddComponent<Tracer>();
    scene.Update(0.1f);
    tracer.SetEnabled(false);
    scene.Update(0.1f);
    EXPECT_EQ(tracer.Updates, 1);
}

TEST_F(GameObjectTest, DestroyingParentAndChildInOneFrameFreesOnce) {
    Scene scene("s");
    GameObject& parent = scene.CreateGameObject("P");
    parent.AddComponent<Tracer>("P");
    GameObject& child = parent.CreateChild("C");
    child.AddComponent<Tracer>("C");
    // The child is queued on its own, then reached again through its parent, which is queued
    // twice. Each OnDestroy must still run exactly once.
    GameObject::Destroy(&child);
    GameObject::Destroy(&parent);
    GameObject::Destroy(&parent);
    scene.FlushDestroyed();
    EXPECT_EQ(scene.RootCount(), 0u);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "C.OnDestroy"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "P.OnDestroy"), 1);
}

TEST_F(GameObjectTest, DestroyedComponentLeavesAtEndOfFrame) {
    Scene scene("s");
    GameObject& object = scene.CreateGameObject("O");
    auto& marker = object.AddComponent<Marker>();
    GameObject::Destroy(&marker);
    // Until the flush the component is still found by lookups, although its destruction has been
    // asked for.
    EXPECT_EQ(object.GetComponent<Marker>(), &marker);
    scene.FlushDestroyed();
    EXPECT_EQ(object.GetComponent<Marker>(), nullptr);
    EXPECT_TRUE(object.Components().empty());
}

TEST_F(GameObjectTest, SceneFindAndTags) {
    Scene scene("s");
    GameObject& a = scene.CreateGameObject("A");
    GameObject& deep = a.CreateChild("X").CreateChild("Named");
    GameObject& b = scene.CreateGameObject("Named");
    deep.SetTag("UICamera");
    // The deeper "Named" was created first and sits under the first root, so a plain depth-first
    // search would return it instead of the root b.
    EXPECT_EQ(scene.Find("Named"), &b) << "roots come first";
    EXPECT_EQ(scene.FindWithTag("UICamera"), &deep);
    EXPECT_EQ(scene.FindWithTag("CameraRoot"), nullptr);
}

}  // namespace
