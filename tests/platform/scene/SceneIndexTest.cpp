/*
 * Checks the lists a Scene gives out of its active objects and live components, the version number
 * that changes with its structure, and the order of its update passes. The fixture builds a small
 * tree with one Tagged component per object, and Labels and Names turn the scene's lists into
 * strings that can be compared with the hierarchy. Tests change the tree and read again, with no
 * rebuild call in between, so the scene has to notice changes by itself. The hook test uses
 * components that write to a shared journal instead.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

using namespace platform;

namespace {

class Tagged : public Component {
public:
    explicit Tagged(std::string label) : Label(std::move(label)) {}
    std::string Label;
};

// Hooks nothing per frame but Start, which must still run from the update pass.
class StartOnly : public Component {
public:
    StartOnly(std::vector<std::string>& journal, std::string label) : m_Journal(journal), m_Label(std::move(label)) {}

protected:
    void Start() override { m_Journal.push_back(m_Label + ":start"); }

private:
    std::vector<std::string>& m_Journal;
    std::string m_Label;
};

// Overrides all three per-frame hooks. The journal is held by reference and written only from
// these hooks, so it has to exist for as long as passes run.
class Ticker : public Component {
public:
    Ticker(std::vector<std::string>& journal, std::string label) : m_Journal(journal), m_Label(std::move(label)) {}

protected:
    void Update(float) override { m_Journal.push_back(m_Label + ":update"); }
    void LateUpdate(float) override { m_Journal.push_back(m_Label + ":late"); }
    void FixedUpdate(float) override { m_Journal.push_back(m_Label + ":fixed"); }

private:
    std::vector<std::string>& m_Journal;
    std::string m_Label;
};

std::vector<std::string> Labels(Scene& scene) {
    std::vector<std::string> labels;
    for (Component* component : scene.LiveComponents()) {
        // Components of other types are passed over, so the result speaks only for Tagged ones and
        // keeps their order in the scene's list.
        if (auto* tagged = dynamic_cast<Tagged*>(component)) {
            labels.push_back(tagged->Label);
        }
    }
    return labels;
}

std::vector<std::string> Names(Scene& scene) {
    std::vector<std::string> names;
    // Built from objects rather than components, so an active object with no component would show
    // up here but not in Labels.
    for (GameObject* object : scene.ActiveObjects()) {
        names.push_back(object->Name());
    }
    return names;
}

using LabelList = std::vector<std::string>;

// a { a1 { a11 } a2 }  b
class SceneIndexTest : public ::testing::Test {
protected:
    SceneIndexTest()
        : a(scene.CreateGameObject("a")),
          a1(a.CreateChild("a1")),
          a11(a1.CreateChild("a11")),
          a2(a.CreateChild("a2")),
          b(scene.CreateGameObject("b")) {
        // Each label equals the name of its object, which lets one expected list serve both Labels
        // and Names.
        for (GameObject* object : {&a, &a1, &a11, &a2, &b}) {
            object->AddComponent<Tagged>(object->Name());
        }
    }

    // Members are initialised in the order they are declared, so the scene must stand before the
    // references, and each parent before its children.
    Scene scene{"Test"};
    GameObject& a;
    GameObject& a1;
    GameObject& a11;
    GameObject& a2;
    GameObject& b;
};

}  // namespace

TEST_F(SceneIndexTest, ListsFollowHierarchyOrderNotCreationOrPointerOrder) {
    EXPECT_EQ(Labels(scene), (LabelList{"a", "a1", "a11", "a2", "b"}));
    EXPECT_EQ(Names(scene), (LabelList{"a", "a1", "a11", "a2", "b"}));

    // The fixture creates its objects in hierarchy order, so the first check alone could not tell
    // the two orders apart. From here on they differ: a2 was made after a11 but now comes before
    // a1.
    a2.GetTransform().SetSiblingIndex(0);
    EXPECT_EQ(Labels(scene), (LabelList{"a", "a2", "a1", "a11", "b"}));

    a11.GetTransform().SetParent(&b.GetTransform());
    EXPECT_EQ(Labels(scene), (LabelList{"a", "a2", "a1", "b", "a11"}));

    // b takes a11 along, and because a2 is now the first child of a, both land ahead of a1.
    b.GetTransform().SetParent(&a2.GetTransform());
    EXPECT_EQ(Labels(scene), (LabelList{"a", "a2", "b", "a11", "a1"}));
}

TEST_F(SceneIndexTest, EveryChangeOfLivenessShowsInTheNextRead) {
    // The steps run in sequence on one tree, so each expected list includes the effects of the
    // steps before it.
    struct Step {
        const char* what;
        std::function<void()> change;
        LabelList expected;
    };
    // Filled in by the first step. The lambdas capture it by reference, so later steps see the
    // component, and none uses it after the step that destroys it.
    Tagged* extra = nullptr;
    const std::vector<Step> steps = {
        {"add", [&] { extra = &a1.AddComponent<Tagged>("a1+"); }, {"a", "a1", "a1+", "a11", "a2", "b"}},
        {"disable", [&] { extra->SetEnabled(false); }, {"a", "a1", "a11", "a2", "b"}},
        {"enable", [&] { extra->SetEnabled(true); }, {"a", "a1", "a1+", "a11", "a2", "b"}},
        {"deactivate subtree", [&] { a1.SetActive(false); }, {"a", "a2", "b"}},
        {"activate subtree", [&] { a1.SetActive(true); }, {"a", "a1", "a1+", "a11", "a2", "b"}},
        {"destroy component now", [&] { GameObject::DestroyImmediate(extra); }, {"a", "a1", "a11", "a2", "b"}},
        {"destroy object now", [&] { GameObject::DestroyImmediate(&a11); }, {"a", "a1", "a2", "b"}},
        {"destroy object at frame end",
         [&] {
             // Destroy and the flush form one step because the object leaves only with the flush.
             GameObject::Destroy(&a2);
             scene.FlushDestroyed();
         },
         {"a", "a1", "b"}},
        {"destroy root now", [&] { GameObject::DestroyImmediate(&a); }, {"b"}},
    };
    for (const Step& step : steps) {
        const std::uint64_t before = scene.StructureVersion();
        step.change();
        // The version is checked before the lists are read, so the change itself must move it, not
        // the read that follows.
        EXPECT_NE(scene.StructureVersion(), before) << step.what;
        EXPECT_EQ(Labels(scene), step.expected) << step.what;
    }
}

TEST_F(SceneIndexTest, ObjectsMovingBetweenScenesLeaveOneListAndJoinTheOther) {
    Scene other("Other");
    other.CreateGameObject("c").AddComponent<Tagged>("c");
    ASSERT_EQ(Labels(other), (LabelList{"c"}));
    // Versions must differ between scenes too, so that someone who keeps results by version cannot
    // take one scene's for another's.
    EXPECT_NE(other.StructureVersion(), scene.StructureVersion());

    // The call goes to the receiving scene, and b joins behind the root already there.
    other.MoveGameObjectToScene(b);
    EXPECT_EQ(Labels(scene), (LabelList{"a", "a1", "a11", "a2"}));
    EXPECT_EQ(Labels(other), (LabelList{"c", "b"}));
}

TEST_F(SceneIndexTest, ReadsWithoutChangesKeepTheVersion) {
    (void)scene.LiveComponents();
    // Taken after a first read of the list, so anything that read does to the version is already
    // included.
    const std::uint64_t version = scene.StructureVersion();
    a.GetTransform().SetLocalPosition({1.0f, 2.0f, 3.0f});
    // Setting the name an object already has must not count as a rename.
    a.SetName(a.Name());
    scene.Update(0.1f);
    scene.LateUpdate(0.1f);
    EXPECT_EQ(scene.StructureVersion(), version);
}

// Systems that find parts by name keep what they found while the version stands.
TEST_F(SceneIndexTest, ARenameChangesTheVersion) {
    const std::uint64_t version = scene.StructureVersion();
    a.SetName("renamed");
    EXPECT_NE(scene.StructureVersion(), version);
}

TEST(SceneHookPassTest, ComponentsWithoutAHookStillStartAndOthersKeepTheirOrder) {
    Scene scene("Hooks");
    std::vector<std::string> journal;
    GameObject& root = scene.CreateGameObject("root");
    root.AddComponent<StartOnly>(journal, "s");
    // The ticker "t2" is created before "t1", but "t1" sits under the first root, so hierarchy
    // order puts it first.
    GameObject& second = scene.CreateGameObject("second");
    second.AddComponent<Ticker>(journal, "t2");
    GameObject& child = root.CreateChild("child");
    child.AddComponent<Ticker>(journal, "t1");

    for (int frame = 0; frame < 3; ++frame) {
        scene.FixedUpdate(0.02f);
        scene.Update(0.1f);
        scene.LateUpdate(0.1f);
    }
    // FixedUpdate skips what has not started; the first update pass starts "s" before the tickers update.
    const std::vector<std::string> expected = {
        "s:start",  "t1:update", "t2:update", "t1:late",   "t2:late",             // frame 1
        "t1:fixed", "t2:fixed",  "t1:update", "t2:update", "t1:late", "t2:late",  // frame 2
        "t1:fixed", "t2:fixed",  "t1:update", "t2:update", "t1:late", "t2:late",  // frame 3
    };
    EXPECT_EQ(journal, expected);

    // A component that joins later starts on its first pass even though its type hooks nothing per frame.
    journal.clear();
    second.AddComponent<StartOnly>(journal, "s2");
    scene.Update(0.1f);
    // The start happens at the component's own turn in the pass: "s2" follows "t2" on the same
    // object, so it starts after both updates instead of ahead of them.
    EXPECT_EQ(journal, (std::vector<std::string>{"t1:update", "t2:update", "s2:start"}));
}
