/*
 * Compares the lists a Scene keeps up to date as its tree changes with lists worked out afresh
 * from the whole tree. FullWalk does the plain recount, ExpectMatchesFullWalk compares active
 * objects, live components and each kind in turn, and RunSteps repeats that after every change.
 * The fixture's tree has groups as roots and entities below them, so that changes can strike a
 * root, an object right under a root, or something deeper. Steps within a test build on each
 * other, so a list that was updated wrongly once is likely to show in later steps too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Animator.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/NavMeshObstacle.h"
#include "platform/scene/Rigidbody.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

// The position in this array is also the index into FullWalk::Kinds. ComponentKind::Other is left
// out because the scene keeps its list empty.
constexpr ComponentKind kKinds[] = {ComponentKind::Physics, ComponentKind::Animator, ComponentKind::NavObstacle,
                                    ComponentKind::Camera};

// Adds no hook and no kind of its own, so it gives the entities something for the live list
// besides the kinds under test.
class Plain : public Component {};

// Updates and late-updates; fixed update left alone, so the scene drops it from that pass.
class Ticker : public Component {
public:
    // The journal is kept by reference and must exist for as long as the scene runs passes over
    // this component.
    Ticker(std::vector<std::string>& journal, std::string label) : m_Journal(journal), m_Label(std::move(label)) {}

protected:
    void Update(float) override { m_Journal.push_back(m_Label + ":update"); }
    void LateUpdate(float) override { m_Journal.push_back(m_Label + ":late"); }

private:
    std::vector<std::string>& m_Journal;
    std::string m_Label;
};

// What the index must hold, worked out by walking the whole tree the plain way.
struct FullWalk {
    std::vector<GameObject*> Objects;
    std::vector<Component*> Live;
    // Sized up front with one empty list for each entry of kKinds, so Visit can append by index.
    std::vector<std::vector<Component*>> Kinds = std::vector<std::vector<Component*>>(std::size(kKinds));

    // Goes depth first: an object, then its components, then its children in sibling order. The
    // scene's lists must have this same order.
    void Visit(GameObject& object) {
        // An inactive object hides its whole subtree, so the children need no visit.
        if (!object.ActiveInHierarchy()) {
            return;
        }
        Objects.push_back(&object);
        for (const auto& component : object.Components()) {
            if (component->IsActiveAndEnabled()) {
                Live.push_back(component.get());
            }
            for (std::size_t i = 0; i < std::size(kKinds); ++i) {
                // The test differs from the one for Live on purpose: a disabled component stays in
                // its kind list, and only a destroyed one is left out.
                if (component->Kind() == kKinds[i] && !component->IsDestroyed()) {
                    Kinds[i].push_back(component.get());
                }
            }
        }
        for (Transform* child : object.GetTransform().Children()) {
            Visit(child->GetGameObject());
        }
    }
};

void ExpectMatchesFullWalk(const Scene& scene, const std::string& step) {
    FullWalk walk;
    for (GameObject* root : scene.GetRootGameObjects()) {
        walk.Visit(*root);
    }
    // These are lists of pointers in order, so a right set of entries in the wrong order fails as
    // well.
    EXPECT_EQ(scene.ActiveObjects(), walk.Objects) << step;
    EXPECT_EQ(scene.LiveComponents(), walk.Live) << step;
    for (std::size_t i = 0; i < std::size(kKinds); ++i) {
        EXPECT_EQ(scene.ComponentsOfKind(kKinds[i]), walk.Kinds[i]) << step << " (kind " << i << ")";
    }
}

// Two groups of entities as the entity manager lays them out, each entity a small model of its own:
//   GroupA { e1 { body { arm } } e2 { body } }   GroupB { e3 { body { arm } } }   Camera
class SceneSegmentIndexTest : public ::testing::Test {
protected:
    SceneSegmentIndexTest() {
        groupA = &scene.CreateGameObject("GroupA");
        groupB = &scene.CreateGameObject("GroupB");
        e1 = &MakeEntity(*groupA, "e1", true);
        e2 = &MakeEntity(*groupA, "e2", false);
        e3 = &MakeEntity(*groupB, "e3", true);
        // Created last, so it stands behind both groups and shows whether roots after a changed
        // group keep their place.
        scene.CreateGameObject("Camera").AddComponent<Camera>();
    }

    // Each entity brings three physics components: a collider and a rigidbody on itself and a
    // collider on its body. Only an entity with an arm has an obstacle, and only its body has a
    // child.
    GameObject& MakeEntity(GameObject& group, const std::string& name, bool withArm) {
        GameObject& entity = group.CreateChild(name);
        entity.AddComponent<Plain>();
        entity.AddComponent<Collider>();
        entity.AddComponent<Rigidbody>();
        GameObject& body = entity.CreateChild(name + ".body");
        body.AddComponent<Animator>();
        body.AddComponent<Collider>(ColliderShape::Sphere);
        if (withArm) {
            body.CreateChild(name + ".arm").AddComponent<NavMeshObstacle>();
        }
        return entity;
    }

    // The child must exist: Child(body, 0) works for e1 and e3, but not for e2, which is built
    // without an arm.
    GameObject& Child(GameObject& object, std::size_t index) {
        return object.GetTransform().GetChild(index)->GetGameObject();
    }

    // Runs the steps, checking the index against a full walk after each one.
    void RunSteps(const std::vector<std::pair<std::string, std::function<void()>>>& steps) {
        // Reads all lists before the first change, so every step has to correct lists that were
        // already in use.
        ExpectMatchesFullWalk(scene, "start");
        for (const auto& [what, change] : steps) {
            change();
            ExpectMatchesFullWalk(scene, what);
        }
    }

    Scene scene{"Entity Instances"};
    GameObject* groupA = nullptr;
    GameObject* groupB = nullptr;
    GameObject* e1 = nullptr;
    GameObject* e2 = nullptr;
    GameObject* e3 = nullptr;
};

}  // namespace

TEST_F(SceneSegmentIndexTest, ChangesDeepInOneSubtreeShowInEveryList) {
    // This is the arm of e1, two levels below the entity's group child. The step that destroys it
    // comes after the last one that uses it.
    GameObject& arm = Child(Child(*e1, 0), 0);
    // Set by the first step and captured by reference, so the later steps act on the component it
    // added.
    Component* extra = nullptr;
    RunSteps({
        {"add deep", [&] { extra = &arm.AddComponent<Collider>(); }},
        {"disable deep", [&] { extra->SetEnabled(false); }},
        {"enable deep", [&] { extra->SetEnabled(true); }},
        {"disable a kind", [&] { Child(*e2, 0).GetComponent<Animator>()->SetEnabled(false); }},
        {"new deep child", [&] { arm.CreateChild("hand").AddComponent<Animator>(); }},
        {"reorder deep", [&] { arm.GetTransform().SetSiblingIndex(0); }},
        {"destroy deep now", [&] { GameObject::DestroyImmediate(extra); }},
        {"destroy deep at frame end",
         [&] {
             // The flush belongs to the same step, since the arm leaves the tree only then.
             GameObject::Destroy(&arm);
             scene.FlushDestroyed();
         }},
        {"reorder heads", [&] { e2->GetTransform().SetSiblingIndex(0); }},
        {"new head", [&] { MakeEntity(*groupB, "e4", true); }},
    });
}

TEST_F(SceneSegmentIndexTest, ReparentingBetweenRootsAndLevelsKeepsHierarchyOrder) {
    // Looked up before the steps, because after the second one the body is no longer a child of
    // e1.
    GameObject& body1 = Child(*e1, 0);
    // In the step names a head is an object directly under a root, as e1 is under GroupA. The
    // moves take objects between the places of root, head and deeper part, often with a subtree of
    // their own.
    RunSteps({
        {"head to other root", [&] { e1->GetTransform().SetParent(&groupB->GetTransform()); }},
        {"deep object becomes a head", [&] { body1.GetTransform().SetParent(&groupA->GetTransform()); }},
        {"head goes deep", [&] { e2->GetTransform().SetParent(&Child(*e3, 0).GetTransform()); }},
        // e2 changes while it sits deep, then comes back up: its own piece must not be the old one.
        {"change while deep", [&] { Child(*e2, 0).AddComponent<Camera>(); }},
        {"deep head back up", [&] { e2->GetTransform().SetParent(&groupA->GetTransform()); }},
        {"head becomes a root", [&] { e3->GetTransform().SetParent(nullptr); }},
        {"root with children goes under a root", [&] { e3->GetTransform().SetParent(&groupA->GetTransform()); }},
        {"group goes under another", [&] { groupB->GetTransform().SetParent(&e2->GetTransform()); }},
        {"and back as a root", [&] { groupB->GetTransform().SetParent(nullptr); }},
        {"head under a head", [&] { e2->GetTransform().SetParent(&e1->GetTransform()); }},
        {"change while deep again", [&] { Child(*e2, 0).AddComponent<Collider>(); }},
        {"its parent becomes a root", [&] { e1->GetTransform().SetParent(nullptr); }},
    });
}

TEST_F(SceneSegmentIndexTest, ActivationOfAnAncestorAndChangesMadeWhileInactive) {
    GameObject& body3 = Child(*e3, 0);
    // Changes made under an inactive group alter no list at first but must not be lost. When
    // GroupA comes back, the obstacle added to the body of e1 has to appear, while e2, switched
    // off in the meantime, has to stay out until its own turn.
    RunSteps({
        {"group off", [&] { groupA->SetActive(false); }},
        {"change under inactive group", [&] { Child(*e1, 0).AddComponent<NavMeshObstacle>(); }},
        {"head off under inactive group", [&] { e2->SetActive(false); }},
        {"group on", [&] { groupA->SetActive(true); }},
        {"head on", [&] { e2->SetActive(true); }},
        {"deep off", [&] { body3.SetActive(false); }},
        {"component added under inactive", [&] { body3.AddComponent<Collider>(); }},
        {"deep on", [&] { body3.SetActive(true); }},
        {"head off then component disabled",
         [&] {
             // The collider is disabled while its object is inactive. When e1 returns, the
             // collider must be missing from the live list but present in the physics list.
             e1->SetActive(false);
             e1->GetComponent<Collider>()->SetEnabled(false);
         }},
        {"head on", [&] { e1->SetActive(true); }},
    });
}

TEST_F(SceneSegmentIndexTest, ManyChangesBetweenTwoReadsAndSceneMoves) {
    ExpectMatchesFullWalk(scene, "start");
    // Five changes of different sorts pile up with no read in between, so the next read has to
    // take in all of them together and not just the last one.
    e1->GetTransform().SetParent(&groupB->GetTransform());
    Child(*e3, 0).SetActive(false);
    e2->GetComponent<Rigidbody>()->SetEnabled(false);
    MakeEntity(*groupA, "e5", false);
    // Moves GroupB, with e1 now inside it, ahead of GroupA, so the order of the roots changes on
    // top of the changes within them.
    groupB->GetTransform().SetSiblingIndex(0);
    ExpectMatchesFullWalk(scene, "piled up");

    Scene other("Other");
    // Both scenes are compared after each move, since the one that loses the group has to drop its
    // entries just as the other has to gain them.
    other.MoveGameObjectToScene(*groupB);
    ExpectMatchesFullWalk(scene, "group left");
    ExpectMatchesFullWalk(other, "group joined");
    scene.MoveGameObjectToScene(*groupB);
    ExpectMatchesFullWalk(scene, "group back");
    ExpectMatchesFullWalk(other, "group gone");
}

TEST_F(SceneSegmentIndexTest, AClearedSceneListsNothingAndFillsAgain) {
    ExpectMatchesFullWalk(scene, "start");
    // From here on the fixture's pointers, groupA to e3, no longer stand for anything in the
    // scene, so the test builds a new group and uses only that.
    scene.Clear();
    EXPECT_TRUE(scene.ActiveObjects().empty());
    EXPECT_TRUE(scene.LiveComponents().empty());
    for (ComponentKind kind : kKinds) {
        EXPECT_TRUE(scene.ComponentsOfKind(kind).empty());
    }
    GameObject& group = scene.CreateGameObject("Group");
    MakeEntity(group, "again", true);
    ExpectMatchesFullWalk(scene, "refilled");
    // One entity counts as three: its own collider and rigidbody, and the collider on its body.
    EXPECT_EQ(scene.ComponentsOfKind(ComponentKind::Physics).size(), 3u);
}

TEST_F(SceneSegmentIndexTest, KindListsKeepDisabledComponentsAndLeaveDestroyedOnesOut) {
    auto* body = e1->GetComponent<Rigidbody>();
    body->SetEnabled(false);
    const auto& physics = scene.ComponentsOfKind(ComponentKind::Physics);
    // Disabled is not gone: a caller that walks a kind list has to check for itself whether a
    // component is enabled.
    EXPECT_NE(std::find(physics.begin(), physics.end(), body), physics.end());
    GameObject::DestroyImmediate(body);
    // Asked for again after the destruction, because the scene brings its lists up to date when
    // they are read.
    const auto& after = scene.ComponentsOfKind(ComponentKind::Physics);
    EXPECT_EQ(std::find(after.begin(), after.end(), static_cast<Component*>(body)), after.end());
    EXPECT_TRUE(scene.ComponentsOfKind(ComponentKind::Other).empty());
}

TEST_F(SceneSegmentIndexTest, PassesKeepOrderWhenSomeComponentsDropOutOfAHook) {
    std::vector<std::string> journal;
    // In hierarchy order "t1" lies in the first group and "t3" in the second. The later "t2" goes
    // into e2 and so belongs between them.
    e1->AddComponent<Ticker>(journal, "t1");
    Child(*e3, 0).AddComponent<Ticker>(journal, "t3");
    auto frame = [&] {
        scene.FixedUpdate(0.02f);
        scene.Update(0.1f);
        scene.LateUpdate(0.1f);
    };
    frame();
    frame();  // by now everything that leaves a hook alone has been seen doing so
    // Drops what the two warm-up frames wrote, so only the frames after the change are compared.
    journal.clear();
    // A change in one group rebuilds only that group's piece; the other group's tickers keep their turn.
    Child(*e2, 0).AddComponent<Ticker>(journal, "t2");
    frame();
    frame();
    // Two equal frames of six entries each: the update pass runs through all tickers before the
    // late pass begins. The fixed pass leaves no entry, since this Ticker does not override it.
    const std::vector<std::string> expected = {"t1:update", "t2:update", "t3:update", "t1:late", "t2:late", "t3:late",
                                               "t1:update", "t2:update", "t3:update", "t1:late", "t2:late", "t3:late"};
    EXPECT_EQ(journal, expected);
    // The passes themselves must leave the lists as they were, even when components have dropped
    // out of a hook.
    ExpectMatchesFullWalk(scene, "after passes");
}
